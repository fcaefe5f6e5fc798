#pragma once

#include "Engine/Services/Network.h"

namespace cafe
{

/// The device's real connection and its browser.
class SystemNetwork final : public INetwork, public Owner
{
public:
    /// Whether any interface but the loopback one is up and has an address.
    bool IsReachable() override;
    Task<WebResponse> Get(std::string url) override;
    void OpenUrl(const std::string& url) override;
};

} // namespace cafe
