#pragma once

#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{

/// Plays the click for all the buttons, so that it is heard to the end though the button's screen goes.
class ButtonSound final : public SoundsCollector
{
public:
    static inline Event<> OnButtonClicked;

    void PlaySound() { InteractSound(false); }

private:
    void OnCreate() override;
};

/// Makes the button on its object click.
class BtnInvoker final : public Component
{
private:
    void OnCreate() override;
};

} // namespace cafe
