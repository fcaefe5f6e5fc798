/*
 * Sells a level's unlockables in a fixed order of steps. Start gathers them from the cafe's areas,
 * unlocks those given from the beginning and skips the steps that are already complete. After that
 * Tick polls the current step, refreshes its pay spots and the pointer, and moves on once all its
 * members are unlocked. A purchase is not announced to this code, which reads IsUnlocked and so
 * notices it at a later Tick. The step number and the member list change together, in SetStep.
 */
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"

#include "Engine/Graphics/Camera.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/Cafe/Cafe.h"
#include "Game/Core/MainCamera/IMainCameraController.h"
#include "Game/UI/Pointer/PointerBrain.h"
#include "Game/UI/ProgressView.h"

namespace cafe
{

REGISTER_TYPE(UnlockObjectHandleView);

void StepUnlock::Describe(Fields& fields)
{
    DESCRIBE(fields, UnlockableVies);
}

void UnlockObjectHandleView::Describe(Fields& fields)
{
    DESCRIBE(fields, UnlockedInStart, UnlockSteps, _pointerPfb);
}

PointerBrain& UnlockObjectHandleView::Configure(SceneObject& player, Ref<Camera> camera,
                                                UnlockObjectHander& sequencer) const
{
    PointerBrain& pointer = Clone(*_pointerPfb);
    pointer.Configure(player, std::move(camera), sequencer);
    return pointer;
}

// The pointer gets *this before the lists declared after _brain are constructed, so during
// Configure it may keep the reference but must not read them.
UnlockObjectHander::UnlockObjectHander(UnlockObjectHandleView& view, ICafe& cafe, IMainHero& mainHero,
                                       IMainCameraController& mainCameraController)
    : _view(view), _cafe(cafe),
      _brain(view.Configure(mainHero.ActorView().ViewTransform(), mainCameraController.GetCamera(), *this))
{
}

void UnlockObjectHander::Start()
{
    InitUnlockables();
    UnlockInStart();
    CalculateCurrentStep();
    ShowInCurrentStep();
}

void UnlockObjectHander::Tick()
{
    // _invoked makes this report happen once instead of every frame. It stands before the check
    // below, so a level loaded with all its steps done reports too.
    if (_unlockablesInCurrentStep.empty() && !_invoked)
    {
        _invoked = true;
        ProgressView::OnCallUpdateProgress.Raise();
        PointerBrain::OnRemoveTarget.Raise();
    }
    if (IsFinished() || !_cafe.Initialized())
        return;

    if (!_brain->IsTutor())
        PointerBrain::OnRemoveTarget.Raise();
    if (IsStepDone())
        ShowNextUnlockable();
    else
        ShowInCurrentStep();
}

void UnlockObjectHander::InitUnlockables()
{
    for (const auto& area : _cafe.AreaResponsibilities())
    {
        if (const auto holder = area.As<IUnlockableHolder>())
            std::ranges::copy(holder->Unblockables(), std::back_inserter(_unlockables));
    }
    for (const auto& unlockable : _unlockables)
    {
        if (!unlockable->IsUnlocked())
            unlockable->UnlockableView().GetUnlockTrigger().Hide();
    }
}

void UnlockObjectHander::UnlockInStart()
{
    for (const auto& view : _view->UnlockedInStart)
    {
        // A view that belongs to no area is passed over here, while in a step it throws.
        if (IUnlockable* unlockable = FindUnlockable(*view))
            unlockable->Unlock();
    }
}

void UnlockObjectHander::CalculateCurrentStep()
{
    SetStep(0);
    // With three steps of which two are bought, this stops at 2. With all three bought it stops at
    // 3, which IsFinished takes as the end.
    while (!IsFinished() && IsStepDone())
        SetStep(_currentUnlockStep + 1);
}

void UnlockObjectHander::ShowInCurrentStep()
{
    for (const auto& member : _unlockablesInCurrentStep)
    {
        IUnlockTrigger& trigger = member->UnlockableView().GetUnlockTrigger();
        // Taken before the check, so after the loop it is the position of the step's last member,
        // bought or not.
        _lastUnlockPosition = trigger.ViewTransform().Position();
        if (member->IsUnlocked())
        {
            trigger.Hide();
            continue;
        }
        if (!_brain->IsTutor())
            PointerBrain::OnSetTarget.Raise(_lastUnlockPosition);
        trigger.Show();
    }
}

void UnlockObjectHander::ShowNextUnlockable()
{
    ProgressView::OnCallUpdateProgress.Raise();
    SetStep(_currentUnlockStep + 1);
    if (IsFinished())
        PointerBrain::OnRemoveTarget.Raise();
    else
        ShowInCurrentStep();
}

void UnlockObjectHander::SetStep(int step)
{
    _currentUnlockStep = step;
    _unlockablesInCurrentStep.clear();
    // Past the last step the list stays empty, which Tick looks for, and UnlockSteps is not
    // indexed.
    if (IsFinished())
        return;

    for (const auto& view : _view->UnlockSteps[step].UnlockableVies)
    {
        IUnlockable* member = FindUnlockable(*view);
        if (!member)
            throw DataError(fmt::format("{} is in an unlock step but in no area of the cafe", view->Object().Path()));
        _unlockablesInCurrentStep.emplace_back(member);
    }
}

bool UnlockObjectHander::IsFinished() const
{
    return _currentUnlockStep == std::ssize(_view->UnlockSteps);
}

bool UnlockObjectHander::IsStepDone() const
{
    // Also true for a step without members, so such a step is passed.
    return std::ranges::all_of(_unlockablesInCurrentStep, [](const auto& member) { return member->IsUnlocked(); });
}

IUnlockable* UnlockObjectHander::FindUnlockable(const BaseUnlockableView& view) const
{
    for (const auto& unlockable : _unlockables)
    {
        // Views match when they share one transform object, and the first match wins.
        if (&unlockable->UnlockableView().ViewTransform() == &view.ViewTransform())
            return unlockable.Get();
    }
    return nullptr;
}

} // namespace cafe
