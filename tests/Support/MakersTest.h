#pragma once

#include "Game/Core/Cafe/Farm/Farm.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Support/LevelTest.h"

namespace cafe
{

/// The test level, with ways to reach its machines, plots and pens.
class MakersTest : public LevelTest
{
protected:
    /// Places in the test level's lists.
    enum MachineIndex
    {
        Juicer,
        Oven,
        CoffeeMachine
    };
    enum FarmIndex
    {
        OrangePlot,
        GiantWheatPlot,
        CowPen,
        HenPen
    };

    /// Enters the test level with these "overrides" laid over it.
    void EnterChangedLevel(std::string_view overrides)
    {
        WriteAsset("templates/changed_level.json",
                   fmt::format(R"({{"template": "templates/test_level", "overrides": {}}})", overrides));
        EnterLevel(1, "templates/changed_level");
    }

    static ICookingMachine& Machine(int index) { return *Running::Get<IKitchenController>().CookingMachines()[index]; }
    static ABaseProductMakerView& FarmView(int index) { return *Running::Get<IFarmController>().GetAllFarms()[index]; }
    static IProductMaker& FarmMaker(int index) { return *FarmView(index).CollectTrigger->Maker(); }
    static void UnlockFarm(int index) { Running::Get<IFarm>().Unblockables()[index]->Unlock(); }

    static ProductPtr New(std::string_view key)
    {
        return Product::Make(Assets::Get<ProductConfig>(fmt::format("config/products#{}", key)));
    }

    /// Hands the products over all at once.
    static void Give(IAcceptProducts& accepter, std::initializer_list<std::string_view> keys)
    {
        for (const std::string_view key : keys)
            accepter.Accept(New(key)).Detach();
    }

    static std::vector<std::string> Names(const ProductList& products)
    {
        std::vector<std::string> names;
        for (const ProductPtr& product : products)
            names.push_back(product->ProductName());
        return names;
    }

    /// The name of the point that each product hangs on.
    static std::vector<std::string> Points(const ProductList& products)
    {
        std::vector<std::string> points;
        for (const ProductPtr& product : products)
            points.push_back(product->ViewTransform().Parent()->Name);
        return points;
    }
};

} // namespace cafe
