/*
 * Dresses a model by handing a skin's mesh and material to its renderer, and remembers which skin
 * that was. Creation and any earlier question about the skin both go through Worn, so the random
 * choice is made only once.
 */
#include "Game/Core/Skins/ActorSkin.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/MeshRenderer.h"

namespace cafe
{

REGISTER_TYPE(ActorSkinConfig);
REGISTER_TYPE(ActorSkinDatabase);
REGISTER_TYPE(ActorSkinSetter);

void ActorSkinConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, SkinMesh, SkinMaterial, NoHat);
}

void ActorSkinDatabase::Describe(Fields& fields)
{
    DESCRIBE(fields, MainHeroDefaultSkin, WorkerDefaultSkin, ClientsSkinData);
}

void ActorSkinSetter::Describe(Fields& fields)
{
    DESCRIBE(fields, _eActorSkinType, _customSkin, _skinDatabase, _body);
}

void ActorSkinSetter::OnCreate()
{
    Worn();
}

const ActorSkinConfig& ActorSkinSetter::Worn()
{
    if (!_worn)
    {
        // A setter marked Custom but given no skin falls back to a random client's.
        const bool isCustom = _eActorSkinType == eActorSkinType::Custom && _customSkin;
        SetSkin(isCustom ? *_customSkin : _skinDatabase->GetRandomClientSkin());
    }
    return *_worn;
}

void ActorSkinSetter::SetSkin(const ActorSkinConfig& skin)
{
    _body->Mesh = skin.SkinMesh;
    _body->Material = skin.SkinMaterial;
    // Worn relies on this being set when it returns.
    _worn = skin;
}

} // namespace cafe
