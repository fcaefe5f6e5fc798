#pragma once

#include "Game/Tutorial/TutorialBaseAction.h"

namespace cafe
{

/// Reports its action whenever its object becomes active.
class EnableAction final : public TutorialBaseAction
{
    void OnEnable() override { OnCompleted.Raise(_actionName); }
};

/// Reports its action whenever its object becomes inactive.
class DisableAction final : public TutorialBaseAction
{
    void OnDisable() override { OnCompleted.Raise(_actionName); }
};

/// Only a marker: the hero reports what he puts on his tray himself.
class TrayAction final : public TutorialBaseAction
{
};

/// Starts a situation tutorial when the hero walks into the trigger on its object. It stays until one has started.
class TriggerAction final : public TutorialBaseAction
{
public:
    enum class Type
    {
        Pig,
        Hater,
        Farm
    };

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void StartSituation();
    void Destroyer() { Object().Destroy(); }

    Type _type = Type::Pig;
};

} // namespace cafe
