/*
 * Sets up advertising first, then loads either the one scene asked for or Root followed by Start.
 */
#include "Game/Start.h"

#include "Engine/Engine.h"
#include "Game/MobileAdvertisingKit/Advertisement.h"

namespace cafe
{

void StartGame(std::string_view standAloneScene)
{
    Advertisement::AutoInitialize();
    if (!standAloneScene.empty())
    {
        Scenes::LoadNow(standAloneScene);
        return;
    }
    Scenes::LoadNow("Root");
    Scenes::LoadNow("Start");
}

} // namespace cafe
