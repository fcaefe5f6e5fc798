#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/GeneralKit/Data/ScriptableDatabase/DataProvider.h"

namespace cafe
{

/// A template for each name of an entry database.
class SceneObjectDatabase final : public ADataProvider<Ref<SceneObject>>
{
};

} // namespace cafe
