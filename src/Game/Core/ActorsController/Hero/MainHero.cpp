/*
 * Runs the hero: it loads the saved level, builds the tray and the zone controllers, then reacts
 * to the joystick, to money and to the view's trigger. Steer moves and turns the body in each
 * frame, while Collect and HandOver are coroutines started by contact with zones. Those two share
 * the tray and the flags _isDelayed and _isRemoveProcess, which space out the takes and keep a
 * take from starting during a hand-over. The tray has to exist before the controllers are built
 * and the events subscribed, since both use it.
 */
#include "Game/Core/ActorsController/Hero/MainHero.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Core/ActorsController/CarryingPose.h"
#include "Game/Core/ActorsController/Hero/CurrentPlayerData.h"
#include "Game/Core/JoystickInput/IJoystick.h"
#include "Game/Core/LevelController/MainGameMode.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/Props/TrashCan.h"
#include "Game/Core/RewardSystem/IRewardController.h"
#include "Game/Core/RewardSystem/RewardSpotSearch.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Skins/CustomSetter.h"
#include "Game/Core/Skins/SetHatController.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Core/Updates/UpgradeConfig.h"
#include "Game/Core/Updates/UpgradeZones.h"
#include "Game/Envir_ambient/SoundsCollector.h"
#include "Game/Tutorial/TutorialBaseAction.h"

namespace cafe
{
namespace
{

constexpr float PauseBeforeTake = 0.2f;
constexpr float PauseAfterTake = 0.35f;
constexpr float PauseAfterHandOver = 0.6f;
/// Of the stick's squared length.
constexpr float LeastInput = 1e-10f;

} // namespace

// The hero's lifetime is bound to the view's. The body is put at its start point before Init(view)
// builds the tray and the controllers and starts the steering.
MainHero::MainHero(MainHeroView& view, IJoystick& joystick, MainGameMode& gameMode, IRewardController& rewardController,
                   ISaveService& saveService, ILevelController& levelController, IMoneyService& moneyService,
                   IAppStateService& appStateService, IAdvertisementService& advertisementService,
                   IInterstitialAdsController& interstitialAdsController)
    : _view(view), _joystick(joystick), _rewardController(rewardController),
      _uiScreenService(rewardController.uiScreenService()), _saveService(saveService),
      _levelController(levelController), _moneyService(moneyService), _appStateService(appStateService),
      _advertisementService(advertisementService), _interstitialAdsController(interstitialAdsController)
{
    GetLifetime().EndWith(view);
    ABaseActor::Init(view);
    moneyService.CurrentMoney().Subscribe(*this, [this](int money) { HearMoney(money); });
    SetStartPosition(gameMode.MainHeroPoint->Position());
    Init(view);
}

void MainHero::Init(IActorView& view)
{
    ABaseActor::Init(view);
    // The order matters: LoadLevel makes the tray that BuildControllers hands to the upgrade
    // controller and that Observe subscribes to.
    LoadLevel();
    BuildControllers();
    Observe();
    AddController<RewardSpotSearch>(_view->Object(), *_view->SearchConfig, _rewardController);
}

void MainHero::SaveCurrentLevel(int level)
{
    _saveService.Save(CurrentPlayerData{level}, CurrentPlayerData::Key);
}

// Without a record the hero starts at level 0, and that is saved at once. The view gets its level
// and speed, and the tray its capacity, from the nearest row of the config, so TargetLevel can
// differ from the saved number.
void MainHero::LoadLevel()
{
    CurrentPlayerData saved;
    if (!_saveService.TryLoad(CurrentPlayerData::Key, saved))
        SaveCurrentLevel(0);
    const PlayerLevel& row = _view->PlayerLevelsConfig->NearestRow(saved.PlayerLevel);
    _view->TargetLevel = row.Playerlevel;
    _view->MovementSpeed = row.Speed;
    _trayForProducts = Own<TrayForProducts>(*_view->TrayView, row.Capacity);
}

template <class Controller, class... Arguments> void MainHero::AddController(Arguments&&... arguments)
{
    _controllers.push_back(Own<Controller>(std::forward<Arguments>(arguments)...));
}

void MainHero::BuildControllers()
{
    // The upgrade controller gets the saving of a level as a callback, so the record's key and
    // form stay in this class.
    AddController<UpgradePlayerController>(
        *_view, _uiScreenService, *_trayForProducts, [this](int level) { SaveCurrentLevel(level); }, _saveService,
        _moneyService, _levelController, _joystick, _advertisementService, _interstitialAdsController);
    AddController<UpgradePropsController>(*_view, _uiScreenService, _moneyService, _joystick, _levelController);
    AddController<SetHatController>(*_view, _uiScreenService, _moneyService, _saveService, _joystick, _levelController);
    AddController<MoneyPigController>(*_view, _moneyService);
    AddController<NextLevelController>(_levelController, *_view, _uiScreenService, _joystick, _moneyService,
                                       _saveService, _appStateService);
}

void MainHero::Observe()
{
    // Undoes the carrying pose that Collect sets with each product taken.
    _trayForProducts->onEmpty.Subscribe(
        *this, [this] { _view->Animator->SetLayerWeight(CarryingPose::Layer, CarryingPose::HeroEmptyHanded); });

    const Collider& trigger = *_view->Trigger;
    trigger.Stayed<ProductCollectTrigger>().Subscribe(*this, [this](const auto& zone) { Collect(zone).Detach(); });
    trigger.Entered<ProductAcceptTrigger>().Subscribe(*this, [this](const auto& zone) { HandOver(zone).Detach(); });
    // Leaving an accept zone withdraws the permission to transfer that HandOver gave on entering.
    trigger.Exited<ProductAcceptTrigger>().Subscribe(*this, [this](const auto& zone) {
        if (zone->ProductAccepter())
            _trayForProducts->SetCanTransferState(false);
    });
    EveryFrame().Subscribe(*this, [this] { Steer(); });
}

// The first amount heard is only remembered, so money that is already there makes no sound. After
// that only a rise does: 50 to 70 plays it, 70 to 40 does not.
void MainHero::HearMoney(int money)
{
    if (_currentMoney && *_currentMoney < money)
        _view->Money->InteractSound(false);
    _currentMoney = money;
}

void MainHero::Steer()
{
    const Vec2 input = _joystick.Input();
    if (glm::dot(input, input) < LeastInput)
        return Stand();

    // Normalizing drops the stick's tilt, so a slight push moves the hero as fast as a full one.
    const Vec3 direction = Normalized(_view->StickToWorld() * Vec3(input.x, 0, input.y));
    // Gravity is added before the scaling, so the downward part of the step grows with
    // MovementSpeed as well.
    _view->characterController->Move((direction + Physics::Gravity) * Time::Delta() * _view->MovementSpeed);
    _view->Animator->Play(SoundMovement());
    _view->Animator->SetFloat("CurrentSpeed", _view->MovementSpeed);

    SceneObject& body = _view->Object();
    // A zero direction gives nothing to look along, so the body then keeps its rotation. The clamp
    // keeps a long frame from turning past the goal.
    if (direction != Vec3())
        body.SetRotation(Lerp(body.Rotation(), LookRotation(direction), Clamp01(Time::Delta() * _view->RotationSpeed)));
}

void MainHero::Stand()
{
    _view->Animator->Play("Idle");
    PlayerSoundsCollector& sounds = *_view->PlayerSoundsCollector;
    sounds.StopSound();
    sounds.SetMoving(false);
    sounds.ForceStop();
}

/// Makes the sound of the way in which the hero moves, and answers the animator state that goes with it.
std::string_view MainHero::SoundMovement()
{
    PlayerSoundsCollector& sounds = *_view->PlayerSoundsCollector;
    sounds.SetMoving(true);
    if (_view->HatSetter->IsRollers())
    {
        sounds.RollPlayer();
        return "Rolle_skating";
    }
    if (_view->HatSetter->IsJetpack())
    {
        sounds.Jetpack();
        return "Flight";
    }
    sounds.StepPlayer();
    return "Walk";
}

// One of these starts in every fixed step of a stay; the flag lets one take through at a time.
Task<> MainHero::Collect(Ref<ProductCollectTrigger> zone)
{
    co_await Delay(PauseBeforeTake);
    // Checked after the pause, because in the meantime another take may have begun, the zone may
    // have gone or the tray filled up. TryTake comes last, so no product leaves the maker without
    // room for it.
    if (_isDelayed || _isRemoveProcess || !zone || !zone->Maker() || _trayForProducts->IsFull())
        co_return;
    const ProductPtr product = zone->Maker()->TryTake();
    if (!product)
        co_return;

    // Nothing is awaited between the check of the flag and this line, so two tasks cannot both
    // pass. The flag stays up through PauseAfterTake, and tasks whose first pause ends within it
    // give up, which leaves at least 0.35 seconds between takes.
    _isDelayed = true;
    // Lowers the flag however the task ends; left up, it would block all later takes.
    const Finally cooledDown([this] { _isDelayed = false; });
    _trayForProducts->Add(product);
    _view->Pick->InteractSound(false);
    _view->Animator->SetLayerWeight(CarryingPose::Layer, CarryingPose::Carrying);
    ReportToTutorial();
    co_await Delay(PauseAfterTake);
}

void MainHero::ReportToTutorial() const
{
    const ProductList& carried = _trayForProducts->Products();
    // Two oranges and nothing else raise "Tray"; a single orange, or two oranges beside another
    // product, do not.
    if (carried.size() > 1 && CountNamed(carried, "orange") == std::ssize(carried))
        TutorialBaseAction::OnCompleted.Raise("Tray");
    if (CountNamed(carried, "orange juice") > 0)
        TutorialBaseAction::OnCompleted.Raise("Pull");
}

// Entering a second accept zone while a hand-over runs or cools down does nothing; the hero has to
// enter it again later.
Task<> MainHero::HandOver(Ref<ProductAcceptTrigger> zone)
{
    if (_isRemoveProcess || !zone->ProductAccepter())
        co_return;
    // Has to come before the transfer is tried; the exit handler in Observe takes it back.
    _trayForProducts->SetCanTransferState(true);
    // With nothing to give there is nothing to wait for, nor any cooling down.
    if (_trayForProducts->Products().empty())
        co_return co_await _trayForProducts->TryTransferProductTo(zone);

    _isRemoveProcess = true;
    // The flag stays up for PauseAfterHandOver after the transfer, and Collect refuses to take for
    // as long.
    const Finally cooledDown([this] { _isRemoveProcess = false; });
    co_await _trayForProducts->TryTransferProductTo(zone);
    co_await Delay(PauseAfterHandOver);
}

} // namespace cafe
