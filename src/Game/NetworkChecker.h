#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Keeps a flag that says whether the internet can be reached. It outlasts the scene that it came in.
class NetworkChecker final : public Component
{
public:
    /// The one created last.
    static inline Ref<NetworkChecker> Instance;

    void Describe(Fields& fields) override { DESCRIBE(fields, _checkAddress); }

    /// Asks a server, where the poll only asks the device.
    void CheckConnection() { AskServer().Detach(); }

    bool IsConnected = false;
    bool IsProcessing = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> Iterator();
    Task<> AskServer();

    std::string _checkAddress;
};

} // namespace cafe
