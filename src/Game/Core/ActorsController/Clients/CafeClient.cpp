/*
 * Sets up a guest in steps that build on each other: the view, then the cafe, table and order
 * settings, then the position, and last the states, as the first of them is entered at once.
 */
#include "Game/Core/ActorsController/Clients/CafeClient.h"

#include "Game/Core/ActorsController/Clients/ClientStates.h"
#include "Game/Core/Cafe/Cafe.h"
#include "Game/Core/Cafe/Hall/CafeTable.h"
#include "Game/Core/Services/IMoneyService.h"

namespace cafe
{

void CafeClient::Init(IActorView& view)
{
    ABaseActor::Init(view);
    clientView = dynamic_cast<ClientView&>(view);
    // The client's lifetime ends when its view is destroyed.
    GetLifetime().EndWith(*clientView);
    _bubble = Own<TriggeredBubble>(*clientView->BubbleView);
}

void CafeClient::Init(ICafe& cafe, ICafeTable& table, DisposeAction disposeAction,
                      const ClientOrderSettings& orderSettings, IMoneyService& moneyService)
{
    CurrentCafe = cafe;
    CurrentTable = table;
    _tableSeatPoint = table.BookSeat(*this);
    _disposeAction = std::move(disposeAction);
    OrderSettings = orderSettings;
    MoneyService = moneyService;
}

void CafeClient::SetStartPosition(Vec3 position)
{
    ABaseActor::SetStartPosition(position);
    clientView->meshAgent->Warp(position);
    SpawnPosition = position;
}

void CafeClient::InitStates()
{
    CreateStates<MoveToCafeState, MakeOrderState, WaitOrderState, EatingState, MoveToPointOfPaymentState,
                 MoveFromCafeState>(*this);
    // Works only after CreateStates, because a change to a state that is not in the list does
    // nothing.
    TryChangeState<MoveToCafeState>();
}

void CafeClient::Dispose()
{
    // The client controller's callback gives up ownership of this client, so no member is used
    // after the call.
    if (_disposeAction)
        _disposeAction(*this);
}

void CafeClient::ShowBubble(BubbleDataPtr data)
{
    _bubble->UpdateData(std::move(data));
    _bubble->Show();
}

} // namespace cafe
