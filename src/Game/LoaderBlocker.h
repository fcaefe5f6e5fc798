#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Covers the screen while saved data loads or the player signs in.
class LoaderBlocker final : public Component
{
public:
    /// True shows every living blocker, false hides them.
    static inline Event<bool> OnSetBlockerState;

    void Describe(Fields& fields) override;
    void SetState(bool flag);

private:
    void OnStart() override;

    Ref<SceneObject> _blocker;
};

} // namespace cafe
