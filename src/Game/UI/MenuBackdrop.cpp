#include "Game/UI/MenuBackdrop.h"

namespace cafe
{

REGISTER_TYPE(MenuBackdrop);

void MenuBackdrop::OnEnable()
{
    // Levels are unloaded in the frame's last step.
    EveryFrame(Phase::Destruction).Subscribe(WhileEnabled(), [this] {
        _picture->SetActive(!_levelController->CurrentLevelContext());
    });
}

} // namespace cafe
