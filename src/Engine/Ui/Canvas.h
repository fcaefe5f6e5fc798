#pragma once

#include "Engine/Ui/UiRect.h"

namespace cafe
{

enum class CanvasSpace
{
    Screen, ///< Covers the screen, scaled so that the whole of its reference size fits.
    Pixels, ///< Covers the screen, one unit to a pixel.
    World   ///< Stands in the scene, sized by its `UiRect` and its object's scale. It takes no touches.
};

/// The root of a tree of interface objects, drawn parents first. On a screen canvas an object's world position is its
/// screen position in pixels. A canvas inside another is laid out, faded and sorted on its own.
/// A screen canvas sets its own object's pose: animate a child instead.
class Canvas final : public UiComponent
{
public:
    void Describe(Fields& fields) override;

    bool IsOnScreen() const { return Space != CanvasSpace::World; }
    /// Pixels to a unit.
    float ScaleFactor() const;

    CanvasSpace Space = CanvasSpace::Screen;
    /// Higher ones are drawn later and touched first; among equals, the one enabled last.
    int SortingOrder = 0;
    Vec2 ReferenceSize{1080, 1920};
    /// What has to fit when the screen is wider than high; by default the reference size.
    std::optional<Vec2> LandscapeSize;
    /// In the world: drawn parallel to the screen, however the object is turned.
    bool FacesCamera = true;
    /// In the world: drawn over the scene rather than hidden by what stands before it.
    bool OnTop = true;

protected:
    void OnEnable() override;

private:
    friend class Arranger;

    bool _stale = true;
    /// Objects have come or gone: it is laid out in this frame, whether or not anybody asks.
    bool _due = true;
};

/// Fades or switches off everything on and below its object. What is faded to nothing takes no touches.
class CanvasGroup final : public UiComponent
{
public:
    void Describe(Fields& fields) override;

    float Alpha = 1;
    /// When false its controls do not answer, but still cover what is behind them.
    bool Interactable = true;
    /// When false touches pass through.
    bool BlocksTouches = true;
};

/// Cuts off what its children draw, and where they can be touched, at its rectangle.
class ClipArea final : public UiComponent
{
};

} // namespace cafe
