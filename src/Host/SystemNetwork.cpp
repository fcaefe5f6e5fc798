/*
 * Tells whether the machine has a network link, fetches web addresses without blocking, and opens
 * links for the user. Get runs as a coroutine that pushes its Transfer along once a frame and
 * reports only the status, since the body is thrown away. The reachability check looks at local
 * interfaces and sends nothing.
 */
#include "Host/SystemNetwork.h"

#include "Engine/Engine.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace cafe
{
namespace
{

// A long because libcurl reads this option as one from its variable arguments. It limits the whole
// transfer, so Get always comes to an end.
constexpr long TimeoutSeconds = 10;

/// A GET request that gets on a little whenever it is asked whether it is done.
class Transfer
{
public:
    explicit Transfer(const std::string& url)
    {
        // Has to report every byte as taken: libcurl ends the transfer with an error on any
        // smaller count.
        curl_write_callback discard = [](char*, std::size_t size, std::size_t count, void*) { return size * count; };
        curl_easy_setopt(_request, CURLOPT_URL, url.c_str());
        // Any other scheme fails at once and ends up with status zero.
        curl_easy_setopt(_request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_request, CURLOPT_WRITEFUNCTION, discard);
        curl_easy_setopt(_request, CURLOPT_TIMEOUT, TimeoutSeconds);
        // Giving up must not wait for a name lookup that hangs.
        curl_easy_setopt(_request, CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(_pump, _request);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        // The request has to leave the multi handle before either of them is cleaned up.
        curl_multi_remove_handle(_pump, _request);
        curl_easy_cleanup(_request);
        curl_multi_cleanup(_pump);
    }

    bool IsDone()
    {
        int running = 0;
        // Does what is possible now and returns without waiting. An error of the multi handle
        // counts as done, or the caller would wait forever.
        return curl_multi_perform(_pump, &running) != CURLM_OK || running == 0;
    }

    /// Zero when no server answered.
    int Status() const
    {
        long status = 0;
        curl_easy_getinfo(_request, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

private:
    CURL* _request = curl_easy_init();
    CURLM* _pump = curl_multi_init();
};

bool LeadsOutside(const ifaddrs& link)
{
    // An interface is listed once for each address, and the address may be null or of another
    // family, such as a hardware address.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

} // namespace

bool SystemNetwork::IsReachable()
{
    ifaddrs* links = nullptr;
    // When the interfaces cannot be listed, the network counts as unreachable.
    if (getifaddrs(&links) != 0)
        return false;
    // The loop below returns early, and the list has to be freed on that way out as well.
    const Finally release([links] { freeifaddrs(links); });
    for (const ifaddrs* link = links; link; link = link->ifa_next)
    {
        if (LeadsOutside(*link))
            return true;
    }
    return false;
}

// The address is taken by value because the coroutine outlives the call. The transfer lives in the
// coroutine too, so destroying that early drops the request.
Task<WebResponse> SystemNetwork::Get(std::string url)
{
    Transfer transfer(url);
    // The request starts with the first IsDone, one frame after the call, so even an immediate
    // failure arrives later.
    do
        co_await NextFrame();
    while (!transfer.IsDone());
    // Any answer counts as a connection: a 404 gives status 404 and no connection error.
    co_return WebResponse{.connectionError = transfer.Status() == 0, .status = transfer.Status()};
}

void SystemNetwork::OpenUrl(const std::string& url)
{
    // A failure is only logged; the caller does not learn of it.
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

} // namespace cafe
