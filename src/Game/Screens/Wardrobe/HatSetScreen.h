/*
 * Declares the wardrobe screen, which stands between its cards and outside listeners. A card calls
 * OnBuyMethod, OnEquip or OnUnEquip, and these raise the events that OnBuy, OnEuip and OnUnEuip
 * hand out as streams. SetHatsState has to come before any purchase, since it supplies the money
 * service, the level and the cards.
 */
#pragma once

#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/Wardrobe/HatScrollElement.h"
#include "Game/Screens/Wardrobe/IHatSetScreen.h"

namespace cafe
{

class AudioSource;
class CustomSetter;
class PreviewCamera;

class HatSetScreen final : public ABaseScreen, public virtual IHatSetScreen
{
public:
    void Describe(Fields& fields) override;

    Task<> Show(bool instantly) override;
    Task<> Hide(bool instantly) override;

    CardStream OnBuy() const override { return BuyCall; }
    CardStream OnEuip() const override { return EquipCall; }
    CardStream OnUnEuip() const override { return UnEquipCall; }
    Stream<> OnReturn() const override { return ClicksOf(_return); }
    void SetHatsState(HatsSave data, IMoneyService& moneyService, int currentLevel) override;

private:
    void OnStart() override;
    void AddCard(const ICustomizationData& item, bool isOwned);
    void ShowKind(CustomizationType kind);
    void OnBuyMethod(HatScrollElement& card);
    void OnEquip(HatScrollElement& card);
    void OnUnEquip(HatScrollElement& card);
    // Updates the cards and the preview but raises nothing, so it also serves for the state at
    // opening.
    void Wear(const ICustomizationData& item);

    Ref<UiRect> _bgPlane;
    Ref<Button> _showHats;
    Ref<Button> _showTransport;
    Ref<Button> _showPets;
    Ref<Button> _return;
    Ref<HatScrollElement> _cardPfb;
    Ref<ScrollView> _scroll;
    Ref<AllCustomizationConfig> _customizationData;
    Ref<AudioSource> _buySound;
    Ref<AudioSource> _equipSound;

    /// The preview: the hero's double, who turns round to show the back too, and where its picture goes.
    Ref<SceneObject> _tamko;
    // Turned a little each frame, while showing and hiding scale `_tamko`.
    Ref<SceneObject> _turntable;
    Ref<CustomSetter> _hatSetter;
    Ref<PreviewCamera> _camera;
    Ref<Image> _mirror;

    Event<Ref<HatScrollElement>> BuyCall;
    Event<Ref<HatScrollElement>> EquipCall;
    Event<Ref<HatScrollElement>> UnEquipCall;
    Ref<IMoneyService> _moneyService;
    // Card prices and purchases both use this level, so what is shown is what is charged.
    int _currentLevel = 0;
    // Includes the cards hidden by the current tab.
    std::vector<Ref<HatScrollElement>> _cards;
};

} // namespace cafe
