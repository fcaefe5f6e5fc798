/*
 * Declares a screen that lists prop upgrades under tabs. The tabs are data: each pairs a button
 * with a PropsType, and a click passes that type to ShowByType. This filters the cards that
 * InitPropsUpdate has spawned and kept.
 */
#pragma once

#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/Upgrades/IUpgradeScreens.h"
#include "Game/Screens/Upgrades/UpgradeScrollElement.h"

namespace cafe
{

/// A tab.
struct BtnWithType
{
    void Describe(Fields& fields) { DESCRIBE(fields, Button, RectTransform, Type); }

    Ref<cafe::Button> Button;
    Ref<UiRect> RectTransform;
    PropsType Type = PropsType::Machine;
};

class UpgradePropsScreen final : public ABaseScreen, public virtual IUpgradePropsScreen
{
public:
    void Describe(Fields& fields) override;

    Stream<> OnAllow() const override { return ClicksOf(_allow); }
    Stream<> OnDeny() const override { return ClicksOf(_deny); }
    Stream<> OnReturn() const override { return ClicksOf(_return); }
    void InitPropsUpdate(IMoneyService& moneyService, ILevelController& levelController) override;
    void MaxLevel() override { _maxLevel->SetActive(true); }

private:
    void ShowByType(PropsType type);

    Ref<Button> _allow;
    Ref<Button> _deny;
    Ref<Button> _return;
    Ref<SceneObject> _maxLevel;
    /// Shown on a tab that has no cards.
    Ref<SceneObject> _emptyHint;
    // The prefab behind each card; its clones go under the content of `_scrollRect`.
    Ref<UpgradeScrollElement> _cardPfb;
    Ref<ScrollView> _scrollRect;
    Ref<UiRect> _panelTransform;
    std::vector<BtnWithType> _buttons;
    Ref<UpgradePriceConfig> _priceConfig;

    // Holds the cards of every tab, in the order of the controllers; those of other tabs are
    // inactive, not removed.
    std::vector<Ref<UpgradeScrollElement>> _spawnedElemens;
};

} // namespace cafe
