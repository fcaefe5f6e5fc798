#include "Game/Core/LevelController/MainGameMode.h"

#include "Game/Core/LevelSettings/LevelInformation.h"
#include "Game/PriceLevelData.h"

namespace cafe
{

REGISTER_TYPE(MainGameMode);

void MainGameMode::Describe(Fields& fields)
{
    DESCRIBE(fields, LevelSettings, MainHeroPoint, PriceConfig);
}

Task<> MainGameMode::PostLoad()
{
    Log::Info("Game entered");
    co_return;
}

} // namespace cafe
