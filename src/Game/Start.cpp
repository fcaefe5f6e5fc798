#include "Game/Start.h"

#include "Engine/Engine.h"

namespace cafe
{

void StartGame(std::string_view standAloneScene)
{
    if (!standAloneScene.empty())
    {
        Scenes::LoadNow(standAloneScene);
        return;
    }
    Scenes::LoadNow("Root");
    Scenes::LoadNow("Start");
}

} // namespace cafe
