/*
 * Declares the component at the root of a level scene, a bundle of references for other code to
 * read, with the pause and post-load hooks of a game mode.
 */
#pragma once

#include "Game/Common/DisposablesCache.h"
#include "Game/Core/LevelController/ILevelContext.h"

namespace cafe
{

class ActorDatabase;
class ClientControllerView;
class LevelInformation;
class MainCameraView;
class PointerBrain;
class PriceLevelData;
class RewardControllerView;
class StaffAIControllerView;
class TextGenerator3D;

/// The root of a level scene: it holds what the level's scope is built from.
class MainGameMode final : public Component, public virtual IMainGameMode
{
public:
    void Describe(Fields& fields) override;

    // Pausing disposes of what the cache holds, and Unpause brings nothing back.
    void Pause() override { _disposablesCache.DisposeAll(); }
    void Unpause() override {}
    Task<> PostLoad() override;

    Ref<LevelInformation> LevelSettings;
    /// Where the hero starts.
    Ref<SceneObject> MainHeroPoint;
    Ref<ActorDatabase> ActorsData;
    // The member has the same name as its type, so the type is qualified with its namespace to
    // stay reachable inside the class.
    Ref<cafe::StaffAIControllerView> StaffAIControllerView;
    Ref<MainCameraView> MainCameraPfb;
    Ref<ClientControllerView> ClientControlView;
    Ref<cafe::TextGenerator3D> TextGenerator3D;
    Ref<cafe::RewardControllerView> RewardControllerView;
    Ref<PriceLevelData> PriceConfig;
    Ref<cafe::PointerBrain> PointerBrain;

private:
    DisposablesCache _disposablesCache;
};

} // namespace cafe
