#pragma once

#include "Engine/Ui/Ui.h"
#include "Game/Core/Services/Initialization.h"
#include "Game/Screens/IUiScreen.h"
#include "Game/UI/AnimatedUIPanel.h"

namespace cafe
{

/// Base of every screen; its scene starts from "templates/screens/screen". An override awaits the base's operation and
/// adds its own work before or after it.
class ABaseScreen : public Component, public virtual IUiScreen
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _animatedUiPanel); }
    /// Without a panel named in the file, it takes the one on its own object.
    void OnLoaded() override;

    Task<> Initialize() override;
    Task<> Show(bool instantly) override;
    Task<> Hide(bool instantly) override;

protected:
    void RequireInitialized() const { _initialized.Require(); }
    /// For the getters of a screen's streams: throws before `Initialize`.
    Stream<> ClicksOf(const Ref<Button>& button) const { return _initialized.Checked(button)->OnClick(); }

private:
    Ref<AnimatedUIPanel> _animatedUiPanel;
    Initialization _initialized;
};

} // namespace cafe
