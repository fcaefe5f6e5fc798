/*
 * Opens parts of the floor by adding a barrier to the common unlocking. The controller loads the
 * records first, then builds one element for each zone view with the next record.
 */
#include "Game/Core/Cafe/Zones/Zone.h"

#include "Game/Tutorial/TutorialBaseAction.h"

namespace cafe
{

namespace
{
constexpr float BarrierShrinkTime = 0.5f;
}

REGISTER_TYPE(ABaseZoneView);
REGISTER_TYPE(ZoneControllerView);

void ABaseZoneView::Describe(Fields& fields)
{
    BaseUnlockableView::Describe(fields);
    DESCRIBE(fields, _blockObject, _actionKey);
}

void ABaseZoneView::Unlock()
{
    if (!_actionKey.empty())
        TutorialBaseAction::OnCompleted.Raise(_actionKey);
    // The barrier stays active until it has shrunk, as switching it off earlier would cut the
    // tween from view.
    Tweens::Scale(*_blockObject, 0.0f, BarrierShrinkTime).OnComplete(*this, [this] { _blockObject->SetActive(false); });
}

BlockedArea::BlockedArea(ABaseZoneView& view, IUnlockData& unlockData, IMoneyService& moneyService)
    : AUnlockable(view, unlockData, moneyService), _view(view)
{
    // The base constructor restores an open element without calling Unlock, so the barrier has to
    // be removed here. The tutorial action is therefore reported at each load too.
    if (unlockData.UnlockState())
        view.Unlock();
}

void BlockedArea::Unlock()
{
    // Listeners to the tutorial action run before the record is marked as unlocked.
    _view->Unlock();
    AUnlockable::Unlock();
}

void ZoneControllerView::Describe(Fields& fields)
{
    AUnlockableAreaView::Describe(fields);
    DESCRIBE(fields, ZoneViews);
}

ZoneController::ZoneController(ZoneControllerView& view, IUnlockDataHandler& unlockDataHandler,
                               IMoneyService& moneyService)
{
    Log::Info("ZoneController inited!");
    LoadRecords(view, unlockDataHandler, view.Level, view.ZoneViews.size());
    for (const auto& zoneView : view.ZoneViews)
        AddNewZone(AddElement(*zoneView, NextRecord(), moneyService));
}

} // namespace cafe
