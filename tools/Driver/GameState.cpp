/*
 * Adds a snapshot of the running game to the driver's state answer: screen, level, money, staff,
 * joystick, guests and hero. ReportGame looks its services up afresh at each call, since they come
 * and go with the level, and only reads from them. It is registered as a state reporter, so
 * Driver::State calls it.
 */
#include "Driver/Driver.h"
#include "Driver/Running.h"

#include "Game/Core/ActorsController/Clients/CafeClient.h"
#include "Game/Core/ActorsController/Clients/IClientController.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/ActorsController/Staff/IStaffAIController.h"
#include "Game/Core/JoystickInput/IJoystick.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Services/IUiScreenService.h"

namespace cafe
{
namespace
{

Json DescribeHero(const MainHeroView& hero)
{
    // One name for each product carried, so two of a kind appear twice; an empty tray gives an
    // empty array.
    Json::Array tray;
    for (const ProductPtr& product : hero.TrayView->_tray->Products())
        tray.emplace_back(product->ProductName());
    const Vec3 position = hero.Object().Position();
    return Json::Object{{"position", Json::Array{position.x, position.y, position.z}}, {"tray", tray}};
}

Json DescribeClients(const IClientController& controller)
{
    Json::Array clients;
    for (const auto& one : controller.cafeClients())
    {
        // The interface does not offer the view and the state, so this relies on each guest being
        // a CafeClient that has both.
        const CafeClient& client = *one.As<CafeClient>();
        const Vec3 position = client.clientView->Object().Position();
        // The state is told by its class name, so renaming a state class changes the answer.
        clients.emplace_back(Json::Object{{"state", OwnerOf(*client.CurrentState()).ClassName()},
                                          {"position", Json::Array{position.x, position.y, position.z}}});
    }
    return clients;
}

/// What the game does not have at the moment is null.
void ReportGame(Json& state)
{
    const auto* screens = Running::Find<IUiScreenService>();
    const auto* levels = Running::Find<ILevelController>();
    const auto* money = Running::Find<IMoneyService>();
    const auto* joystick = Running::Find<IJoystick>();
    const auto* hero = Running::Find<IMainHero>();
    const auto* clients = Running::Find<IClientController>();
    const auto* staff = Running::Find<IStaffAIController>();

    state["screen"] = screens && screens->CurrentScreen() ? OwnerOf(*screens->CurrentScreen()).ClassName() : Json();
    state["level"] = levels ? levels->CurrentLevel().Value() : Json();
    state["money"] = money ? money->CurrentMoney().Value() : Json();
    // Unlike the fields around them, these two are never null: without their service they read 0
    // and false.
    state["staff"] = staff ? staff->UnitCount() : 0;
    state["joystickActive"] = joystick && joystick->IsActive();
    state["clients"] = clients ? DescribeClients(*clients) : Json();
    state["hero"] = hero ? DescribeHero(hero->GetMainHeroView()) : Json();
}

} // namespace

REGISTER_STATE(ReportGame);

} // namespace cafe
