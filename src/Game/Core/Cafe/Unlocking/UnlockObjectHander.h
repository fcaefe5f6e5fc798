#pragma once

#include "Game/Core/Cafe/Unlocking/Unlockable.h"

namespace cafe
{

class Camera;
class ICafe;
class IMainCameraController;
class IMainHero;
class PointerBrain;
class UnlockObjectHander;

/// What is on sale at the same time.
struct StepUnlock
{
    void Describe(Fields& fields);

    std::vector<Ref<BaseUnlockableView>> UnlockableVies;
};

/// A level's order of purchases.
class UnlockObjectHandleView final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// Makes the guiding pointer.
    PointerBrain& Configure(SceneObject& player, Ref<Camera> camera, UnlockObjectHander& sequencer) const;

    std::vector<Ref<BaseUnlockableView>> UnlockedInStart;
    std::vector<StepUnlock> UnlockSteps;

private:
    Ref<PointerBrain> _pointerPfb;
};

class IUnlockObjectHander : public virtual IUnlockableHolder
{
public:
    /// The number of steps, once all are done.
    virtual int GetTargetUnlockIndex() const = 0;
};

/// Offers the level's unlockables step by step, and keeps the pointer on them. An entry point of the level scope.
class UnlockObjectHander final : public virtual IUnlockObjectHander,
                                 public virtual IStartEntry,
                                 public virtual ITickEntry,
                                 public Owner
{
public:
    UnlockObjectHander(UnlockObjectHandleView& view, ICafe& cafe, IMainHero& mainHero,
                       IMainCameraController& mainCameraController);

    void Start() override;
    void Tick() override;

    const UnlockableList& Unblockables() const override { return _unlockables; }
    int GetTargetUnlockIndex() const override { return _currentUnlockStep; }
    /// The members of the current step, bought or not.
    const UnlockableList& CurrentStep() const { return _unlockablesInCurrentStep; }
    Vec3 LastUnlockPosition() const { return _lastUnlockPosition; }

private:
    void InitUnlockables();
    void UnlockInStart();
    void CalculateCurrentStep();
    void ShowInCurrentStep();
    void ShowNextUnlockable();

    void SetStep(int step);
    bool IsFinished() const;
    bool IsStepDone() const;
    IUnlockable* FindUnlockable(const BaseUnlockableView& view) const;

    Ref<UnlockObjectHandleView> _view;
    ICafe& _cafe;
    Ref<PointerBrain> _brain;
    UnlockableList _unlockables;
    UnlockableList _unlockablesInCurrentStep;
    int _currentUnlockStep = 0;
    Vec3 _lastUnlockPosition;
    bool _invoked = false;
};

} // namespace cafe
