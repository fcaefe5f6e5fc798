/*
 * Runs two timers side by side: a loop that picks a table, waits a random time and sends clients
 * there, and a delay after which the next arrival is a VIP. Both kinds of client pass through
 * Admit, which sets them up and enters them in two lists, one that owns them and one that is shown
 * to others. DisposeAction takes a client out of both, and a change of level does so for those
 * that are left.
 */
#include "Game/Core/ActorsController/Clients/ClientController.h"

#include "Game/Core/ActorsController/ActorsController.h"
#include "Game/Core/ActorsController/Clients/CafeClientVIP.h"
#include "Game/Core/Cafe/Cafe.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"

namespace cafe
{

REGISTER_TYPE(ClientControllerSettings);
REGISTER_TYPE(ClientControllerView);

void ClientControllerSettings::Describe(Fields& fields)
{
    DESCRIBE(fields, MinTimeout, MaxTimeout, VIPClientTimeout, VIPClientMaxTimeWaitOrder,
             VIPClientPercentAdditivePayment, ClientOrderSettings);
}

ClientController::ClientController(ClientControllerView& view, ClientControllerSettings& settings,
                                   IActorsController& actorsController, ICafe& cafe, IMoneyService& moneyService,
                                   ILevelController& levelController)
    : _view(view), _controllerSettings(settings), _actorsController(actorsController), _cafe(cafe),
      _moneyService(moneyService), _levelController(levelController)
{
    GetLifetime().EndWith(view);
    NextLevelController::OnNextLevel.First().Subscribe(*this, [this] { DisposeAll(); });
}

void ClientController::Start()
{
    Log::Info("ClientController started");
    // Needed before the first spawn attempt, which asks the hall for a table.
    _cafeHall = _cafe.GetAreaResponsibilityCafe<ICafeHall>();
    TrySpawnClient();
    StartTimerForVip();
}

void ClientController::TrySpawnClient()
{
    // Nobody else books seats, so the table is still free when the wait is over.
    const Ref<ICafeTable> table = _cafeHall->TryGetFreeTable();
    Delay(Random::Float(_controllerSettings.MinTimeout, _controllerSettings.MaxTimeout))
        .Subscribe(*this, [this, table] {
            // With no free table this round sends nobody, and the search is repeated after the
            // wait.
            if (table)
                SendTo(*table);
            // Called last, so that the seats booked by SendTo are taken before the next table is
            // looked for.
            TrySpawnClient();
        });
}

void ClientController::SendTo(ICafeTable& table)
{
    _cafe.UpdateMenu();
    // An empty menu leaves _nextVIP as it was, so a VIP who is due comes in a later round.
    if (_cafe.Menu().ProductsData().empty())
        return;

    if (_nextVIP)
    {
        SpawnVip(table);
        StartTimerForVip();
        return;
    }
    for (int left = DrawGroupSize(table); left > 0; --left)
        Admit(_actorsController.RequestActor<ClientView, CafeClient>(), table);
}

int ClientController::DrawGroupSize(const ICafeTable& table) const
{
    if (_createdClients.empty())
        return 1;
    // No more guests than the table may order products, so that the menu does not run out on one of them.
    const float dishes = static_cast<float>(_cafe.Menu().ProductsData().size());
    const int products =
        static_cast<int>(_controllerSettings.ClientOrderSettings.MaxCountIdenticalProductsInOrder * dishes);
    // With a limit of 2 identical products, 3 dishes and 4 seats, products is 6, the seats cut it
    // to 4, and the draw gets the bounds 1 and 5. The inner max keeps a product count of 0 from
    // emptying the range.
    return Random::Int(1, std::min(std::max(products, 1), table.MaxNumberOfSeats()) + 1);
}

void ClientController::SpawnVip(ICafeTable& table)
{
    Owned<CafeClientVIP> vip = _actorsController.RequestActor<ClientViewVIP, CafeClientVIP>();
    // The wait and the tip are set before Admit, since Admit already starts the states.
    vip->SetWaitTime(_controllerSettings.VIPClientMaxTimeWaitOrder);
    vip->SetPercentAdditivePayment(_controllerSettings.VIPClientPercentAdditivePayment);
    Admit(std::move(vip), table);
}

void ClientController::Admit(Owned<CafeClient> client, ICafeTable& table)
{
    const auto dispose = [this](ICafeClient& gone) { DisposeAction(gone); };
    // RequestActor made the client under the actors controller; this ends it with the client
    // controller too.
    client->GetLifetime().EndWith(*this);
    client->Init(_cafe, table, dispose, _controllerSettings.ClientOrderSettings, _moneyService);
    client->SetStartPosition(_view->SpawnPoint->Position());
    // Comes after both the Init and the start position, because it enters the first state
    // immediately.
    client->InitStates();
    _createdClients.emplace_back(*client);
    _ownedClients.push_back(std::move(client));
}

void ClientController::StartTimerForVip()
{
    // Cleared at once, so that arrivals during the delay are ordinary guests.
    _nextVIP = false;
    // A beginner whose cafe is still empty by then is spared VIPs for good.
    Delay(_controllerSettings.VIPClientTimeout).Subscribe(*this, [this] {
        // If this comes out false nothing starts the delay again, as only Start and a VIP's
        // arrival do that.
        _nextVIP = !_createdClients.empty() || _levelController.CurrentLevel().Value() > 1;
    });
}

void ClientController::DisposeAction(ICafeClient& client)
{
    client.ActorView().ViewTransform().Destroy();
    std::erase(_createdClients, Ref(&client));
    // Ownership goes last, because the lines above still use the client.
    std::erase_if(_ownedClients, [&client](const auto& owned) { return owned.get() == &client; });
}

void ClientController::DisposeAll()
{
    // DisposeAction erases from this very list, so the loop takes the last entry until none is
    // left instead of iterating.
    while (!_createdClients.empty())
        DisposeAction(*_createdClients.back());
}

} // namespace cafe
