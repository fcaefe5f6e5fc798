#pragma once

#include "Engine/Graphics/SpriteBatch.h"

namespace cafe
{

class Canvas;
class Control;
class DrawList;
struct UiNode;

/// What a graphic draws with: a batch that is set to its object's space, and the look that it inherits.
class UiPainter
{
public:
    static void Paint(Canvas& canvas, DrawList& list);

    SpriteBatch& Batch() const { return _batch; }
    Color Tinted(Color color) const { return color * _tint; }
    /// The control on the same object, if any.
    const Control* GetControl() const { return _control; }

private:
    explicit UiPainter(SpriteBatch& batch) : _batch(batch) {}

    /// `bend` follows the objects' own poses: a press, or a turn to the camera, moves nothing in the scene.
    void PaintTree(const UiNode& node, Mat4 bend, Color tint);

    SpriteBatch& _batch;
    Color _tint;
    const Control* _control = nullptr;
};

} // namespace cafe
