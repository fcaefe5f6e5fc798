/*
 * Checks the register queue, the payment that reaches the balance coin by coin, the coins that
 * wait at the register and the one-time start money. Time is run by hand through the HallTest
 * helpers, and the balance is read at set moments or noted at each change. Reopen stands in for
 * quitting and coming back.
 */
#include "Game/Core/Cafe/HallTest.h"

namespace cafe
{

namespace
{

class CashRegisterTest : public HallTest
{
protected:
    CashRegisterController& Register() const { return hall->GetCashRegisterController(); }
    static MoneyContainerView& NewPile()
    {
        return Clone(Templates::Get<MoneyContainerView>("templates/cafe/money_pile"));
    }
    bool IsStartMoneyMarked() const { return save->Load<IsGettedData>("StartMoneyIsGetted2").IsGetted; }
};

TEST_F(CashRegisterTest, TheQueueFillsUpAndFreesItsHindmostPoint)
{
    int moves = 0;
    Register().onQueueMoved.Subscribe(*this, [&] { ++moves; });
    std::array<SeatedClient, 5> clients;
    for (int i = 0; i < 5; ++i)
    {
        // The queue has four places, so the fifth client is refused, as is the first one when it
        // asks again.
        EXPECT_EQ(Register().TryRegisterClientInQueue(clients[i]), i < 4);
        EXPECT_FALSE(Register().TryRegisterClientInQueue(clients[0]));
    }
    EXPECT_TRUE(clients[0].RegisterQueueData().IsFirst());

    CashRegisterQueueData& third = clients[2].RegisterQueueData();
    EXPECT_EQ(third.StartTarget->Name, "Queue3");
    EXPECT_EQ(third.FrontCafeClient.Get(), &clients[1]);
    // The third client walks up from Queue3; at Queue1, the front, the next target stays the same.
    for (const char* point : {"Queue2", "Queue1", "Queue1"})
        EXPECT_EQ(third.GetNextTarget().Name, point);

    Register().RemoveClientFromQueue(clients[4]);
    Register().RemoveClientFromQueue(clients[0]);
    Register().RemoveClientFromQueue(clients[1]);
    ASSERT_TRUE(Register().TryRegisterClientInQueue(clients[4]));
    EXPECT_EQ(clients[4].RegisterQueueData().StartTarget->Name, "Queue3");

    for (const SeatedClient& client : clients)
        Register().RemoveClientFromQueue(client);
    // Five queued clients left in all, counting the two before; the last one leaves nobody to move
    // up, and removing a client who is not queued moves nobody.
    EXPECT_EQ(moves, 4);
}

TEST_F(CashRegisterTest, APaymentLandsCoinByCoinAndLeavesNothingBehind)
{
    RunFor(2.5f);
    const int objects = Scenes::ObjectCount();
    std::vector<int> totals;
    // Captured by reference, so that the totals count from the balance before each payment.
    int before = 0;
    money->CurrentMoney().Changes().Subscribe(*this, [&](int balance) { totals.push_back(balance - before); });

    // A payment makes at most ten coins and the last carries the rest: 25 gives nine coins of 2
    // and one of 7.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {}}, {3, {1, 2, 3}}, {11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}}, {25, {2, 4, 6, 8, 10, 12, 14, 16, 18, 25}}};
    for (const auto& [amount, expected] : cases)
    {
        totals.clear();
        before = Balance();
        NewPile().GiveMoneyToCashier(Hero(), amount, *money);
        RunFor(3.5f);
        EXPECT_EQ(totals, expected);
        EXPECT_EQ(Scenes::ObjectCount(), objects);
    }
}

TEST_F(CashRegisterTest, CoinsWaitInLayersUntilTheCashierComes)
{
    const Ref<MoneyContainerView> pile = NewPile();
    pile->GiveMoneyToContainer(Register().GetMoneyContainer(), 6);
    RunFor(2);
    EXPECT_FALSE(pile);
    EXPECT_EQ(Balance(), 0);
    const Vec3 sixth = At("Register", "Money2").Position() + Vec3(0, 0.075f, 0);
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<MoneyView>(), [&](const MoneyView* coin) {
        return glm::distance(coin->Object().Position(), sixth) < 0.001f;
    }));

    StandAt(At("Cashier"), 1.2f);
    EXPECT_TRUE(Register().CashierInPosition());
    EXPECT_EQ(Balance(), 6);
    StandAside();
    EXPECT_FALSE(Register().CashierInPosition());
}

TEST_F(CashRegisterTest, TheStartMoneyIsPaidWholeAndOnce)
{
    // Brushing past the half-laid pile takes nothing, and quitting while the coins fly loses nothing.
    StandAt(At("StartMoney"), 0.4f);
    StandAside(2);
    StandAt(At("StartMoney"), 0.7f);
    Reopen();
    EXPECT_EQ(Balance(), 0);

    StandAt(At("StartMoney"), 0.1f);
    // Stops at the first sign of either the money or the mark, so the two checks below prove that
    // both are in place at that moment.
    ASSERT_TRUE(RunUntil([this] { return Balance() > 0 || IsStartMoneyMarked(); }, 3));
    EXPECT_EQ(Balance(), 25);
    EXPECT_TRUE(IsStartMoneyMarked());

    Reopen();
    StandAt(At("StartMoney"), 3);
    EXPECT_EQ(Balance(), 25);
    EXPECT_EQ(Scenes::FindObject("Bag"), nullptr);
}

} // namespace

} // namespace cafe
