#pragma once

#include "Game/Common/View.h"
#include "Game/Core/Updates/UpgradeController.h"

namespace cafe
{

class ABaseCookMachineView;
class ABaseProductMakerView;
class DeliveryView;
class UnlockTriggerController;

/// The tabs of the props upgrade screen.
enum class PropsType
{
    Machine,
    Plants,
    Animals,
    Dron
};

/// One card of the props upgrade screen.
struct UpdateViewData
{
    Ref<UpgradeController> upgradeController;
    /// Empty for the delivery stand, which is never locked.
    Ref<UnlockTriggerController> unlockTriggerController;
    std::string upgradableNameRus;
    std::string upgradableNameEng;
    PropsType Type = PropsType::Machine;
    MachineType Machine = MachineType::Cook;
    /// Of plots and pens only.
    Ref<Texture> Icon;
};

/// Lists the level's upgradable props: the delivery stand, then the farm, then the kitchen.
class UpgradeControllerView final : public View
{
public:
    /// The cards of the level that started last; none outside a level.
    static std::vector<UpdateViewData> OnGetUpgradeControlers();

    void Describe(Fields& fields) override;

    const std::vector<UpdateViewData>& GetControllers() const { return updateViewDatas; }

private:
    void OnStart() override;

    /// Empty on a level without deliveries.
    Ref<DeliveryView> _delView;
    std::vector<Ref<ABaseProductMakerView>> _farms;
    std::vector<Ref<ABaseCookMachineView>> _machones;
    std::vector<UpdateViewData> updateViewDatas;
};

} // namespace cafe
