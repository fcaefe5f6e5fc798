#pragma once

#include "Engine/Engine.h"
#include "Game/Core/ActorsController/Actor.h"

namespace cafe
{

class Animator;
class ClientBubbleView;
class Image;
class MoneyContainerView;
class NavAgent;

class ClientView : public ABaseActorView
{
public:
    void Describe(Fields& fields) override;

    Ref<NavAgent> meshAgent;
    Ref<Animator> Anim;
    Ref<ClientBubbleView> BubbleView;
    /// The coins that it will pay with.
    Ref<MoneyContainerView> MoneyContainer;
};

/// The dial over a VIP's head, on which its patience runs out. Starts hidden and full.
class WaitOrderTimeCanvas final : public Component
{
public:
    void Describe(Fields& fields) override;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void PlayWaitAnim(float duration);

    Ref<Image> TimeProgressImage;

private:
    void OnCreate() override;
};

class ClientViewVIP final : public ClientView
{
public:
    void Describe(Fields& fields) override;

    Ref<WaitOrderTimeCanvas> WaitTimeProgressView;
};

} // namespace cafe
