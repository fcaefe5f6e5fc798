#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Button;
class Texture;

/// One step of a tutorial: a message, and what it takes to go on. It is idle until the brain calls `Init`.
class TutorialBaseStep : public Component
{
public:
    void Describe(Fields& fields) override;
    virtual void Init();

    /// Its identity in the saved progress, and the term of its message.
    const std::string& Key() const { return _stepMessageKey; }
    Button& HideButton() const { return *_hideBtn; }
    const Ref<Texture>& Picture() const { return _picture; }

    /// The hide button completes the step; otherwise it only closes the message.
    bool isMessageOnly = true;
    bool isEnd = false;
    /// The hide button is ignored while this is set, so that a thumb that was steering skips nothing.
    bool IsDelay = true;

    Event<> OnCompleted;
    /// The message should close; the step goes on.
    Event<> OnHide;

protected:
    /// From `Init` until the step is completed.
    Lifetime& WhileLive() { return _live; }
    void Complete();

private:
    void SetDelayed(bool isDelayed);

    std::string _stepMessageKey;
    Ref<Button> _hideBtn;
    Ref<Texture> _picture;
    Lifetime _live;
};

/// A plain message.
class TutorialHideButton final : public TutorialBaseStep
{
};

/// Is completed whenever its object becomes active.
class TutorialOnEnable final : public TutorialBaseStep
{
    void OnEnable() override { Complete(); }
};

/// Waits for the player to do something, and points at the dot of that name meanwhile. An action done before `Init` is
/// lost, so wait only for those that can be done again.
class TutorialActionStep : public TutorialBaseStep
{
public:
    void Describe(Fields& fields) override;
    void Init() override;

    const std::string& ActionName() const { return _actionName; }

private:
    void PointAtDot() const;
    static void SetPointer(Vec3 position);
    void CompleteStep(std::string_view name);

    std::string _actionName;
};

/// Waits for an action without a message.
class EmptyStep final : public TutorialActionStep
{
};

} // namespace cafe
