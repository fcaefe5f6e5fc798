#pragma once

#include "Game/MobileAdvertisingKit/AdvertisementConfig.h"
#include "Game/MobileAdvertisingKit/IAdvertisementService.h"

namespace cafe
{

/// Where adverts come from.
class IAdvertisingSource : public virtual IAdvertDisplay
{
public:
    virtual void Initialize() = 0;
    /// Either may be called before `Initialize`.
    virtual void EnableYoungMode() = 0;
    virtual void DisableYoungMode() = 0;

    void SetYoungMode(bool young) { young ? EnableYoungMode() : DisableYoungMode(); }
};

class AdvertisementSourceBuilder
{
public:
    /// Makes the source that the configuration asks for, on or under `root`; without a root it lasts for the run.
    /// Empty, with an error in the log, when the debug template is broken.
    static Ref<IAdvertisingSource> Build(const AdvertisementConfig& config, bool youngMode,
                                         SceneObject* root = nullptr);
};

} // namespace cafe
