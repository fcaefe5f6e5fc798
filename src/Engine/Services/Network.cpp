/*
 * Passes each call to the host's network if the engine finds one, and to the simulated one
 * otherwise, choosing anew every time.
 */
#include "Engine/Services/Network.h"

#include "Engine/Engine.h"

namespace cafe
{
namespace
{

INetwork& CurrentNetwork()
{
    INetwork* provided = Engine::Find<INetwork>();
    return provided ? *provided : SimulatedNetwork::Instance();
}

} // namespace

SimulatedNetwork& SimulatedNetwork::Instance()
{
    return Engine::System<SimulatedNetwork>();
}

Task<WebResponse> SimulatedNetwork::Get(std::string url)
{
    RequestedUrls.push_back(std::move(url));
    co_await NextFrame();
    // Read after the wait, so a change to `Reachable` or `Status` during that frame still decides
    // the answer.
    co_return Reachable ? WebResponse{.status = Status} : WebResponse{.connectionError = true};
}

bool Network::IsReachable()
{
    return CurrentNetwork().IsReachable();
}

Task<WebResponse> Network::Get(std::string url)
{
    return CurrentNetwork().Get(std::move(url));
}

void Network::OpenUrl(const std::string& url)
{
    CurrentNetwork().OpenUrl(url);
}

} // namespace cafe
