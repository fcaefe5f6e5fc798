/*
 * Builds the upgrade cards from the props wired into a view. OnStart makes one card for each prop;
 * OnGetUpgradeControlers then raises an event with a pointer to an empty list for a view to fill,
 * so the caller needs no view at hand. With no started view the list stays empty.
 */
#include "Game/Core/Updates/UpgradeControllerView.h"

#include "Game/Core/Cafe/Delivery/DeliveryView.h"
#include "Game/Core/Cafe/Farm/ProductMakerViews.h"
#include "Game/Core/Cafe/Kitchen/CookMachineViews.h"

namespace cafe
{

namespace
{

/// Every living view writes its cards into the list, so the one that started last has the last word.
Event<std::vector<UpdateViewData>*> cardsWanted;

// The controller is read here once, so the prop's logic must have set _upgradeController before
// the view starts.
UpdateViewData CardOf(const AUpgradable& prop, Ref<UnlockTriggerController> lock, PropsType tab, MachineType kind,
                      Ref<Texture> icon = {})
{
    return {prop._upgradeController, std::move(lock), prop.MachineNameRus(), prop.MachineNameEng(), tab, kind,
            std::move(icon)};
}

} // namespace

REGISTER_TYPE(UpgradeControllerView);

std::vector<UpdateViewData> UpgradeControllerView::OnGetUpgradeControlers()
{
    std::vector<UpdateViewData> cards;
    // The pointer leads to a local, so a subscriber has to fill it during the call and must not
    // keep it.
    cardsWanted.Raise(&cards);
    return cards;
}

void UpgradeControllerView::Describe(Fields& fields)
{
    DESCRIBE(fields, _delView, _farms, _machones);
}

void UpgradeControllerView::OnStart()
{
    if (_delView)
        updateViewDatas.push_back(CardOf(*_delView, {}, PropsType::Dron, MachineType::Drone));
    for (const auto& farm : _farms)
    {
        // Whatever is not a VegetableProductMakerView lands on the animals' tab, a new kind of
        // farm included.
        const PropsType tab = farm.As<VegetableProductMakerView>() ? PropsType::Plants : PropsType::Animals;
        updateViewDatas.push_back(CardOf(*farm, farm->_unlockTriggerController, tab, MachineType::Farm, farm->Icon()));
    }
    for (const auto& machine : _machones)
    {
        updateViewDatas.push_back(
            CardOf(*machine, machine->_unlockTriggerController, PropsType::Machine, machine->GetMachineType()));
    }
    cardsWanted.Subscribe(*this, [this](std::vector<UpdateViewData>* cards) { *cards = GetControllers(); });
}

} // namespace cafe
