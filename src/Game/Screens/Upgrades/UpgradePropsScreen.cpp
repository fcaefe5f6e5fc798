/*
 * Fills a sliding sheet with one upgrade card for each owned prop and shows the cards of one tab
 * at a time. InitPropsUpdate slides the sheet in, wires the tabs and clones the cards, then opens
 * the Machine tab. After that a tab click only switches existing cards on or off, so the list
 * reflects what was owned when InitPropsUpdate ran.
 */
#include "Game/Screens/Upgrades/UpgradePropsScreen.h"

#include "Game/Core/Cafe/Unlocking/Unlockable.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/UI/Slide.h"
#include "Game/UI/Tabs.h"

namespace cafe
{
namespace
{

// A prop without an unlock trigger counts as owned only if it is a Dron.
bool IsOwned(const UpdateViewData& prop)
{
    return prop.unlockTriggerController ? prop.unlockTriggerController->IsUnlocked() : prop.Type == PropsType::Dron;
}

} // namespace

REGISTER_TYPE(UpgradePropsScreen);

void UpgradePropsScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _allow, _deny, _return, _maxLevel, _emptyHint);
    DESCRIBE(fields, _cardPfb, _scrollRect, _panelTransform, _buttons, _priceConfig);
}

void UpgradePropsScreen::InitPropsUpdate(IMoneyService& moneyService, ILevelController& levelController)
{
    Slide::SheetIn(*_panelTransform);
    OnReturn().Subscribe(*this, [this] { Slide::SheetOut(*_panelTransform); });
    for (const BtnWithType& tab : _buttons)
        tab.Button->OnClick().Subscribe(*this, [this, type = tab.Type] { ShowByType(type); });

    for (const UpdateViewData& prop : UpgradeControllerView::OnGetUpgradeControlers())
    {
        if (!IsOwned(prop))
            continue;
        UpgradeScrollElement& card = Clone(*_cardPfb, &_scrollRect->Content().Object());
        card.Build(prop, moneyService, *_priceConfig, levelController);
        _spawnedElemens.emplace_back(card);
    }
    // Must follow the loop, because ShowByType works from `_spawnedElemens`.
    ShowByType(PropsType::Machine);
}

void UpgradePropsScreen::ShowByType(PropsType type)
{
    for (const BtnWithType& tab : _buttons)
        Tabs::Mark(*tab.Button, *tab.RectTransform, tab.Type == type);

    // One matching card makes this false; with no cards at all it stays true and the hint shows.
    bool isEmpty = true;
    for (const auto& card : _spawnedElemens)
    {
        card->Object().SetActive(card->Type() == type);
        isEmpty &= card->Type() != type;
    }
    _emptyHint->SetActive(isEmpty);
    Tabs::Rewind(*_scrollRect);
}

} // namespace cafe
