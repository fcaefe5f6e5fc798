#pragma once

#include "Engine/Ui/Pointer.h"
#include "Game/GeneralKit/Interactive/TouchHandler.h"

namespace cafe
{

/// A touch handler for one rectangle of the interface. Sliding off the rectangle ends the touch.
class TouchPanel final : public TouchHandler
{
public:
    void Describe(Fields& fields) override;

    const Ref<UiRect>& TargetPanel() const { return _targetPanel; }
    void SetTargetPanel(Ref<UiRect> panel) { _targetPanel = std::move(panel); }

    /// From pixels counted from the screen's upper left, to (0, 0) at the panel's upper left and (1, 1) opposite.
    Vec2 ScreenSpaceToRelative(Vec2 pos) const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void AddTriger(PointerEvents& trigger, PointerAction type, Handler<> callback);

    Ref<UiRect> _targetPanel;
};

} // namespace cafe
