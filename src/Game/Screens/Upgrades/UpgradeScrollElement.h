/*
 * Declares the card for one prop's upgrades and the entry that gives a kind of machine its
 * picture. The card keeps no step count of its own: it reads the level from the controller's
 * upgradable and changes it through the controller.
 */
#pragma once

#include "Game/Core/Updates/UpgradeControllerView.h"
#include "Game/Screens/Upgrades/BaseUIScrollCard.h"

namespace cafe
{

class ILevelController;
class Label;

struct IconsData
{
    void Describe(Fields& fields);

    Ref<Texture> Sprite;
    MachineType Key = MachineType::Cook;
};

/// The card of one prop. A prop is built at level 1, so its first step leads to level 2.
class UpgradeScrollElement final : public BaseUIScrollCard
{
public:
    void Describe(Fields& fields) override;

    void Build(const UpdateViewData& data, IMoneyService& moneyService, const UpgradePriceConfig& upgradePriceConfig,
               const ILevelController& levelController);
    PropsType Type() const { return _type; }

private:
    // Level 1 gives 0 steps taken, level 3 gives 2.
    int StepsTaken() const override { return _upgradeController->Upgradable().TargetUpgadeLevel() - 1; }
    void TakeStep(int step) override { _upgradeController->UpgradeLevelState(step + 1); }
    Ref<Texture> IconOf(const UpdateViewData& data) const;

    Ref<Label> _name;
    Ref<Image> _image;
    std::vector<IconsData> _items;

    // Set by Build; StepsTaken and TakeStep must not be called before that.
    Ref<UpgradeController> _upgradeController;
    PropsType _type = PropsType::Machine;
};

} // namespace cafe
