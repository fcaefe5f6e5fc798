/*
 * Registers the level root, describes its scene references to the engine and logs when the level
 * is entered.
 */
#include "Game/Core/LevelController/MainGameMode.h"

#include "Game/Core/ActorsController/ActorsController.h"
#include "Game/Core/ActorsController/Clients/ClientController.h"
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/LevelSettings/LevelInformation.h"
#include "Game/Core/MainCamera/MainCameraController.h"
#include "Game/Core/Props/TextGenerator3D.h"
#include "Game/Core/RewardSystem/RewardController.h"
#include "Game/PriceLevelData.h"
#include "Game/UI/Pointer/PointerBrain.h"

namespace cafe
{

REGISTER_TYPE(MainGameMode);

void MainGameMode::Describe(Fields& fields)
{
    // A reference added to the class has to be named here too, or the engine is not told of it.
    DESCRIBE(fields, LevelSettings, MainHeroPoint, PriceConfig, RewardControllerView);
    DESCRIBE(fields, ActorsData, StaffAIControllerView, MainCameraPfb, ClientControlView, TextGenerator3D,
             PointerBrain);
}

Task<> MainGameMode::PostLoad()
{
    Log::Info("Game entered");
    // Nothing here waits; co_return is what makes the function a coroutine that yields a Task.
    co_return;
}

} // namespace cafe
