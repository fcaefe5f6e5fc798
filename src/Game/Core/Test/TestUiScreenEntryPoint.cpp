/*
 * Brings one screen up alone: settings first, then the screen, then each injected initializer, and
 * the showing last.
 */
#include "Game/Core/Test/TestUiScreenEntryPoint.h"

namespace cafe
{

Task<> TestUiScreenEntryPoint::StartAsync()
{
    co_await _settingsService->InitializeAsync();
    co_await _screen->Initialize();
    for (const auto& initializer : std::vector(_screenInitializers))
        co_await initializer->Initialize(_screen);
    co_await _screen->Show(false);
}

} // namespace cafe
