/*
 * Registers the client views and the VIP's patience dial with the engine, names the fields that
 * each one describes, and runs the dial.
 */
#include "Game/Core/ActorsController/Clients/ClientView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/Bubble/BubbleViews.h"
#include "Game/Core/Props/Money.h"

namespace cafe
{

REGISTER_TYPE(ClientView);
REGISTER_TYPE(ClientViewVIP);
REGISTER_TYPE(WaitOrderTimeCanvas);

void ClientView::Describe(Fields& fields)
{
    DESCRIBE(fields, meshAgent, Anim, BubbleView, MoneyContainer);
}

void ClientViewVIP::Describe(Fields& fields)
{
    ClientView::Describe(fields);
    DESCRIBE(fields, WaitTimeProgressView);
}

void WaitOrderTimeCanvas::Describe(Fields& fields)
{
    DESCRIBE(fields, TimeProgressImage);
}

void WaitOrderTimeCanvas::OnCreate()
{
    Hide();
    TimeProgressImage->FillAmount = 1;
}

// Only drains the dial; showing it is left to the caller through Show. The linear ease keeps the
// fill in step with the time left: half after 5 of 10 seconds.
void WaitOrderTimeCanvas::PlayWaitAnim(float duration)
{
    Tweens::Fill(*TimeProgressImage, 0, duration).SetEase(Ease::Linear);
}

} // namespace cafe
