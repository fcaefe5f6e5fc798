/*
 * Puts hats, transport and pets on a character and takes them off again. SetCustom and UnsetCustom
 * choose the slot by the item's type, and each slot is emptied before it is filled, so nothing is
 * worn twice. A pet outside a preview also joins the character's tray, which may be ready only
 * later, so a polling task waits for it. PetSetter is a simpler variant with a pet alone.
 */
#include "Game/Core/Skins/CustomSetter.h"

#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Pets/PetData.h"

namespace cafe
{
namespace
{

constexpr float TrayPollInterval = 0.05f;
constexpr int Percent = 100;

SceneObject& Attach(const SceneObject& model, SceneObject& point, const OffsetData& fit)
{
    // Cloned under the point first, so the offsets that follow are relative to that point.
    SceneObject& worn = model.Clone(&point);
    worn.SetLocalPosition(fit.Offset);
    worn.SetLocalRotation(fit.Rotate);
    worn.SetLocalScale(fit.Scale);
    return worn;
}

} // namespace

REGISTER_TYPE(CustomSetter);
REGISTER_TYPE(PetSetter);

void CustomSetter::Describe(Fields& fields)
{
    DESCRIBE(fields, _setInAwake, _isPreview, _chanceToDress, _eActorSkinType, _customHat, _skinDatabase, _skinSetter);
    DESCRIBE(fields, _spawnPosition, _tray, _hatPoint, _backPoint, _leftLegPoint, _rightLegPoint);
}

// Dresses the head by chance: with a chance of 30, a draw of 45 leaves it bare and a draw of 30
// gives it a hat.
void CustomSetter::OnCreate()
{
    // Whatever order the model's components are created in, the skin is known here.
    if (!_setInAwake || (_skinSetter && _skinSetter->Worn().NoHat) ||
        _chanceToDress < static_cast<float>(Random::Looks::Int(0, Percent)))
        return;
    // Custom without a hat of its own falls back to a random one.
    SetHat(_eActorSkinType == eActorSkinType::Custom && _customHat ? *_customHat : _skinDatabase->GetRandomHat());
}

void CustomSetter::SetCustom(const ICustomizationData& item)
{
    // The type has to match the item's real class, since a failed cast of a reference throws.
    switch (item.CustomType)
    {
    case CustomizationType::Transport: return SetTransport(dynamic_cast<const ActorTransportConfig&>(item));
    case CustomizationType::Hat: return SetHat(dynamic_cast<const HatConfig&>(item));
    case CustomizationType::Pet: return SetPet(dynamic_cast<const PetData&>(item));
    }
}

// Empties the slot for this type without checking that the item is the one being worn.
void CustomSetter::UnsetCustom(const ICustomizationData& item)
{
    switch (item.CustomType)
    {
    case CustomizationType::Transport: return UnEquipTransport();
    case CustomizationType::Hat: return UnEquipHat();
    case CustomizationType::Pet: return UnEquipPet();
    }
}

void CustomSetter::SetHat(const HatConfig& hat)
{
    UnEquipHat();
    _currentHat = Attach(*hat.HatPfb, *_hatPoint, {.Offset = hat.Offset, .Scale = hat.Scale, .Rotate = {}});
}

void CustomSetter::SetTransport(const ActorTransportConfig& transport)
{
    UnEquipTransport();
    // One index serves both lists, so every piece that is worn needs an offset at the same
    // position.
    const auto wear = [&](std::size_t piece, SceneObject& point) {
        _currentTransport.emplace_back(Attach(*transport.TransportPfb[piece], point, transport.Offsets[piece]));
    };
    // A single piece goes on the back; otherwise the first two go on the left and right leg.
    if (transport.TransportPfb.size() == 1)
        return wear(0, *_backPoint);
    wear(0, *_leftLegPoint);
    wear(1, *_rightLegPoint);
}

void CustomSetter::SetPet(const PetData& pet)
{
    UnEquipPet();
    _currentPetBrain = Clone(*pet._pfb);
    // A pet in a preview is only parked: it is not configured, follows nobody and joins no tray.
    if (_isPreview)
        return _currentPetBrain->Park(*_spawnPosition);

    _currentPetBrain->Configure(pet);
    _currentPetBrain->Follow(*_spawnPosition, _spawnPosition->Position());
    // Restarted for each pet, so the task below belongs to this one and ends when UnEquipPet ends
    // it.
    _petWorn.Restart(*this);
    HookPetIntoTray().Detach().Until(_petWorn);
}

// A saved pet is put on while the level is still being built.
Task<> CustomSetter::HookPetIntoTray()
{
    // Waits one interval even if the tray is ready, then goes on until the tray both exists and is
    // initialised.
    do
        co_await Delay(TrayPollInterval);
    while (!_tray->_tray || !_tray->_tray->Inited());
    _tray->_tray->AddPetTray(_currentPetBrain.Get());
    // Set only after the pet has joined, so UnEquipPet never removes one that was still waiting.
    _isPetInTray = true;
}

void CustomSetter::UnEquipHat()
{
    // The member is emptied before the hat is destroyed, and with no hat on nothing happens.
    if (const Ref<SceneObject> hat = std::exchange(_currentHat, {}))
        hat->Destroy();
}

void CustomSetter::UnEquipTransport()
{
    for (const auto& piece : std::exchange(_currentTransport, {}))
        piece->Destroy();
}

void CustomSetter::UnEquipPet()
{
    const Ref<PetBrain> pet = std::exchange(_currentPetBrain, {});
    if (!pet)
        return;
    // Ends the wait for the tray first, so that a pet taken off early is not added afterwards.
    _petWorn.End();
    // Has to come before the pet is destroyed, as the tray is handed the pet itself.
    if (std::exchange(_isPetInTray, false))
        _tray->_tray->RemovePetTray(*pet);
    pet->Object().Destroy();
}

void PetSetter::OnCreate()
{
    OnTestPetSetter.Subscribe(*this, [this](const Ref<PetData>& pet) { SetPet(*pet); });
}

// Replaces the previous pet. The new one follows this component's own object, not the spawn point.
void PetSetter::SetPet(const PetData& pet)
{
    if (_currentPetBrain)
        _currentPetBrain->Object().Destroy();
    _currentPetBrain = Clone(*pet._pfb);
    _currentPetBrain->Follow(Object(), _spawnPosition->Position());
}

} // namespace cafe
