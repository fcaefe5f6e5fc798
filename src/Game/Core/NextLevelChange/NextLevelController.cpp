/*
 * Runs the gate to the next level. Dwelling in the zone leads to TryEnter, which offers the next
 * level at once if its record is open and otherwise takes coins until the cost is paid. Opener
 * then shows the offer, and Allow saves the progress and leaves for the next level, or for the
 * menu after the last one. The records are forced to disk before the level is left, because the
 * controller goes with it.
 */
#include "Game/Core/NextLevelChange/NextLevelController.h"

#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/AppStates/AppStateMenu.h"
#include "Game/Core/Cafe/Unlocking/CoinPayment.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/NextLevelChange/NextLevelTrigger.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/SaveManager/LevelSaveData.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Triggers/ScreenVisit.h"
#include "Game/Screens/IMainGameModeScreen.h"
#include "Game/Screens/NextLevelScreen.h"

namespace cafe
{

namespace
{

/// The controller goes with the level that this unloads, so the steps belong to a service of the root scope. The new
/// level brings its own joystick.
Task<> EnterNextLevel(Lifetime& /*root*/, Ref<ILevelController> levels, Ref<IUiScreenService> screens)
{
    // The new level is loaded and its PostLoad has run before its screen is shown.
    co_await levels->LoadNextLevel();
    co_await screens->ShowScreen<IMainGameModeScreen>();
}

void MarkOpen(ISaveService& saveService, int level)
{
    auto record = saveService.Load<LevelSaveData>(LevelSaveData::KeyFor(level));
    // exchange returns the old flag, so a record that was already open is not saved again.
    if (!std::exchange(record.IsOpen, true))
        saveService.Save(record, LevelSaveData::KeyFor(level));
}

void MarkCompleted(ISaveService& saveService, int level)
{
    LevelSaveData record;
    // A level without a record is being played all the same, so it is recorded as open too.
    if (!saveService.TryLoad(LevelSaveData::KeyFor(level), record))
        record.IsOpen = true;
    if (!std::exchange(record.IsCompleted, true))
        saveService.Save(record, LevelSaveData::KeyFor(level));
}

} // namespace

NextLevelController::NextLevelController(ILevelController& levelController, MainHeroView& heroView,
                                         IUiScreenService& uiScreenService, IJoystick& joystick,
                                         IMoneyService& moneyService, ISaveService& saveService,
                                         IAppStateService& appStateService)
    : _levelController(levelController), _uiScreenService(uiScreenService), _moneyService(moneyService),
      _saveService(saveService), _appStateService(appStateService),
      _gate(Own<ZoneWatch<NextLevelTrigger>>(*heroView.Trigger)), _payment(Own<CoinPayment>(moneyService)),
      _screenVisit(Own<ScreenVisit>(uiScreenService, joystick))
{
    // Ties the controller's lifetime to the hero view, whose trigger the gate watches.
    GetLifetime().EndWith(heroView);
    _gate->OnDwelt.Subscribe(*this, [this] { TryEnter(); });
}

NextLevelController::~NextLevelController() = default;

int NextLevelController::CurrentLevel() const
{
    return _levelController.CurrentLevel().Value();
}

void NextLevelController::TryEnter()
{
    if (!_screenVisit->CanOpen())
        return;

    const std::string nextKey = LevelSaveData::KeyFor(CurrentLevel() + 1);
    // A level without a record gets one with the default values, and the test below reads the same
    // object in either case.
    LevelSaveData next;
    if (!_saveService.TryLoad(nextKey, next))
        _saveService.Save(next, nextKey);

    if (next.IsOpen)
        Opener().Detach();
    else
        Seller(_gate->Met());
}

void NextLevelController::Seller(Ref<NextLevelTrigger> gate)
{
    const auto onCoin = [gate](int left) {
        Log::Error("Buy process {}", gate->CurrentCost());
        // The gate is told what is left after a coin, and the next payment starts from its
        // CurrentCost.
        gate->UpdateCost(left);
    };
    // A cost of 0 or less opens the level without payment. With a cost but no money, nothing
    // starts.
    if (gate->CurrentCost() <= 0)
        OpenNextLevel();
    else if (_moneyService.CurrentMoney().Value() > 0)
        _payment->Start(_gate->Stay(), {gate->CurrentCost(), onCoin, [this] { OpenNextLevel(); }});
}

void NextLevelController::OpenNextLevel()
{
    // Paying only opens the next level; the current one is marked completed in Allow, once the
    // player agrees to go.
    MarkOpen(_saveService, CurrentLevel() + 1);
    _saveService.ForceSaveData();
    Opener().Detach();
}

Task<> NextLevelController::Opener()
{
    // Another zone may have opened its screen while the coins were running.
    co_await WaitUntil([this] { return _screenVisit->CanOpen(); });
    // Opening may yield no screen, and then no offer is made.
    const Ref<INextLevelScreen> screen = co_await _screenVisit->Open<INextLevelScreen>();
    if (!screen)
        co_return;
    screen->Configure(_levelController, _moneyService, /*alreadyOpened*/ true);

    // Denying and returning are handled alike: the answers are dropped, the screen closes and the
    // player stays in the level.
    const auto stay = [this] {
        _offer.End();
        _screenVisit->Close().Detach();
    };
    // The answers hang on _offer and not on the controller, so one End drops all three and a later
    // offer does not add to old ones.
    _offer.Restart(*this);
    screen->OnAllow().Subscribe(_offer, [this] { Allow(); });
    screen->OnDeny().Subscribe(_offer, stay);
    screen->OnReturn().Subscribe(_offer, stay);
}

void NextLevelController::Allow()
{
    // Ended first, so a second press cannot run these steps again.
    _offer.End();
    // CurrentLevel must be read before the next level loads, since loading moves it on: leaving
    // level 3 marks 3 completed and 4 open.
    MarkCompleted(_saveService, CurrentLevel());
    MarkOpen(_saveService, CurrentLevel() + 1);
    _saveService.ForceSaveData();
    OnNextLevel.Raise();

    // After the last level there is no next one to load, and LoadLevel would throw.
    if (_levelController.IsLastLevelOnRoadmap().Value())
        _appStateService.GoToStateAsync<AppStateMenu>().Detach();
    else
        EnterNextLevel(OwnerOf(_levelController), _levelController, _uiScreenService).Detach();
}

} // namespace cafe
