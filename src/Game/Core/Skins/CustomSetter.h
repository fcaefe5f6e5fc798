#pragma once

#include "Game/Core/Skins/ActorSkin.h"
#include "Game/Core/Skins/CustomizationData.h"

namespace cafe
{

class PetBrain;
class TrayView;

/// Puts a hat, a jetpack or skates, and a pet on a model. Setting one replaces what the model had of that kind.
class CustomSetter final : public Component
{
public:
    void Describe(Fields& fields) override;

    void SetCustom(const ICustomizationData& item);
    /// Takes off whatever is worn of the item's kind.
    void UnsetCustom(const ICustomizationData& item);

    void SetHat(const HatConfig& hat);
    void SetTransport(const ActorTransportConfig& transport);
    void SetPet(const PetData& pet);
    void UnEquipHat();
    void UnEquipTransport();
    void UnEquipPet();

    bool IsRollers() const { return _currentTransport.size() > 1; }
    bool IsJetpack() const { return _currentTransport.size() == 1; }

    /// The pool of random hats.
    Ref<HatConfigDatabase> _skinDatabase;

private:
    void OnCreate() override;
    Task<> HookPetIntoTray();

    /// Draws for a hat on creation, with a chance in percent.
    bool _setInAwake = false;
    float _chanceToDress = 0;
    eActorSkinType _eActorSkinType = eActorSkinType::Custom;
    Ref<HatConfig> _customHat;
    /// The model's skin, if it has one that is drawn: a head that has something of its own on top gets no hat.
    Ref<ActorSkinSetter> _skinSetter;
    /// On a display model the pet stands still and carries nothing.
    bool _isPreview = false;

    /// Where the pet appears, and what it keeps walking to.
    Ref<SceneObject> _spawnPosition;
    Ref<TrayView> _tray;
    Ref<SceneObject> _hatPoint;
    Ref<SceneObject> _backPoint;
    Ref<SceneObject> _leftLegPoint;
    Ref<SceneObject> _rightLegPoint;

    Ref<SceneObject> _currentHat;
    std::vector<Ref<SceneObject>> _currentTransport;
    Ref<PetBrain> _currentPetBrain;
    /// Ends when the pet is taken off, so that one that has left never gets into the tray.
    Lifetime _petWorn;
    bool _isPetInTray = false;
};

/// Keeps a pet that follows this object, without a tray.
class PetSetter final : public Component
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _spawnPosition); }

    Event<Ref<PetData>> OnTestPetSetter;

private:
    void OnCreate() override;
    void SetPet(const PetData& pet);

    Ref<SceneObject> _spawnPosition;
    Ref<PetBrain> _currentPetBrain;
};

} // namespace cafe
