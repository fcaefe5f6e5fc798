#pragma once

#include "Engine/Engine.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace cafe
{

/// An asset that adds registrations to whichever scope lists it.
class AScriptableInstaller : public Asset
{
public:
    virtual void Install(ContainerBuilder& builder) = 0;
};

using InstallerList = std::vector<Ref<AScriptableInstaller>>;

inline void InstallAll(const InstallerList& installers, ContainerBuilder& builder)
{
    for (const Ref<AScriptableInstaller>& installer : installers)
        installer->Install(builder);
}

} // namespace cafe
