/*
 * Makes the client nearest to the hero say a random line at regular intervals. A looping cooldown
 * calls ShowClientBubble, which draws a key, looks for a client in range and has it show the
 * translated text. Drawn keys leave a working list that is refilled only when empty, so the lines
 * run through before they repeat. The cafe's current name and colour are put into static text
 * parameters just before the translation.
 */
#include "Game/Core/Services/ClientReplicsService.h"

#include "Game/Common/Extensions/StringExtensions.h"
#include "Game/Core/ActorsController/Clients/IClientController.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/LevelSettings/LevelInformation.h"
#include "Game/Core/Localization/TextParameters.h"
#include "Game/Core/Services/CafeNamingService.h"

namespace cafe
{

namespace
{

// Clamps each channel and rounds it to a byte: (1, 0.5, 0) gives "FF8000", since 127.5 rounds up
// to 128. Alpha is ignored.
std::string ToHtmlRgb(Color color)
{
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace

ClientReplicsService::ClientReplicsService(IClientController& clientsController, ICooldownService& cooldownService,
                                           IMainHero& mainHero, ICafeNamingService& cafeNamingService,
                                           LevelInformation& levelInformation)
    : _clientController(clientsController), _mainHero(mainHero), _cafeNamingService(cafeNamingService),
      _localizationKeys(levelInformation.LocalizationKeys),
      _replicCooldown(Own<BaseCooldown>(REPLIC_COOL_DOWN, /*loop*/ true, /*global*/ false))
{
    _replicCooldown->OnComplete().Subscribe(*this, [this] { ShowClientBubble(); });
    cooldownService.AddCooldown(*_replicCooldown);
}

void ClientReplicsService::ShowClientBubble()
{
    // The line is used up even when nobody is there to say it.
    const std::string key = TakeKey();
    if (ICafeClient* client = NearestClient())
        ShowBubble(*client, key);
}

ICafeClient* ClientReplicsService::NearestClient() const
{
    const Vec3 hero = _mainHero.ActorView().ViewTransform().Position();
    ICafeClient* nearest = nullptr;
    // Starting from MIN_DISTANCE makes it the limit of the search: a client exactly that far away
    // is not chosen, and the result is null when nobody is nearer. Of two clients equally near,
    // the first in the list wins.
    float least = MIN_DISTANCE;
    for (const auto& client : _clientController.cafeClients())
    {
        const float distance = glm::distance(hero, client->ActorView().ViewTransform().Position());
        if (distance < least)
        {
            nearest = client.Get();
            least = distance;
        }
    }
    return nearest;
}

std::string ClientReplicsService::TakeKey()
{
    if (_notShowedKeysClients.empty())
        _notShowedKeysClients = _localizationKeys->ClientReplicsKeys();
    std::string key = StringExtensions::GetRandomElement(_notShowedKeysClients);
    // Removes a single entry, so a key listed twice can be drawn twice in a round.
    _notShowedKeysClients.erase(std::ranges::find(_notShowedKeysClients, key));
    return key;
}

void ClientReplicsService::ShowBubble(ICafeClient& client, std::string_view key)
{
    RegisterClientsReplicsParameters::Color = ToHtmlRgb(_cafeNamingService.CafeNameColorChanged().Value());
    RegisterClientsReplicsParameters::CafeName = _cafeNamingService.CafeNameChanged().Value();
    client.ShowBubble(std::make_shared<ReplicsContainer>(Translate(key)));
}

} // namespace cafe
