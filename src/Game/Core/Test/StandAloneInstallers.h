#pragma once

#include "Game/Installers/AScriptableInstaller.h"

namespace cafe
{

// These do for a scene that is opened by itself what the start-up and the application states do in the game.

class StandAloneScreenInstaller final : public AScriptableInstaller
{
public:
    void Install(ContainerBuilder& builder) override;
};

class StandAloneGameInstaller final : public AScriptableInstaller
{
public:
    void Install(ContainerBuilder& builder) override;
};

} // namespace cafe
