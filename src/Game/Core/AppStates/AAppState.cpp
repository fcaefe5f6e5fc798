/*
 * Drops a state's bindings on exit, and runs the stored post-enter action once.
 */
#include "Game/Core/AppStates/AAppState.h"

namespace cafe
{

Task<> AAppState::OnExitAsync()
{
    DropBindings();
    co_return;
}

Task<> AAppState::OnPostEnterAsync()
{
    if (!_postEnterAction)
        co_return;
    co_await _postEnterAction();
    _postEnterAction = nullptr;
}

} // namespace cafe
