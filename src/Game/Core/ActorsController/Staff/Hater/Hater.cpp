/*
 * Runs a hater through its states and turns contacts into state changes. Init(view) hooks up the
 * animation and the trigger, and InitStates creates the states and enters the first. From then on
 * touching the hero leads to RunAway, while the exit or the end of a fight leads to QuitFromCafe.
 * The views and the config only describe their fields, apart from the helper, which keeps its
 * visual at a target position.
 */
#include "Game/Core/ActorsController/Staff/Hater/Hater.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Ui/Label.h"
#include "Game/Core/ActorsController/CarryingPose.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/ActorsController/Staff/Hater/HaterStates.h"
#include "Game/Core/Bubble/BubbleViews.h"
#include "Game/Core/Products/TrayView.h"

namespace cafe
{
namespace
{

constexpr float KnockTime = 1;
constexpr float TrayScaleTime = 0.3f;

/// This task is the hero's, so the tray comes back whatever becomes of the troublemaker.
Task<> KnockTray(MainHeroView& hero)
{
    Tweens::Scale(hero.TrayView->Object(), 0.0f, TrayScaleTime).Unscaled();
    hero.Animator->SetLayerWeight(CarryingPose::Layer, CarryingPose::HeroEmptyHanded);
    hero.Animator->SetTrigger("Bonk");
    co_await Delay(KnockTime);
    Tweens::Scale(hero.TrayView->Object(), 1.0f, TrayScaleTime).Unscaled();
    // The pose is chosen from the tray's state after the wait, not from what it was at the bump.
    hero.Animator->SetLayerWeight(CarryingPose::Layer,
                                  hero.TrayView->IsRunning() ? CarryingPose::Carrying : CarryingPose::HeroEmptyHanded);
}

} // namespace

REGISTER_TYPE(HaterConfig);
REGISTER_TYPE(HaterViewHelper);
REGISTER_TYPE(HaterView);

void HaterConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, _hateSpichTimer, _newPositionSearchRate, _searchRange, _searchSecondRange, _searchThridRange);
}

void HaterViewHelper::Describe(Fields& fields)
{
    DESCRIBE(fields, Visual);
}

void HaterViewHelper::OnEnable()
{
    // Tied to WhileEnabled(), so the subscription ends on disabling and enabling again does not
    // add a second one.
    EveryFrame().Subscribe(WhileEnabled(), [this] {
        if (Visual)
            Visual->SetPosition(_targetPosition);
    });
}

void HaterView::Describe(Fields& fields)
{
    AStaffView::Describe(fields);
    DESCRIBE(fields, Trigger, HaterConfig, HaterViewHelper, debugText, bubbleView, _hateMessages);
}

void Hater::Init(IActorView& view)
{
    AStaffUnit::Init(view);
    EveryFrame().Subscribe(*this, [this] { Animate(); });
    _view->Trigger->OnTriggerEnter.Subscribe(*this, [this](const Ref<Collider>& other) {
        if (other->HasTag("Exit"))
            ReachExit();
    });
    _view->Trigger->Stayed<MainHeroView>().Subscribe(*this, [this](const auto& hero) { BumpInto(*hero); });
}

void Hater::Init(DisposeAction disposeAction, Vec3 position)
{
    _disposeAction = std::move(disposeAction);
    _view->Object().SetPosition(position);
}

void Hater::InitStates()
{
    CreateStates<SearchNewPositionToHate, InitHaterState, NextHatePose, RunAway, QuitFromCafe>(*this);
    TryChangeState<InitHaterState>();
}

void Hater::Fight(float duration)
{
    _view->meshAgent->SetStopped(true);
    // Bound to the hater itself and not to a state, so a change of state during the fight does not
    // cancel the departure.
    Delay(duration).Subscribe(*this, [this] {
        _view->meshAgent->SetStopped(false);
        TryChangeState<QuitFromCafe>();
    });
}

void Hater::Animate()
{
    const NavAgent& agent = *_view->meshAgent;
    _view->Anim->SetBool("Walking", agent.IsMoving());
    // Written only while moving; at rest the animator keeps the last speed.
    if (agent.IsMoving())
        _view->Anim->SetFloat("CurrentSpeed", agent.Speed);
}

void Hater::ReachExit()
{
    // These two states ignore the exit, so a hater that has only just entered InitHaterState is
    // not sent away by touching it.
    if (!IsInState<InitHaterState>() && !IsInState<NextHatePose>())
        TryChangeState<QuitFromCafe>();
}

// Called again and again while the contact lasts. The check of the state lets only the first call
// through to the knock, since by the next one the hater is running away.
void Hater::BumpInto(MainHeroView& hero)
{
    _view->_mainHeroTransform = hero.Object();
    if (IsInState<RunAway>() || IsInState<QuitFromCafe>())
        return;
    Log::Error("change state");
    TryChangeState<RunAway>();
    KnockTray(hero).Detach();
}

} // namespace cafe
