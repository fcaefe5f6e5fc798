/*
 * Refreshes `IsConnected` from two sides, a poll every second and a request made on demand;
 * whichever finishes last sets the flag.
 */
#include "Game/NetworkChecker.h"

#include "Engine/Services/Network.h"

namespace cafe
{

REGISTER_TYPE(NetworkChecker);

namespace
{
constexpr float PollInterval = 1;
}

void NetworkChecker::OnCreate()
{
    Instance = *this;
    Object().KeepAcrossScenes();
    Iterator().Detach();
}

void NetworkChecker::OnDestroy()
{
    // A checker created later may have taken over `Instance`, and its reference must survive this
    // one.
    if (Instance.Get() == this)
        Instance = nullptr;
}

Task<> NetworkChecker::Iterator()
{
    while (true)
    {
        co_await Delay(PollInterval);
        IsConnected = Network::IsReachable();
    }
}

Task<> NetworkChecker::AskServer()
{
    IsProcessing = true;
    const WebResponse response = co_await Network::Get(_checkAddress);
    IsProcessing = false;
    IsConnected = !response.connectionError;
}

} // namespace cafe
