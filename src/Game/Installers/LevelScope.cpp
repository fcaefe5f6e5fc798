/*
 * Wires up one level by registering its data, cafe areas, services, hero and controllers in a
 * container. Objects that the level context holds go in as existing components, other views are
 * registered from the scene, and most plain classes are registered under their interfaces. The
 * cafe and the actors controller are exceptions: they are created while the registrations are
 * still being made, and the cafe receives its areas in a callback once the container is built. The
 * level context must be set beforehand, since its members are dereferenced during registration.
 */
#include "Game/Installers/LevelScope.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Game/Core/ActorsController/ActorsController.h"
#include "Game/Core/ActorsController/Clients/ClientController.h"
#include "Game/Core/ActorsController/Hero/MainHero.h"
#include "Game/Core/ActorsController/Staff/StaffAIController.h"
#include "Game/Core/AppStates/AppStateService.h"
#include "Game/Core/Cafe/Cafe.h"
#include "Game/Core/Cafe/Delivery/Delivery.h"
#include "Game/Core/Cafe/Farm/Farm.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"
#include "Game/Core/Cafe/Zones/Zone.h"
#include "Game/Core/JoystickInput/CustomJoystick.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/LevelController/MainGameMode.h"
#include "Game/Core/LevelSettings/LevelInformation.h"
#include "Game/Core/MainCamera/MainCameraController.h"
#include "Game/Core/Props/TrashCan.h"
#include "Game/Core/RewardSystem/RewardController.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/CafeNamingService.h"
#include "Game/Core/Services/ClientReplicsService.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Services/IUiScreenService.h"
#include "Game/PriceLevelData.h"
#include "Game/SDK/InterstitialAdsController.h"

// The container can only resolve a constructor's parameter whose class is complete here: hence the services' includes.
namespace cafe
{

REGISTER_TYPE(LevelScope);

void LevelScope::Describe(Fields& fields)
{
    Scope::Describe(fields);
    DESCRIBE(fields, _levelContext);
}

Task<> LevelScope::StartAsync()
{
    // Start-up is not complete until the context's own loading task has finished.
    co_await _levelContext->PostLoad();
}

void LevelScope::Configure(ContainerBuilder& builder)
{
    builder.RegisterComponent(*_levelContext->LevelSettings);
    builder.RegisterComponent(*_levelContext);
    RegisterCafe(builder);
    RegisterServices(builder);
    RegisterHero(builder);
    RegisterControllers(builder);

    builder.RegisterEntryPoint<UnlockObjectHander>().As<IUnlockObjectHander>();
    builder.RegisterInScene<UnlockObjectHandleView>();
    // One registration under two interfaces, so it can be requested as either.
    builder.RegisterEntryPoint<TrashCan>().As<ITrashCan, IAcceptProducts>();
    builder.RegisterInScene<TrashCanView>();
}

// Each area has a model, a controller and a view from the scene. A new area also needs its own
// `AddArea` call in the callback below, or the cafe will not know of it.
void LevelScope::RegisterCafe(ContainerBuilder& builder) const
{
    builder.Register<Delivary>().As<IDelivery>();
    builder.Register<DeliveryController>().As<IDeliveryController>();
    builder.RegisterInScene<DeliveryView>();

    builder.Register<Kitchen>().As<IKitchen>();
    builder.Register<KitchenController>().As<IKitchenController>();
    builder.RegisterInScene<KitchenControllerView>();
    builder.RegisterComponent(*_levelContext->PriceConfig);

    builder.Register<Zone>().As<IZone>();
    builder.Register<ZoneController>().As<IZoneController>();
    builder.RegisterInScene<ZoneControllerView>();

    builder.Register<Farm>().As<IFarm>();
    builder.Register<FarmController>().As<IFarmController>();
    builder.RegisterInScene<FarmViewController>();

    builder.Register<CafeHall>().As<ICafeHall>();
    builder.Register<CafeHallController>().As<ICafeHallController>();
    builder.RegisterInScene<CafeHallControllerView>();

    // The callback below captures this object by reference and runs after this method has
    // returned, so the object must outlive the call; hence the builder keeps it.
    Cafe& cafe = builder.Keep<Cafe>();
    builder.RegisterInstance(cafe).As<ICafe>();
    // The areas can be resolved only from a finished container, so the cafe starts without them.
    // The calls also fix the order in which it receives them.
    builder.OnBuilt([&cafe](Resolver& resolver) {
        cafe.AddArea(resolver.Resolve<IKitchen>());
        cafe.AddArea(resolver.Resolve<ICafeHall>());
        cafe.AddArea(resolver.Resolve<IFarm>());
        cafe.AddArea(resolver.Resolve<IDelivery>());
        cafe.AddArea(resolver.Resolve<IZone>());
    });
}

void LevelScope::RegisterServices(ContainerBuilder& builder) const
{
    builder.Register<ViewFactory>();
    builder.RegisterEntryPoint<ClientReplicsService>().As<IClientReplicsService>();
    builder.Register<CafeNamingService>().As<ICafeNamingService>();
}

void LevelScope::RegisterHero(ContainerBuilder& builder) const
{
    // Created now rather than on request, because the hero's view prefab is read from it just
    // below.
    auto& actors = builder.Keep<ActorsController>(*_levelContext->ActorsData);
    builder.RegisterInstance(actors).As<IActorsController>();

    // The hero's view and the camera are registered as new copies of their prefabs, while most
    // other views already exist in the scene or the level context.
    builder.RegisterNewCopy(actors.ActorViewPfb<MainHeroView>()).Scoped();
    builder.Register<MainHero>().As<IMainHero>().Scoped();
    builder.RegisterNewCopy(*_levelContext->MainCameraPfb).Scoped();
    builder.RegisterEntryPoint<MainCameraController>().As<IMainCameraController>().Scoped();
    builder.RegisterEntryPoint<CustomJoystick>().As<IJoystick>();
    builder.RegisterInScene<JoystickView>();
}

// Each controller comes as a trio: an entry point, its view from the level context, and the
// settings that hang off that view. The view must therefore be set in the context, and its
// settings with it, before registration.
void LevelScope::RegisterControllers(ContainerBuilder& builder) const
{
    builder.RegisterEntryPoint<ClientController>().As<IClientController>();
    builder.RegisterComponent(*_levelContext->ClientControlView);
    builder.RegisterComponent(*_levelContext->ClientControlView->settings);

    builder.RegisterEntryPoint<StaffAIController>().As<IStaffAIController>();
    builder.RegisterComponent(*_levelContext->StaffAIControllerView);
    builder.RegisterComponent(*_levelContext->StaffAIControllerView->settings);

    builder.RegisterEntryPoint<RewardController>().As<IRewardController>();
    builder.RegisterComponent(*_levelContext->RewardControllerView);
    builder.RegisterComponent(*_levelContext->RewardControllerView->settings);
}

} // namespace cafe
