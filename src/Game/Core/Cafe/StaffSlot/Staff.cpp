/*
 * Sells one waiter through an unlock zone and, once it is bought, moves the offer around near the
 * player. WaitToWaiter starts the cycle, and SearchEmptyPosition, Relocate and WaitToHaired then
 * schedule one another through delays. StaffController loads a single unlock record and pairs it
 * with the one waiter view.
 */
#include "Game/Core/Cafe/StaffSlot/Staff.h"

#include "Engine/Navigation/NavAgent.h"
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/Triggers/FreeSpot.h"

namespace cafe
{

namespace
{
constexpr float FirstCheckDelay = 1;
constexpr float SearchDelay = 10;
constexpr float OfferTime = 10;
} // namespace

REGISTER_TYPE(WaiterView);
REGISTER_TYPE(StaffControllerView);

void WaiterView::Describe(Fields& fields)
{
    BaseUnlockableView::Describe(fields);
    DESCRIBE(fields, _navAgent, _player, _searchRange, _secondRange, _thridRange);
}

Waiter::Waiter(WaiterView& view, IUnlockData& unlockData, IMoneyService& moneyService)
    : AUnlockable(view, unlockData, moneyService), _view(view)
{
}

void Waiter::Unlock()
{
    Log::Info("Unlock witer");
    AUnlockable::Unlock();
    StaffAIControllerView::OnWaiterHaired.Raise();
}

Task<> Waiter::WaitToWaiter()
{
    // The state is checked once, after 1 second; a waiter still locked then does not start the
    // cycle.
    co_await Delay(FirstCheckDelay);
    if (IsUnlocked())
    {
        Log::Error("Haired");
        SearchEmptyPosition();
    }
}

void Waiter::SearchEmptyPosition()
{
    Delay(SearchDelay).Subscribe(*this, [this] { Relocate(); });
}

void Waiter::WaitToHaired()
{
    Delay(OfferTime).Subscribe(*this, [this] { SearchEmptyPosition(); });
}

// After a successful move come 10 seconds of offer and 10 of search, so the next try is 20 seconds
// away; a failed try repeats after 10. Without a player the cycle ends, with the trigger already
// shown.
void Waiter::Relocate()
{
    _view->GetUnlockTrigger().Show();
    if (!_view->_player)
        return;

    const FreeSpotSearch search{
        .range = _view->_searchRange, .clearance = _view->_secondRange, .floorRange = _view->_thridRange};
    if (const auto spot = FindFreeSpot(_view->_player->Position(), search))
    {
        _view->Object().SetPosition(*spot);
        WaitToHaired();
    }
    else
        SearchEmptyPosition();
}

void StaffControllerView::Describe(Fields& fields)
{
    AUnlockableAreaView::Describe(fields);
    DESCRIBE(fields, WaiterViews);
}

StaffController::StaffController(StaffControllerView& view, IUnlockDataHandler& unlockDataHandler,
                                 ILevelController& levelController, IMoneyService& moneyService)
{
    Log::Info("WaiterController inited");
    LoadRecords(view, unlockDataHandler, levelController.CurrentLevel().Value(), 1);
    // A missing view is logged and not thrown, which leaves the area without a waiter.
    if (view.WaiterViews)
        AddElement(*view.WaiterViews, NextRecord(), moneyService);
    else
        Log::Error("Somthin wrong");
}

} // namespace cafe
