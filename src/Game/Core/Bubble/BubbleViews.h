#pragma once

#include "Game/Common/View.h"
#include "Game/Core/Bubble/BubbleData.h"

namespace cafe
{

class Collider;
class IOrder;
class ProductDatabase;
class ProductOrderUI;
class Label;

class IBubbleView : public virtual IView
{
public:
    /// The zone in which the hero sees the bubble. Null for one that shows only when it is told to.
    virtual Collider* BubbleTrigger() const = 0;
    virtual void ShowBubble() = 0;
    virtual void HideBubble() = 0;
    /// A payload of another kind than the view's is ignored.
    virtual void UpdateData(const IBubbleData& bubbleData) = 0;
};

/// Grows `_bubble` out of nothing and shrinks it away again.
class ABaseBubbleView : public View, public virtual IBubbleView
{
public:
    void Describe(Fields& fields) override;

    Collider* BubbleTrigger() const override { return _bubbleTrigger.Get(); }
    void ShowBubble() override;
    void HideBubble() override;

protected:
    void OnStart() override;
    /// Puts it up at full size for a moment, without growing, whatever it was doing.
    void ShowAtOnce();
    /// Ends such a moment: back to what the last show or hide asked for. Hidden, it is left at nothing, so that the
    /// next show grows it again.
    void Settle();

    Ref<SceneObject> _bubble;

private:
    Ref<Collider> _bubbleTrigger;
    Tween _animation;
    bool _isShown = false;
};

/// A spoken line, which goes away by itself.
class ClientBubbleView final : public ABaseBubbleView
{
public:
    void Describe(Fields& fields) override;

    void ShowBubble() override;
    void UpdateData(const IBubbleData& bubbleData) override;

private:
    Ref<Label> _bubbleText;
    float _bubbleShowDuration = 5;
};

/// A table's order. Each change flashes up: the products still wanted, a tick or a cross.
class WantBubbleView final : public ABaseBubbleView
{
public:
    void Describe(Fields& fields) override;

    void HideBubble() override;
    void UpdateData(const IBubbleData& bubbleData) override;

private:
    void BuildRows(const IOrder& order);
    Task<> FlashRows();
    Task<> Flash(Ref<SceneObject> object);

    Ref<SceneObject> _content;
    Ref<SceneObject> _complete;
    Ref<SceneObject> _cancel;
    Ref<ProductOrderUI> _prefabUIInfo;
    Ref<ProductDatabase> _productDatabase;
};

class TrashCanBubbleView final : public ABaseBubbleView
{
public:
    void UpdateData(const IBubbleData&) override {}
};

} // namespace cafe
