/*
 * Runs the wardrobe: a card for each catalogue item, tabs that filter them by kind, and a turning
 * preview that wears the choice. SetHatsState builds the cards and puts on what is worn. Clicks on
 * the cards come back to OnBuyMethod, OnEquip and OnUnEquip, which update the card, then raise an
 * event. The save data is only read here, so listeners learn of changes through those events.
 */
#include "Game/Screens/Wardrobe/HatSetScreen.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Previews.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Skins/CustomSetter.h"
#include "Game/Core/Skins/HatsSave.h"
#include "Game/UI/Tabs.h"

namespace cafe
{
namespace
{

constexpr float PreviewScale = 2.5f;
constexpr float ShowTime = 0.1f;
constexpr float HideTime = 0.5f;
/// In radians a second.
constexpr float TurnSpeed = 0.6f;

} // namespace

REGISTER_TYPE(HatSetScreen);

void HatSetScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _bgPlane, _showHats, _showTransport, _showPets, _return, _cardPfb, _scroll, _customizationData);
    DESCRIBE(fields, _buySound, _equipSound, _tamko, _turntable, _hatSetter, _camera, _mirror);
}

void HatSetScreen::OnStart()
{
    _mirror->SetSprite(_camera->Picture());
    // The angle is speed times elapsed time, so the pace does not hang on the frame rate: at 0.6
    // radians a second a full turn takes about 10.5 seconds.
    EveryFrame().Subscribe(*this, [this] {
        _turntable->SetLocalRotation(glm::angleAxis(TurnSpeed * Time::Delta(), Axis::Up) * _turntable->LocalRotation());
    });
}

Task<> HatSetScreen::Show(bool instantly)
{
    RequireInitialized();
    // Detached, so the base transition runs alongside the preview's growth instead of holding it
    // up.
    ABaseScreen::Show(instantly).Detach();
    co_await Tweens::Scale(*_tamko, PreviewScale, ShowTime).SetEase(Ease::OutBack);
    // Starts once the preview has grown, and the task ends without waiting for it.
    Tweens::AnchoredMove(*_bgPlane, {0, 0}, ShowTime).SetEase(Ease::OutBack);
}

Task<> HatSetScreen::Hide(bool instantly)
{
    RequireInitialized();
    ABaseScreen::Hide(instantly).Detach();
    co_await Tweens::Scale(*_tamko, 0.0f, HideTime).SetEase(Ease::OutBack);
    // Moves down by twice the plane's own height: one 300 high goes to y = -600.
    Tweens::AnchoredMove(*_bgPlane, {0, -2 * _bgPlane->Height()}, HideTime).SetEase(Ease::OutBack);
}

void HatSetScreen::SetHatsState(HatsSave data, IMoneyService& moneyService, int currentLevel)
{
    _moneyService = moneyService;
    // Must be set before the cards are added, since AddCard passes it on for their prices.
    _currentLevel = currentLevel;
    _showHats->OnClick().Subscribe(*this, [this] { ShowKind(CustomizationType::Hat); });
    _showTransport->OnClick().Subscribe(*this, [this] { ShowKind(CustomizationType::Transport); });
    _showPets->OnClick().Subscribe(*this, [this] { ShowKind(CustomizationType::Pet); });

    const CustomizationList catalogue = _customizationData->GetData();
    for (const auto& item : catalogue)
    {
        // An item without a record counts as not bought.
        const CustomBaseSaveData* record = data.GetSaveData(item->CustomType, item->Name);
        AddCard(*item, record && record->IsBuyed);
    }
    ShowKind(CustomizationType::Hat);
    // Goes through Wear and not OnEquip, so that opening the screen plays no sound and raises no
    // event. The cards must exist by now.
    for (const auto& item : data.Worn(catalogue))
        Wear(*item);
}

void HatSetScreen::AddCard(const ICustomizationData& item, bool isOwned)
{
    HatScrollElement& card = Clone(*_cardPfb, &_scroll->Content().Object());
    card.Init(item, std::bind_front(&HatSetScreen::OnBuyMethod, this), std::bind_front(&HatSetScreen::OnEquip, this),
              std::bind_front(&HatSetScreen::OnUnEquip, this), isOwned, _currentLevel);
    _cards.emplace_back(card);
}

void HatSetScreen::ShowKind(CustomizationType kind)
{
    const auto mark = [](Button& tab, bool isSelected) { Tabs::Mark(tab, tab.Object().Get<UiRect>(), isSelected); };
    mark(*_showHats, kind == CustomizationType::Hat);
    mark(*_showTransport, kind == CustomizationType::Transport);
    mark(*_showPets, kind == CustomizationType::Pet);
    for (const auto& card : _cards)
        card->Object().SetActive(card->Item().CustomType == kind);
    Tabs::Rewind(*_scroll);
}

void HatSetScreen::OnBuyMethod(HatScrollElement& card)
{
    // Charges the price at the level the card was built with. If the payment is refused, the card
    // stays locked and no sound or event follows.
    if (!_moneyService->TryMinusMoneyAndForcaSave(card.Item().PriceAt(_currentLevel)))
        return;
    card.Unlock();
    _buySound->Play();
    BuyCall.Raise(card);
}

void HatSetScreen::OnEquip(HatScrollElement& card)
{
    Wear(card.Item());
    _equipSound->Play();
    EquipCall.Raise(card);
}

void HatSetScreen::OnUnEquip(HatScrollElement& card)
{
    card.UnEquip();
    _hatSetter->UnsetCustom(card.Item());
    UnEquipCall.Raise(card);
}

void HatSetScreen::Wear(const ICustomizationData& item)
{
    // Keeps one worn item per kind: a new hat takes off the other hats but leaves transport and
    // pets alone. Items are compared by address, so the one passed in must be the very object a
    // card refers to.
    for (const auto& card : _cards)
    {
        if (&card->Item() == &item)
            card->Equip();
        else if (card->Item().CustomType == item.CustomType)
            card->UnEquip();
    }
    _hatSetter->SetCustom(item);
}

} // namespace cafe
