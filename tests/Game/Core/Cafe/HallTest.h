/*
 * Sets up a running hall, zone and cafe for tests, with a hero who is moved by hand and a client
 * that merely stores what it is given. Open loads the scene and builds the services before the
 * areas that use them; Close takes them down in reverse. The Refs in the fixture are set anew by
 * each Open, so references a test took earlier do not outlast Reopen.
 */
#pragma once

#include "Engine/Scene/Templates.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Clients/ICafeClient.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/Cafe/Cafe.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Cafe/Zones/Zone.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/SaveManager/SaveService.h"
#include "Game/Core/Services/MoneyService.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Tutorial/TutorialBaseAction.h"
#include "Support/EngineTest.h"

namespace cafe
{

/// A client that only holds what the hall hands it.
class SeatedClient final : public ABaseActor, public virtual ICafeClient
{
public:
    // A test sets Seat before the hall asks for it, as this dereferences it.
    ITableSeatPointView& TableSeatPoint() const override { return *Seat; }
    const OrderPtr& CurrentOrder() const override { return OwnOrder; }
    void ShowBubble(BubbleDataPtr) override {}
    void SetCashRegisterQueueData(CashRegisterQueueData data) override { _road = std::move(data); }
    CashRegisterQueueData& RegisterQueueData() override { return _road; }
    const Event<>& OnMoveToNextPointInQueue() const override { return _moved; }
    // Does nothing, as the client belongs to the test that declared it.
    void Dispose() override {}

    Ref<ITableSeatPointView> Seat;
    OrderPtr OwnOrder;

private:
    CashRegisterQueueData _road;
    Event<> _moved;
};

/// Level 2 of a cafe made of the real templates, in which everything costs 8 and the start money is 25. The hero is
/// put where a test wants it.
class HallTest : public EngineTest
{
protected:
    HallTest()
    {
        // Subscribed before Open, so that actions completed while the hall is being built are
        // noted too.
        TutorialBaseAction::OnCompleted.Subscribe(*this, [this](const std::string& name) { actions.push_back(name); });
        Open();
    }
    ~HallTest() override { Close(); }

    void Reopen()
    {
        Close();
        Restart();
        Open();
    }

    /// An object by its path of names.
    static SceneObject& At(std::string_view name, std::string_view below = {})
    {
        SceneObject* found = Scenes::FindObject(name);
        if (found && !below.empty())
            found = found->FindBelow(below);
        // Covers both a missing object and a missing path below it, so a misspelt name fails with
        // its text instead of a null.
        if (!found)
            throw std::runtime_error(fmt::format("There is no {} {}", name, below));
        return *found;
    }
    static std::string TextAt(std::string_view name, std::string_view below)
    {
        return At(name, below).Get<Label>().Text();
    }
    static ProductConfig& Data(std::string_view key)
    {
        return Assets::Get<ProductConfig>(fmt::format("config/products#{}", key));
    }
    static ProductPtr Make(std::string_view key) { return Product::Make(Data(key)); }
    static MainHeroView& Hero() { return At("Hero").Get<MainHeroView>(); }

    void StandAt(const SceneObject& spot, float seconds)
    {
        Hero().Object().SetPosition(spot.Position());
        RunFor(seconds);
    }
    void StandAside(float seconds = 0.1f)
    {
        Hero().Object().SetPosition({-20, 0, -20});
        RunFor(seconds);
    }

    int Balance() const { return money->CurrentMoney().Value(); }
    ICafeTable& Table(int index) const { return *hall->Unblockables().at(index).As<ICafeTable>(); }

    template <class T, class... Arguments> T& Keep(Arguments&&... arguments)
    {
        // Ownership goes into _kept while the caller gets a reference; the object itself stays put
        // when the vector grows.
        return dynamic_cast<T&>(*_kept.emplace_back(Own<T>(std::forward<Arguments>(arguments)...)));
    }

    Ref<SaveService> save;
    Ref<MoneyService> money;
    Ref<UnlockDataHandler> records;
    Ref<CafeHall> hall;
    Ref<Zone> zone;
    Ref<Cafe> cafe;
    std::vector<std::string> actions;

private:
    void Open()
    {
        const Scene& scene = Scenes::LoadNow("Hall");
        save = Keep<SaveService>();
        money = Keep<MoneyService>(*save, "Money");
        records = Keep<UnlockDataHandler>(*save);
        // The inner Keep runs first, so the controller is stored before the hall that uses it and
        // is destroyed after it.
        hall = Keep<CafeHall>(Keep<CafeHallController>(*scene.Find<CafeHallControllerView>(), *records, *money, *save));
        zone = Keep<Zone>(Keep<ZoneController>(*scene.Find<ZoneControllerView>(), *records, *money));
        cafe = Keep<Cafe>();
        cafe->AddArea(*hall);
        cafe->AddArea(*zone);
    }

    void Close()
    {
        // Popped from the back because later objects were built on earlier ones and must go first;
        // clear() promises no such order.
        while (!_kept.empty())
            _kept.pop_back();
    }

    std::vector<Owned<Owner>> _kept;
};

} // namespace cafe
