/*
 * Shows and hides a panel by its opacity or its scale, either at once or as a tween returned to
 * the caller.
 */
#include "Game/UI/UIAnimations.h"

#include "Engine/Ui/Ui.h"

namespace cafe
{

REGISTER_TYPE(FadeUIAnimation);
REGISTER_TYPE(ScaleUIAnimation);

namespace
{

// Adds the group when it is missing, so a target needs no preparation to be faded.
CanvasGroup& GroupOf(SceneObject& target)
{
    auto* group = target.Find<CanvasGroup>();
    return group ? *group : target.Add<CanvasGroup>();
}

} // namespace

void FadeUIAnimation::Show(SceneObject& target) const
{
    GroupOf(target).Alpha = 1;
}

void FadeUIAnimation::Hide(SceneObject& target) const
{
    GroupOf(target).Alpha = 0;
}

Tween FadeUIAnimation::ShowAnimation(SceneObject& target) const
{
    // Jumping to the opposite end first makes the fade run its full range, even if an earlier one
    // stopped halfway.
    Hide(target);
    return Tweens::Fade(GroupOf(target), 1, _showDuration).SetEase(_ease).Unscaled();
}

Tween FadeUIAnimation::HideAnimation(SceneObject& target) const
{
    Show(target);
    return Tweens::Fade(GroupOf(target), 0, _hideDuration).SetEase(_ease).Unscaled();
}

void ScaleUIAnimation::Describe(Fields& fields)
{
    ScriptableUIAnimation::Describe(fields);
    DESCRIBE(fields, _showScale, _hideScale);
}

Tween ScaleUIAnimation::ShowAnimation(SceneObject& target) const
{
    // Starts from zero whatever _hideScale is, whereas the hiding below starts from the scale the
    // target has at that moment.
    target.SetLocalScale(Vec3(0));
    return Tweens::Scale(target, _showScale, _showDuration).SetEase(_ease);
}

Tween ScaleUIAnimation::HideAnimation(SceneObject& target) const
{
    return Tweens::Scale(target, _hideScale, _hideDuration);
}

} // namespace cafe
