/*
 * Passes orders on together with the current menu, and rebuilds that menu on request.
 */
#include "Game/Core/Cafe/Cafe.h"

namespace cafe
{

void Cafe::CreateOrder(ICafeTable& table, OrderPtr order)
{
    _orderController->AddOrder(table, std::move(order), _menu);
}

void Cafe::UpdateMenu()
{
    _menu.UpdateMenu(_areaResponsibilities);
}

} // namespace cafe
