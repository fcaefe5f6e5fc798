/*
 * Hides its blocker object on start and from then on follows the static event, which reaches every
 * subscribed instance.
 */
#include "Game/LoaderBlocker.h"

namespace cafe
{

REGISTER_TYPE(LoaderBlocker);

void LoaderBlocker::Describe(Fields& fields)
{
    DESCRIBE(fields, _blocker);
}

void LoaderBlocker::SetState(bool flag)
{
    _blocker->SetActive(flag);
}

void LoaderBlocker::OnStart()
{
    SetState(false);
    OnSetBlockerState.Subscribe(*this, [this](bool flag) { SetState(flag); });
}

} // namespace cafe
