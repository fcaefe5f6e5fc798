#pragma once

#include "Engine/Ui/Canvas.h"

namespace cafe
{

class LayoutGroup;

/// Works out the rectangles of a canvas. Nothing is laid out until something is drawn, touched or asked for its size.
class Arranger
{
public:
    /// The object's rectangle in its own space, up to date.
    static Rect AreaOf(SceneObject& object);
    /// Lays out the active objects, whether or not a change was noticed: reordering children tells nobody.
    static void Arrange(Canvas& canvas);
    static void ArrangeIfDue(Canvas& canvas);
    static void Invalidate(const SceneObject& object, bool due);

    /// The rectangle that a child was last given, when its parent's is known.
    static Rect LaidOutArea(const SceneObject& object, const Rect& parentArea);

private:
    class Slots;

    /// `wanted` is laid out even if it is inactive.
    explicit Arranger(const SceneObject* wanted) : _wanted(wanted) {}

    void ArrangeRoot(SceneObject& root) const;
    void ArrangeChildren(const SceneObject& object, const Rect& area) const;
    void ArrangeByAnchors(UiRect& rect, const Rect& parentArea) const;
    void Settle(UiRect& rect, Vec2 origin, Vec2 size) const;

    static Rect CoverScreen(Canvas& canvas);
    static bool IsInLayout(const UiRect& rect);
    /// `size`, with the axes that a content fitter decides replaced.
    static Vec2 Fitted(const UiRect& rect, Vec2 size, bool keepWidth = false);
    static Vec2 ContentSize(const SceneObject& object, float width);

    const SceneObject* _wanted;
};

/// The object's component of that class, unless it is switched off.
template <class T> T* FindEnabled(const SceneObject& object)
{
    T* found = object.Find<T>();
    return found && found->IsEnabled() ? found : nullptr;
}

} // namespace cafe
