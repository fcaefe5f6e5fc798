/*
 * Pays out an amount as a stream of coins. On the way to a cashier each coin credits its share
 * when it lands; on the way to a register's container the coin itself is handed over with its
 * share. Split fixes the shares beforehand, and the coins leave one by one, CoinInterval apart. A
 * pile that is not reused leaves its parent first and is destroyed at the end.
 */
#include "Game/Core/Props/Money.h"

#include "Engine/Ui/Ui.h"
#include "Game/Core/Cafe/Hall/MoneyContainerOfCashRegister.h"
#include "Game/Core/Services/IMoneyService.h"

namespace cafe
{

namespace
{
constexpr float CoinInterval = 0.1f;
constexpr float JumpHeight = 1;
constexpr float LandingHeight = 1.5f;
constexpr float TextRise = 1;
/// How long a used-up pile stays after its last coin has landed.
constexpr float PileLinger = 1;
} // namespace

REGISTER_TYPE(MoneyTextView);
REGISTER_TYPE(MoneyView);
REGISTER_TYPE(MoneyContainerView);

void MoneyTextView::Describe(Fields& fields)
{
    DESCRIBE(fields, CanvasGroupComp, TextField);
}

void MoneyView::Describe(Fields& fields)
{
    DESCRIBE(fields, _moneyTextPFb, _animDuration, _postAnimDuration);
}

void MoneyView::MoveToCashier(const ICashierView& cashier, std::function<void()> onEndAction, int summary)
{
    Fly(cashier.ViewTransform().Position() + Axis::Up * LandingHeight, std::move(onEndAction), summary).Detach();
}

void MoneyView::MoveToContainerPoint(Vec3 position)
{
    JumpTo(position);
}

Tween MoneyView::JumpTo(Vec3 position)
{
    // A coin follows one jump at a time: a new target replaces the running jump.
    _jump.Kill();
    return _jump = Tweens::Jump(Object(), position, JumpHeight, _animDuration).SetEase(Ease::Linear);
}

Task<> MoneyView::Fly(Vec3 landing, std::function<void()> onEndAction, int summary)
{
    co_await JumpTo(landing);
    if (onEndAction)
        onEndAction();
    // The coin is only hidden on landing, since this coroutine goes on using its members until the
    // text has faded.
    Object().SetActive(false);

    const Ref<MoneyTextView> text = Clone(*_moneyTextPFb);
    text->Object().SetPosition(landing);
    text->TextField->SetText(fmt::format("+{}", summary));
    // The texts of one payment overlap: the latest total is the one to read.
    text->Object().Get<Canvas>().SortingOrder = summary;
    // The rise is not awaited; it lasts as long as the fade below, whose end therefore covers
    // both.
    Tweens::Move(text->Object(), landing + Axis::Up * TextRise, _postAnimDuration);
    co_await Tweens::Fade(*text->CanvasGroupComp, 0, _postAnimDuration);

    text->Object().Destroy();
    Object().Destroy();
}

void MoneyContainerView::Describe(Fields& fields)
{
    DESCRIBE(fields, _moneyViewPfb, _maxCountMoneyObj);
}

void MoneyContainerView::GiveMoneyToCashier(ICashierView& cashier, int amount, IMoneyService& moneyService)
{
    Object().SetParent(nullptr);
    // Without an amount there are no coins, and so no last landing that could destroy the pile; it
    // goes at once.
    if (amount > 0)
        SendToCashier(cashier, amount, moneyService, false).Detach();
    else
        Object().Destroy();
}

void MoneyContainerView::GiveMoneyToCashierInReuse(ICashierView& cashier, int amount, IMoneyService& moneyService)
{
    SendToCashier(cashier, amount, moneyService, true).Detach();
}

void MoneyContainerView::GiveMoneyToContainer(MoneyContainerOfCashRegister& container, int amount)
{
    Object().SetParent(nullptr);
    SendToContainer(container, amount).Detach();
}

std::vector<int> MoneyContainerView::Split(int amount) const
{
    // There are never more coins than units of money, so no share is 0: an amount of 3 with a
    // limit of 5 makes three coins of 1.
    const int count = std::min(amount, _maxCountMoneyObj);
    if (count <= 0)
        return {};
    std::vector<int> shares(count, amount / count);
    // The last coin takes the remainder, so the shares add up exactly: 17 over 5 coins gives 3, 3,
    // 3, 3 and 5.
    shares.back() += amount % count;
    return shares;
}

MoneyView& MoneyContainerView::MakeCoin() const
{
    MoneyView& coin = Clone(*_moneyViewPfb);
    coin.Object().SetPosition(Object().Position());
    return coin;
}

Task<> MoneyContainerView::SendToCashier(Ref<ICashierView> cashier, int amount, Ref<IMoneyService> moneyService,
                                         bool reuse)
{
    int running = 0;
    for (const int share : Split(amount))
    {
        co_await Delay(CoinInterval);
        running += share;
        // Shares are at least 1, so the running total reaches the amount with the last coin only.
        // For 17 over 5 coins it goes 3, 6, 9, 12, 17, and these are also the numbers shown.
        const Ref<SceneObject> usedUp = running == amount && !reuse ? &Object() : nullptr;
        // Captured by value, because the coin lands after the loop has moved on to other shares.
        const auto credit = [moneyService, share, usedUp] {
            moneyService->AddMoney(share);
            if (usedUp)
                Delay(PileLinger).Subscribe(*usedUp, [usedUp] { usedUp->Destroy(); });
        };
        MakeCoin().MoveToCashier(*cashier, credit, running);
    }
}

Task<> MoneyContainerView::SendToContainer(Ref<MoneyContainerOfCashRegister> container, int amount)
{
    const std::vector<int> shares = Split(amount);
    // All places are requested before the first coin leaves, one for each share, and share and
    // place are matched by index.
    const std::vector<Vec3> places = container->View().GetQueuePoint(static_cast<int>(shares.size()));
    for (std::size_t i = 0; i < shares.size(); ++i)
    {
        co_await Delay(CoinInterval);
        container->AddMoney(MakeCoin(), shares[i], places[i]);
    }
    // No landing is awaited here: by now every coin has been handed to the container.
    Object().Destroy();
}

} // namespace cafe
