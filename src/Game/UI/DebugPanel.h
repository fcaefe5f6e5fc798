#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Button;
class IStaffAIController;
class Label;
class TextInput;
class UiRect;

/// The developers' overlay on the main screen. It switches itself off as it starts, so players never see it.
class DebugPanel final : public Component
{
public:
    /// The staff controller has made a unit.
    static inline Event<Ref<IStaffAIController>> OnUpdateStaffs;

    void Describe(Fields& fields) override;

    void UpdateStaffCount(const IStaffAIController& controller);
    /// Slides the panel in, or out again.
    void OpenClosPanel();
    void SetTime(float scale);
    void SetAspect(bool isPortrait);

    void ForceWaiterReward();
    void ForceSlowWaiter();
    void ForceHelper();
    void ForseHater();
    void ForceSecurity();
    void ForceDispose();
    /// Throws when the input does not hold a whole number.
    void ForceMoney();
    void ForceReward();

    int StaffCount = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void ShowReadout();

    Ref<Label> _FPS;
    Ref<TextInput> _inputMoney;
    Ref<Button> _addWaiter, _addSlowWaiter, _addHelper, _addHater, _addSecurity, _addMoney, _disposeActors,
        _forceReward;
    /// Game speeds.
    Ref<Button> _05, _1, _5, _10, _20;
    Ref<Button> _portrait, _landscape;
    Ref<Button> _openDebug;
    Ref<UiRect> _panelTransform;
    bool _showDebug = false;
};

} // namespace cafe
