#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Tasks/Task.h"

namespace cafe
{

struct WebResponse
{
    /// No server answered. An answer with an error status is not one.
    bool connectionError = false;
    int status = 0;
};

/// The world outside the device. A host provides the real one.
class INetwork : public virtual Interface
{
public:
    virtual bool IsReachable() = 0;
    /// A GET request. It always ends, in a later frame, and holds no frame up.
    virtual Task<WebResponse> Get(std::string url) = 0;
    /// Hands a web address to the browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

/// The network of a run whose host provides none: nothing leaves the process, and tests and the driver say how it
/// behaves.
class SimulatedNetwork final : public INetwork, public Owner
{
public:
    static SimulatedNetwork& Instance();

    bool IsReachable() override { return Reachable; }
    Task<WebResponse> Get(std::string url) override;
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }

    bool Reachable = true;
    /// What every server answers.
    int Status = 200;
    std::vector<std::string> RequestedUrls;
    std::vector<std::string> OpenedUrls;
};

/// The run's network.
namespace Network
{

bool IsReachable();
Task<WebResponse> Get(std::string url);
void OpenUrl(const std::string& url);

} // namespace Network

} // namespace cafe
