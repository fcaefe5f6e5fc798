#include "Engine/Ui/Canvas.h"

#include "Engine/Core/Engine.h"
#include "Engine/Ui/Arranger.h"
#include "Engine/Ui/Canvases.h"

namespace cafe
{

REGISTER_TYPE(Canvas);
REGISTER_TYPE(CanvasGroup);
REGISTER_TYPE(ClipArea);

void Canvas::Describe(Fields& fields)
{
    DESCRIBE(fields, Space, SortingOrder, ReferenceSize, LandscapeSize, FacesCamera, OnTop);
}

float Canvas::ScaleFactor() const
{
    if (Space != CanvasSpace::Screen)
        return 1;
    const Vec2 screen = glm::max(Engine::Current().ScreenSize.Value(), 1);
    const Vec2 factors = screen / (screen.x > screen.y ? LandscapeSize.value_or(ReferenceSize) : ReferenceSize);
    return std::min(factors.x, factors.y);
}

void Canvas::OnEnable()
{
    Canvases::Get().Add(WhileEnabled(), *this);
    _stale = _due = true;
    // At once, so that a child can be put at a screen position before the first frame.
    Arranger::ArrangeIfDue(*this);
}

void CanvasGroup::Describe(Fields& fields)
{
    DESCRIBE(fields, Alpha, Interactable, BlocksTouches);
}

} // namespace cafe
