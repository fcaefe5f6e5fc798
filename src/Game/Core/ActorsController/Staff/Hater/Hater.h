#pragma once

#include "Game/Core/ActorsController/Staff/StaffUnit.h"

namespace cafe
{

class ClientBubbleView;
class Collider;
class Label;
class MainHeroView;

/// How a troublemaker looks for its next spot. Seconds and metres.
class HaterConfig final : public Asset
{
public:
    void Describe(Fields& fields) override;

    float _hateSpichTimer = 0;
    /// The wait before each search.
    float _newPositionSearchRate = 0;
    /// Half the width of the square that is searched.
    float _searchRange = 0;
    /// No furniture may be this near to a spot, and the hall's floor must be this near.
    float _searchSecondRange = 0;
    float _searchThridRange = 0;
};

/// For developers: keeps `Visual`, if there is one, where the troublemaker is heading.
class HaterViewHelper final : public Component
{
public:
    void Describe(Fields& fields) override;

    Vec3 _targetPosition;
    Ref<SceneObject> Visual;

private:
    void OnEnable() override;
};

class HaterView final : public AStaffView
{
public:
    void Describe(Fields& fields) override;

    Ref<Collider> Trigger;
    Ref<cafe::HaterConfig> HaterConfig;
    Ref<cafe::HaterViewHelper> HaterViewHelper;
    Ref<Label> debugText;
    Ref<ClientBubbleView> bubbleView;
    /// Terms.
    std::vector<std::string> _hateMessages;

    /// Its first stop in the hall. The staff controller sets it.
    Ref<SceneObject> _defaultCafePosition;
    /// Empty until the hero has bumped into it.
    Ref<SceneObject> _mainHeroTransform;
    /// The spot that the last search found.
    Vec3 NextHatePose;
};

class IHater : public virtual IStaffUnit
{
public:
    /// Holds it for so many seconds, and then sends it out.
    virtual void Fight(float duration) = 0;
};

/// The troublemaker: it loiters in the hall and grumbles until it is driven through the exit or a guard gets it.
class Hater final : public AStaffUnit<IHater, HaterView>
{
public:
    void Init(IActorView& view) override;
    void Init(DisposeAction disposeAction, Vec3 position);
    void InitStates() override;

    void Fight(float duration) override;

private:
    void Animate();
    void ReachExit();
    void BumpInto(MainHeroView& hero);
};

} // namespace cafe
