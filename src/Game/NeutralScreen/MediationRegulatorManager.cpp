#include "Game/MobileAdvertisingKit/IAdvertisementService.h"
#include "Game/NeutralScreen/NeutralScreenManager.h"

namespace cafe
{

/// Starts the advertisement service as soon as the player's age is known, and then goes.
class MediationRegulatorManager final : public Component
{
public:
    void Inject(Resolver& resolver) override { resolver.Fill(_advertisementService); }

private:
    void OnCreate() override
    {
        Object().KeepAcrossScenes();
        if (const auto age = NeutralScreenManager::TryGetUserAge())
            StartAdverts(*age);
        else
            NeutralScreenManager::OnApplyUserAge.First().Subscribe(*this, [this](int age) { StartAdverts(age); });
    }

    void StartAdverts(int age)
    {
        _advertisementService->InitializeAsync(age).Detach();
        Object().Destroy();
    }

    Ref<IAdvertisementService> _advertisementService;
};

REGISTER_TYPE(MediationRegulatorManager);

} // namespace cafe
