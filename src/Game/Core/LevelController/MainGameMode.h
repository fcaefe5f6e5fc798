#pragma once

#include "Game/Common/DisposablesCache.h"
#include "Game/Core/LevelController/ILevelContext.h"

namespace cafe
{

class LevelInformation;
class PriceLevelData;

/// The root of a level scene: it holds what the level's scope is built from.
class MainGameMode final : public Component, public virtual IMainGameMode
{
public:
    void Describe(Fields& fields) override;

    void Pause() override { _disposablesCache.DisposeAll(); }
    void Unpause() override {}
    Task<> PostLoad() override;

    Ref<LevelInformation> LevelSettings;
    /// Where the hero starts.
    Ref<SceneObject> MainHeroPoint;
    Ref<PriceLevelData> PriceConfig;

private:
    DisposablesCache _disposablesCache;
};

} // namespace cafe
