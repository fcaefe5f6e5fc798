/*
 * Declares an installer whose two references are filled through `Describe` and read in `Install`,
 * so neither may be empty by then.
 */
#pragma once

#include "Game/Core/SaveManager/SaveConfiguration.h"
#include "Game/Installers/AScriptableInstaller.h"
#include "Game/MobileAdvertisingKit/AdvertisementConfig.h"

namespace cafe
{

class MainServicesInstaller final : public AScriptableInstaller
{
public:
    void Describe(Fields& fields) override;
    void Install(ContainerBuilder& builder) override;

private:
    Ref<SaveConfiguration> _saveConfiguration;
    Ref<AdvertisementConfig> _advertisementConfig;
};

} // namespace cafe
