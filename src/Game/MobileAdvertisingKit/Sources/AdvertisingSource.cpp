/*
 * Picks where adverts come from by the configured type, attaches that source to a scene object and
 * returns it. The caller still has to call `Initialize` on the result.
 */
#include "Game/MobileAdvertisingKit/Sources/AdvertisingSource.h"

#include "Engine/Scene/Templates.h"
#include "Game/MobileAdvertisingKit/Sources/AdvertisementDebug.h"
#include "Game/MobileAdvertisingKit/Sources/MediationSdkAdapter.h"

namespace cafe
{

Ref<IAdvertisingSource> AdvertisementSourceBuilder::Build(const AdvertisementConfig& config, bool youngMode,
                                                          SceneObject* root)
{
    if (!root)
    {
        root = &SceneObject::Create("AdvertisingSource");
        root->KeepAcrossScenes();
    }

    Ref<IAdvertisingSource> source;
    if (config.AdvertisingSourceType == AdvertisingSourceType::MediationSdk)
        source = root->Add<MediationSdkAdapter>();
    else
        source = Templates::Get("templates/advertising/AdvertisementDebug").Clone(root).Find<AdvertisementDebug>();

    // The mode is set before the source is started, so the SDK has its privacy flags when the
    // first adverts are loaded.
    if (source)
        source->SetYoungMode(youngMode);
    else
        Log::Error("Advertisement: AdvertisementDebug not found!");
    return source;
}

} // namespace cafe
