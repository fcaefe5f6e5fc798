#pragma once

#include "Engine/Engine.h"

namespace cafe
{

enum class CustomizationType
{
    Transport,
    Hat,
    Pet
};

/// Something that the hero can own and wear, one of each kind at a time.
class ICustomizationData : public Asset
{
public:
    void Describe(Fields& fields) override;

    /// What a picture of the item shows.
    virtual const SceneObject& Model() const = 0;

    /// `PriceType` 1, 3 and 4 are sold, 2 is owned from the start, and any other cannot be had.
    bool IsForSale() const { return PriceType == 1 || PriceType == 3 || PriceType == 4; }
    bool IsFree() const { return PriceType == 2; }
    /// Game levels count from 1.
    int PriceAt(int level) const;

    /// Saved records know the item by this.
    std::string Name;
    std::vector<int> PricePerLevel;
    int PriceType = 1;
    /// A catalogue number.
    int Type = 0;
    const CustomizationType CustomType;

protected:
    explicit ICustomizationData(CustomizationType kind) : CustomType(kind) {}
};

class HatConfig final : public ICustomizationData
{
public:
    HatConfig() : ICustomizationData(CustomizationType::Hat) {}

    void Describe(Fields& fields) override;
    const SceneObject& Model() const override { return *HatPfb; }

    Ref<SceneObject> HatPfb;
    Vec3 Offset;
    Vec3 Scale{1};
};

class HatConfigDatabase final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, WorkerHat, CookHat, VIPClientHat, HatConfigs); }

    const HatConfig& GetRandomHat() const { return *Random::Looks::Pick(HatConfigs); }

    Ref<HatConfig> WorkerHat;
    Ref<HatConfig> CookHat;
    Ref<HatConfig> VIPClientHat;
    std::vector<Ref<HatConfig>> HatConfigs;
};

/// How a worn thing sits on its attachment point.
struct OffsetData
{
    void Describe(Fields& fields) { DESCRIBE(fields, Offset, Scale, Rotate); }

    Vec3 Offset;
    Vec3 Scale{1};
    Quat Rotate;
};

/// One template is a jetpack; two are the left and the right roller skate.
class ActorTransportConfig final : public ICustomizationData
{
public:
    ActorTransportConfig() : ICustomizationData(CustomizationType::Transport) {}

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    const SceneObject& Model() const override { return *TransportPfb.front(); }

    std::vector<Ref<SceneObject>> TransportPfb;
    /// One for each template.
    std::vector<OffsetData> Offsets;
};

class ActorTransportDatabase final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, TransportConfigs); }

    std::vector<Ref<ActorTransportConfig>> TransportConfigs;
};

class PetData;
using CustomizationList = std::vector<Ref<ICustomizationData>>;

/// Everything in the wardrobe.
class AllCustomizationConfig final : public Asset
{
public:
    void Describe(Fields& fields) override;

    /// The hats, then the pets, then the transports.
    CustomizationList GetData() const;

private:
    std::vector<Ref<HatConfig>> _hats;
    std::vector<Ref<PetData>> _pets;
    std::vector<Ref<ActorTransportConfig>> _tran;
};

} // namespace cafe
