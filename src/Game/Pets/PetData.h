/*
 * Describes pets as data: an entry pairs a prefab with the speed and capacity that
 * PetBrain::Configure reads, and the database lists the entries. Model dereferences the prefab, so
 * _pfb must be set before it is called.
 */
#pragma once

#include "Game/Core/Skins/CustomizationData.h"
#include "Game/Pets/PetBrain.h"

namespace cafe
{

class PetData final : public ICustomizationData
{
public:
    PetData() : ICustomizationData(CustomizationType::Pet) {}

    void Describe(Fields& fields) override
    {
        DESCRIBE(fields, _pfb, _capacity, _speed);
        ICustomizationData::Describe(fields);
    }
    const SceneObject& Model() const override { return _pfb->Object(); }

    Ref<PetBrain> _pfb;
    /// How many products it carries.
    int _capacity = 0;
    float _speed = 0;
};

class PetsDatabase final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, petDatas); }

    std::vector<Ref<PetData>> petDatas;
};

} // namespace cafe
