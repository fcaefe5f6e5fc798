/*
 * Shows a prop's upgrade level as pieces of scenery: PlayUpgradeAnim reads the level from
 * UpgradeView and pops in the missing pieces or, at a giant last level, hands over to
 * ReplaceByGiant. Both grow pieces through PopIn and share _animSpeed.
 */
#include "Game/Core/Updates/UpgradeTrigger.h"

#include "Engine/Physics/Collider.h"
#include "Game/Core/Cafe/Farm/ProductMakerViews.h"

namespace cafe
{

namespace
{
constexpr float GiantFactor = 2;
constexpr float ZoneShrinkTime = 1;
} // namespace

REGISTER_TYPE(UpgradeTrigger);
REGISTER_TYPE(UpgradePlayerTrigger);
REGISTER_TYPE(UpgradePropsTrigger);
REGISTER_TYPE(HatTrigger);

void UpgradeTrigger::Describe(Fields& fields)
{
    DESCRIBE(fields, UpgradeView, _animSpeed, _trigger, _upgradetObjs, _isGigant);
}

IUpgradable* UpgradeTrigger::Upgradable() const
{
    return UpgradeView.Get();
}

bool UpgradeTrigger::IsGiantNow() const
{
    return _isGigant && UpgradeView->TargetUpgadeLevel() == std::ssize(UpgradeView->GetUpgradeConfig().upgradeLevels);
}

void UpgradeTrigger::PlayUpgradeAnim(bool)
{
    // Without pieces there is nothing to animate, and UpgradeView, which may be null, is left
    // untouched.
    if (_upgradetObjs.empty())
        return;

    const int level = UpgradeView->TargetUpgadeLevel();
    if (IsGiantNow())
    {
        ReplaceByGiant(level);
        return;
    }
    for (int i = 0; i < level; ++i)
    {
        SceneObject& piece = *_upgradetObjs.at(i);
        if (!piece.IsActive())
            PopIn(piece, piece.LocalScale());
    }
}

void UpgradeTrigger::ReplaceByGiant(int pieces)
{
    // With three pieces, index 2 grows to twice the first one's scale while 0 and 1 shrink. That
    // scale is read before the shrinking starts.
    PopIn(*_upgradetObjs.at(pieces - 1), _upgradetObjs.front()->LocalScale() * GiantFactor);
    for (int i = 0; i < pieces - 1; ++i)
    {
        const Ref<SceneObject> piece = _upgradetObjs[i];
        Tweens::Scale(*piece, 0.0f, _animSpeed).OnComplete(*this, [piece] { piece->SetActive(false); });
    }
}

void UpgradeTrigger::PopIn(SceneObject& piece, Vec3 scale) const
{
    // Scaling to zero before activation keeps the piece from flashing at full size.
    piece.SetLocalScale(Vec3(0));
    piece.SetActive(true);
    Tweens::Scale(piece, scale, _animSpeed);
}

void UpgradeTrigger::Hide()
{
    _trigger->Object().SetActive(false);
}

void AUpgradeZoneTrigger::Hide()
{
    UpgradeTrigger::Hide();
    Tweens::Scale(Object(), 0.0f, ZoneShrinkTime);
}

} // namespace cafe
