/*
 * Keeps a bubble's last payload and passes showing, hiding and new data on to its view. When the
 * view has a trigger, the hero's entering and leaving call Show and Hide.
 */
#include "Game/Core/Bubble/Bubble.h"

#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/Cafe/Order.h"

namespace cafe
{

Bubble::Bubble(IBubbleView& bubbleView) : _bubbleView(bubbleView)
{
    bubbleView.HideBubble();
}

void Bubble::Show()
{
    _bubbleView->ShowBubble();
}

void Bubble::Hide()
{
    _bubbleView->HideBubble();
}

void Bubble::UpdateData(BubbleDataPtr bubbleData)
{
    _bubbleData = std::move(bubbleData);
    // A null payload is stored, but the view is not told and keeps its last content.
    if (_bubbleData)
        _bubbleView->UpdateData(*_bubbleData);
}

TriggeredBubble::TriggeredBubble(IBubbleView& bubbleView) : Bubble(bubbleView)
{
    Collider* trigger = bubbleView.BubbleTrigger();
    if (!trigger)
        return;

    _hero = Own<ZoneWatch<MainHeroView>>(*trigger);
    _hero->GetLifetime().EndWith(OwnerOf(bubbleView));
    // Show is virtual, so an order bubble still applies its own check here.
    _hero->OnEntered.Subscribe(*this, [this] { Show(); });
    _hero->OnLeft.Subscribe(*this, [this] { Hide(); });
}

void OrderBubble::Show()
{
    const auto* order = dynamic_cast<const IOrder*>(BubbleData().get());
    if (order && order->IsOpen())
        TriggeredBubble::Show();
}

} // namespace cafe
