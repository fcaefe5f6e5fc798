#pragma once

#include "Game/Core/Services/CooldownService.h"

namespace cafe
{

class ICafeClient;
class ICafeNamingService;
class IClientController;
class IMainHero;
class LevelInformation;
class LocalizationKeysSO;

class IClientReplicsService : public virtual Interface
{
};

/// Now and then lets the client nearest to the hero say a line. No line comes twice before all have had their turn.
class ClientReplicsService final : public virtual IClientReplicsService, public virtual IStartEntry, public Owner
{
public:
    /// Only a client nearer to the hero than this speaks.
    static constexpr float MIN_DISTANCE = 7;
    static constexpr float REPLIC_COOL_DOWN = 10;

    ClientReplicsService(IClientController& clientsController, ICooldownService& cooldownService, IMainHero& mainHero,
                         ICafeNamingService& cafeNamingService, LevelInformation& levelInformation);

    void Start() override { Log::Info("ClientReplicsService started"); }

private:
    void ShowClientBubble();
    ICafeClient* NearestClient() const;
    std::string TakeKey();
    void ShowBubble(ICafeClient& client, std::string_view key);

    IClientController& _clientController;
    IMainHero& _mainHero;
    ICafeNamingService& _cafeNamingService;
    Ref<LocalizationKeysSO> _localizationKeys;
    Owned<BaseCooldown> _replicCooldown;
    std::vector<std::string> _notShowedKeysClients;
};

} // namespace cafe
