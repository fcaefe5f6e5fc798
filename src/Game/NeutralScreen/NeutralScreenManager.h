#pragma once

#include "Game/NeutralScreen/SnapScrolling.h"

namespace cafe
{

class Button;

/// Asks the player's age on the first start, without suggesting an answer. The age stays on this device: it is neither
/// mirrored nor sent to the cloud.
class NeutralScreenManager final : public Component
{
public:
    static constexpr std::string_view USER_AGE_PROPERTY_NAME = "user_age";
    static inline Event<int> OnApplyUserAge;

    static bool IsAgeReady() { return TryGetUserAge().has_value(); }
    static std::optional<int> TryGetUserAge();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void AgeOptionChangeHandler(const AgeOption& option);
    void ApplyUserAge();
    void Leave();

    bool _autoDestory = true;
    Ref<SnapScrolling> _snapScrollingAge;
    Ref<Button> _applyButton;
};

} // namespace cafe
