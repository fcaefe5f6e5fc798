#pragma once

#include "Game/Core/Style/CustomizeCafeConfig.h"

namespace cafe
{

/// An object that belongs to a hall style.
struct CustomObjects
{
    void Describe(Fields& fields) { DESCRIBE(fields, obj, name); }

    Ref<SceneObject> obj;
    std::string name;
};

/// Shows the level's objects that go with the chosen hall style, and hides the others.
class CustomizationHandler final : public Component
{
public:
    /// Raised with the name of the hall style.
    static inline Event<std::string> OnChangeStyle;

    void Describe(Fields& fields) override { DESCRIBE(fields, Objects, CafeConfig, Configure); }
    void OnLoaded() override;

    void SetTargetStyle(std::string_view name) const;

    std::vector<CustomObjects> Objects;
    Ref<CustomizeCafeConfig> CafeConfig;
    /// Until it is set, a list without one entry for each hall style is replaced by a blank one.
    bool Configure = false;

private:
    void OnStart() override;
};

} // namespace cafe
