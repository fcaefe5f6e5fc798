#pragma once

#include "Engine/Core/LiveList.h"
#include "Engine/Ui/Canvas.h"

namespace cafe
{

class DrawList;

/// One visible object of a canvas, with what it inherits from those above it.
struct UiNode
{
    SceneObject* object = nullptr;
    /// In the object's space.
    Rect area;
    /// In pixels; nothing in the world is clipped.
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksTouches = true;

    /// The part of the screen in which it shows.
    Rect VisibleArea() const;
};

/// The running canvases: it keeps them laid out, walks them and has them drawn. The interface's own.
class Canvases final : public Owner
{
public:
    using Visit = std::function<void(const UiNode&)>;

    static Canvases& Get();

    Canvases();

    void Add(Lifetime& lifetime, Canvas& canvas);

    /// Every visible object of the screen's canvases, in drawing order. `visit` must not change the tree.
    void WalkScreen(const Visit& visit);
    void WalkWorld(const Visit& visit);

    /// Lays the canvas out. Nothing if it is faded away.
    static std::optional<UiNode> RootNode(Canvas& canvas);
    /// Nothing for a child that is inactive, faded away or a canvas of its own.
    static std::optional<UiNode> ChildNode(const UiNode& parent, SceneObject& child);

private:
    static std::optional<UiNode> WithOwnGroup(UiNode node);
    static void Walk(const std::optional<UiNode>& node, const Visit& visit);
    void Draw(DrawList& list);

    LiveList<Canvas> _onScreen;
    LiveList<Canvas> _inWorld;
};

} // namespace cafe
