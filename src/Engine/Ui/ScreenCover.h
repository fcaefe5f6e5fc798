#pragma once

#include "Engine/Scene/Component.h"

namespace cafe
{

/// Marks a panel that takes the whole screen for itself. Its picture keeps touches from the controls under it; what
/// reads the raw fingers asks `IsAnyUp`.
class ScreenCover final : public Component
{
public:
    static bool IsAnyUp();

private:
    void OnEnable() override;
};

} // namespace cafe
