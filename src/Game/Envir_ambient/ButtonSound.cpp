/*
 * A click on any button with a BtnInvoker raises one static event, and ButtonSound answers it with
 * its clip.
 */
#include "Game/Envir_ambient/ButtonSound.h"

#include "Engine/Ui/Controls.h"

namespace cafe
{

REGISTER_TYPE(ButtonSound);
REGISTER_TYPE(BtnInvoker);

void ButtonSound::OnCreate()
{
    OnButtonClicked.Subscribe(*this, [this] { PlaySound(); });
}

void BtnInvoker::OnCreate()
{
    Object().Get<Button>().OnClick().Subscribe(*this, [] { ButtonSound::OnButtonClicked.Raise(); });
}

} // namespace cafe
