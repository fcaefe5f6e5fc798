#pragma once

#include "Engine/Ui/UiRect.h"

namespace cafe
{

class UiPainter;

/// Something that is drawn in its object's rectangle.
class Graphic : public UiComponent
{
public:
    void Describe(Fields& fields) override;

    virtual void Paint(UiPainter& painter, const Rect& area) = 0;
    /// The size that it would like to have, given a width that it may not exceed.
    virtual Vec2 Measure(float widthLimit) = 0;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Touches stop here rather than reach what is behind: for backdrops, dimmers and panels.
    bool BlocksTouches = false;

private:
    Color _color;
};

} // namespace cafe
