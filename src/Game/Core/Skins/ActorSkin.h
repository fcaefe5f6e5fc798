#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Material;
class Mesh;
class SkinnedMeshRenderer;

/// How an actor picks its skin or its hat.
enum class eActorSkinType
{
    Custom,
    Random
};

/// One look of a character. All characters share a skeleton, so any of their meshes fits any of them.
class ActorSkinConfig final : public Asset
{
public:
    void Describe(Fields& fields) override;

    Ref<Mesh> SkinMesh;
    /// Without one the mesh shows its own colours.
    Ref<Material> SkinMaterial;
    /// The head has something of its own on top (a cap, a beret, a bun, puffs) that no hat may go over.
    bool NoHat = false;
};

class ActorSkinDatabase final : public Asset
{
public:
    void Describe(Fields& fields) override;

    ActorSkinConfig& GetRandomClientSkin() const { return *Random::Pick(ClientsSkinData); }

    Ref<ActorSkinConfig> MainHeroDefaultSkin;
    Ref<ActorSkinConfig> WorkerDefaultSkin;
    std::vector<Ref<ActorSkinConfig>> ClientsSkinData;
};

/// Dresses its model when it is created: in its custom skin, or else as a random client.
class ActorSkinSetter final : public Component
{
public:
    void Describe(Fields& fields) override;

    void SetSkin(const ActorSkinConfig& skin);
    /// The skin the model wears; it is dressed now if that has not happened yet, so that whatever is created
    /// before it on the same model still knows.
    const ActorSkinConfig& Worn();

private:
    void OnCreate() override;

    eActorSkinType _eActorSkinType = eActorSkinType::Custom;
    Ref<ActorSkinConfig> _customSkin;
    Ref<ActorSkinDatabase> _skinDatabase;
    Ref<SkinnedMeshRenderer> _body;
    Ref<const ActorSkinConfig> _worn;
};

} // namespace cafe
