#pragma once

#include <string_view>

namespace cafe
{

/// Starts the game in the running engine. With a scene key it opens that one scene by itself instead.
void StartGame(std::string_view standAloneScene = {});

} // namespace cafe
