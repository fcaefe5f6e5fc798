#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// A way for a panel to come and go.
class ScriptableUIAnimation : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _hideDuration, _showDuration, _ease); }

    /// These two jump to the end.
    virtual void Show(SceneObject& target) const = 0;
    virtual void Hide(SceneObject& target) const = 0;
    virtual Tween ShowAnimation(SceneObject& target) const = 0;
    virtual Tween HideAnimation(SceneObject& target) const = 0;

protected:
    float _hideDuration = 0.3f;
    float _showDuration = 0.3f;
    Ease _ease = Ease::OutQuad;
};

/// Runs on real time.
class FadeUIAnimation final : public ScriptableUIAnimation
{
public:
    void Show(SceneObject& target) const override;
    void Hide(SceneObject& target) const override;
    Tween ShowAnimation(SceneObject& target) const override;
    Tween HideAnimation(SceneObject& target) const override;
};

/// Runs on game time. Its ease shapes the showing; the hiding always has the default one.
class ScaleUIAnimation final : public ScriptableUIAnimation
{
public:
    void Describe(Fields& fields) override;

    void Show(SceneObject& target) const override { target.SetLocalScale(Vec3(_showScale)); }
    void Hide(SceneObject& target) const override { target.SetLocalScale(Vec3(_hideScale)); }
    Tween ShowAnimation(SceneObject& target) const override;
    Tween HideAnimation(SceneObject& target) const override;

private:
    float _showScale = 1;
    float _hideScale = 0;
};

} // namespace cafe
