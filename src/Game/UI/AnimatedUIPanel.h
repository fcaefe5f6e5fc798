#pragma once

#include "Game/UI/CanvasOrder.h"
#include "Game/UI/UIAnimations.h"

namespace cafe
{

/// Shows and hides the content of a screen or popup. A new call first completes the animation that is running.
class AnimatedUIPanel : public Component
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _targetCanvas, _panel, _canvasSettings, _animation); }

    /// Hides the content until the first `Show`.
    void Initialize();
    virtual Task<> Show(bool skipAnimation);
    virtual Task<> Hide(bool skipAnimation);

    const Event<>& OnShowStart() const { return _onShowStart; }
    const Event<>& OnShowEnd() const { return _onShowEnd; }
    const Event<>& OnHideStart() const { return _onHideStart; }
    const Event<>& OnHideEnd() const { return _onHideEnd; }

private:
    void OnDestroy() override { _currentAnimation.Kill(); }
    void Settle();

    Ref<Canvas> _targetCanvas;
    Ref<SceneObject> _panel;
    Ref<CanvasForegroundBackgroundSettings> _canvasSettings;
    Ref<ScriptableUIAnimation> _animation;
    Tween _currentAnimation;
    bool _initialized = false;
    Event<> _onShowStart;
    Event<> _onShowEnd;
    Event<> _onHideStart;
    Event<> _onHideEnd;
};

} // namespace cafe
