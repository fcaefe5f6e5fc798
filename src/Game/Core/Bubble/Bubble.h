#pragma once

#include "Game/Core/Bubble/BubbleViews.h"
#include "Game/Core/Triggers/ZoneWatch.h"

namespace cafe
{

/// A sign that pops up over a client, a table, a machine or the trash can, which owns it.
class IBubble : public virtual Interface
{
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual const BubbleDataPtr& BubbleData() const = 0;
    virtual void UpdateData(BubbleDataPtr bubbleData) = 0;
};

/// Starts hidden.
class Bubble : public virtual IBubble, public Owner
{
public:
    explicit Bubble(IBubbleView& bubbleView);

    void Show() override;
    void Hide() override;
    const BubbleDataPtr& BubbleData() const override { return _bubbleData; }
    void UpdateData(BubbleDataPtr bubbleData) override;
    /// Always empty: a bubble keeps only its last payload.
    std::span<const BubbleDataPtr> BubbleDataCollection() const { return {}; }

private:
    Ref<IBubbleView> _bubbleView;
    BubbleDataPtr _bubbleData;
};

/// Shows while the hero is in the view's trigger, if it has one.
class TriggeredBubble : public Bubble
{
public:
    explicit TriggeredBubble(IBubbleView& bubbleView);

private:
    Owned<AZoneWatch> _hero;
};

/// Shows only an order that is still open.
class OrderBubble final : public TriggeredBubble
{
public:
    using TriggeredBubble::TriggeredBubble;

    void Show() override;
};

} // namespace cafe
