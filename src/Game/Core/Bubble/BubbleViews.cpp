/*
 * Animates the bubbles and fills them with a spoken line or an order. Showing and hiding scale the
 * bubble between nothing and full size, and record which of the two was asked for last. A change
 * of order interrupts this: an open order flashes its rows at full size and then settles back to
 * the recorded state, while a closed one flashes a tick or a cross instead.
 */
#include "Game/Core/Bubble/BubbleViews.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Ui/Label.h"
#include "Game/Common/Extensions/SceneObjectExtensions.h"
#include "Game/Core/Cafe/Order.h"
#include "Game/UI/ProductOrderUI.h"

namespace cafe
{

namespace
{
constexpr float PopTime = 0.5f;
constexpr float FlashTime = 0.5f;
} // namespace

REGISTER_TYPE(ClientBubbleView);
REGISTER_TYPE(WantBubbleView);
REGISTER_TYPE(TrashCanBubbleView);

void ABaseBubbleView::Describe(Fields& fields)
{
    fields.Add("BubbleTrigger", _bubbleTrigger);
    DESCRIBE(fields, _bubble);
}

void ABaseBubbleView::OnStart()
{
    _bubble->SetLocalScale(Vec3(1));
}

void ABaseBubbleView::ShowBubble()
{
    _isShown = true;
    // Must come before the activation. Completing a hide that is still running switches the bubble
    // off, and the next line switches it on again.
    _animation.KillWithCompletion();
    _bubble->SetActive(true);
    if (_bubble->LocalScale() != Vec3(1))
        _animation = Tweens::Scale(*_bubble, 1.0f, PopTime);
}

void ABaseBubbleView::HideBubble()
{
    _isShown = false;
    _animation.KillWithCompletion();
    // The object stays active until it has shrunk, or the animation would not be seen. A bubble
    // already at nothing starts no tween.
    if (_bubble->LocalScale() != Vec3(0))
        _animation = Tweens::Scale(*_bubble, 0.0f, PopTime).OnComplete(*this, [this] { _bubble->SetActive(false); });
}

void ABaseBubbleView::ShowAtOnce()
{
    // Killed without completion, so that an interrupted hide does not run its callback and switch
    // the bubble off.
    _animation.Kill();
    _bubble->SetLocalScale(Vec3(1));
    _bubble->SetActive(true);
}

void ABaseBubbleView::Settle()
{
    // A hide that came meanwhile is still shrinking it, and puts it away at the end.
    if (_isShown || _animation.IsActive())
        return;
    _bubble->SetLocalScale(Vec3(0));
    _bubble->SetActive(false);
}

void ClientBubbleView::Describe(Fields& fields)
{
    ABaseBubbleView::Describe(fields);
    DESCRIBE(fields, _bubbleText, _bubbleShowDuration);
}

void ClientBubbleView::ShowBubble()
{
    ABaseBubbleView::ShowBubble();
    Delay(_bubbleShowDuration).Subscribe(*this, [this] { HideBubble(); });
}

void ClientBubbleView::UpdateData(const IBubbleData& bubbleData)
{
    if (const auto* line = dynamic_cast<const ReplicsContainer*>(&bubbleData))
        _bubbleText->SetText(line->Replica());
}

void WantBubbleView::Describe(Fields& fields)
{
    ABaseBubbleView::Describe(fields);
    DESCRIBE(fields, _content, _complete, _cancel, _prefabUIInfo, _productDatabase);
}

void WantBubbleView::HideBubble()
{
    ABaseBubbleView::HideBubble();
    _complete->SetActive(false);
    _cancel->SetActive(false);
}

void WantBubbleView::UpdateData(const IBubbleData& bubbleData)
{
    const auto* order = dynamic_cast<const IOrder*>(&bubbleData);
    if (!order)
        return;

    if (order->IsOpen())
    {
        _complete->SetActive(false);
        BuildRows(*order);
        FlashRows().Detach();
    }
    else
    {
        // The rows vanish at once, without shrinking, to leave only the tick or cross.
        _bubble->SetActive(false);
        Flash(order->IsCompleted() ? _complete : _cancel).Detach();
    }
}

// Makes one row for each distinct product name, with its count. For coffee, cake and coffee, the
// first coffee gives a row with 2, the cake one with 1, and the second coffee is skipped. A name
// that the database does not know gets no row.
void WantBubbleView::BuildRows(const IOrder& order)
{
    DestroyChildren(*_content);

    ProductDataList listed;
    for (const auto& product : order.ProductsData())
    {
        const std::string& name = product->ProductName();
        if (CountNamed(listed, name) > 0)
            continue;
        listed.push_back(product);
        if (const IProductData* data = _productDatabase->GetProductData(name))
            Clone(*_prefabUIInfo, _content.Get()).Build(CountNamed(order.ProductsData(), name), *data->ProductSprite());
    }
}

// If the hero walks in during the wait, ShowBubble finds the scale already at 1 and starts no
// tween, and Settle then leaves the bubble up.
Task<> WantBubbleView::FlashRows()
{
    ShowAtOnce();
    co_await Delay(FlashTime);
    Settle();
}

// The reference is taken by value, so the coroutine keeps its own copy across the wait.
Task<> WantBubbleView::Flash(Ref<SceneObject> object)
{
    object->SetActive(true);
    co_await Delay(FlashTime);
    object->SetActive(false);
}

} // namespace cafe
