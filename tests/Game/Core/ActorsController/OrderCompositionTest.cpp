/*
 * Seats guests at one table and checks how many dishes MakeOrder gives to each, what they cost and
 * how often one dish may appear on the table. Each guest's order is added to a running order for
 * the table, which the next guest's call receives. FixedMenu supplies the first dishes of a fixed
 * list at 10 apiece.
 */
#include "Game/Core/ActorsController/Clients/OrderComposition.h"
#include "Game/Core/Cafe/CafeMenu.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

class FixedMenu final : public ICafeMenu
{
public:
    explicit FixedMenu(int size)
    {
        for (const char* dish : {"orange_juice", "bread", "coffee"})
            _dishes.emplace_back(Assets::Get<ProductConfig>(fmt::format("config/products#{}", dish)));
        // Cuts the three dishes down to the first `size`; a larger number would pad the list with
        // empty entries.
        _dishes.resize(size);
    }

    const ProductDataList& ProductsData() const override { return _dishes; }
    void UpdateMenu(const AreaList&) override {}
    int GetProductPrice(std::string_view) const override { return 10; }

private:
    ProductDataList _dishes;
};

using OrderCompositionTest = EngineTest;

TEST_F(OrderCompositionTest, GuestsShareWhatTheTableMayStillOrder)
{
    const struct
    {
        const char* name;
        int dishes;
        ClientOrderSettings settings;
        // Dishes expected for each guest in seating order; its length is also the number of
        // guests.
        std::vector<int> picks;
        int mostOfOneDish;
    } cases[] = {
        {"a lone guest", 3, {}, {1}, 1},
        {"a lone guest who may have nothing", 3, {2, 0, 1}, {0}, 0},
        {"the first of a pair leaves it to the second", 3, {}, {0, 3}, 2},
        {"more guests than dishes", 2, {}, {1, 1, 1}, 2},
        {"a fractional limit is rounded up", 2, {1.5f, 4, 1}, {0, 2}, 2},
        {"the menu runs out", 2, {1, 4, 3}, {2, 0, 0}, 1},
    };
    for (const auto& [name, dishes, settings, picks, mostOfOneDish] : cases)
    {
        SCOPED_TRACE(name);
        const FixedMenu menu(dishes);
        for (int round = 0; round < 20; ++round)
        {
            OrderPtr table;
            for (const int expected : picks)
            {
                const OrderPtr own = MakeOrder(menu, settings, static_cast<int>(picks.size()), table.get());
                ASSERT_EQ(std::ssize(own->ProductsData()), expected);
                ASSERT_EQ(own->PaymentAmount(), 10 * expected);
                // The table's order starts after the first guest, even one who took nothing; until
                // then MakeOrder is given null.
                table = table ? table : Share<Order>();
                for (const auto& product : own->ProductsData())
                    table->AddProduct(*product, menu);
            }
            for (const auto& dish : menu.ProductsData())
                ASSERT_LE(CountNamed(table->ProductsData(), dish->ProductName()), mostOfOneDish);
        }
    }
}

} // namespace
} // namespace cafe
