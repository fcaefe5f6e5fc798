#pragma once

#include "Game/Core/ActorsController/Clients/CafeClient.h"
#include "Game/Core/ActorsController/Clients/IClientController.h"

namespace cafe
{

class IActorsController;
class ICafeHall;
class ILevelController;

/// Times are in seconds.
class ClientControllerSettings final : public Asset
{
public:
    void Describe(Fields& fields) override;

    /// The bounds of the wait between two arrivals.
    float MinTimeout = 5;
    float MaxTimeout = 10;
    /// From one VIP's arrival until the next is due.
    float VIPClientTimeout = 20;
    float VIPClientMaxTimeWaitOrder = 20;
    float VIPClientPercentAdditivePayment = 25;
    cafe::ClientOrderSettings ClientOrderSettings;
};

class ClientControllerView final : public View
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, SpawnPoint, settings); }

    /// Where clients appear, and where they go when they have paid.
    Ref<SceneObject> SpawnPoint;
    Ref<ClientControllerSettings> settings;
};

/// Sends a group or a VIP to a free table every few seconds, and owns the clients. Lives as long as the level.
class ClientController final : public virtual IClientController, public virtual IStartEntry, public Owner
{
public:
    ClientController(ClientControllerView& view, ClientControllerSettings& settings,
                     IActorsController& actorsController, ICafe& cafe, IMoneyService& moneyService,
                     ILevelController& levelController);

    void Start() override;
    const std::vector<Ref<ICafeClient>>& cafeClients() const override { return _createdClients; }

private:
    void TrySpawnClient();
    void SendTo(ICafeTable& table);
    int DrawGroupSize(const ICafeTable& table) const;
    void SpawnVip(ICafeTable& table);
    void Admit(Owned<CafeClient> client, ICafeTable& table);
    void StartTimerForVip();
    void DisposeAction(ICafeClient& client);
    void DisposeAll();

    Ref<ClientControllerView> _view;
    const ClientControllerSettings& _controllerSettings;
    IActorsController& _actorsController;
    ICafe& _cafe;
    IMoneyService& _moneyService;
    ILevelController& _levelController;
    Ref<ICafeHall> _cafeHall;
    std::vector<Owned<CafeClient>> _ownedClients;
    std::vector<Ref<ICafeClient>> _createdClients;
    bool _nextVIP = false;
};

} // namespace cafe
