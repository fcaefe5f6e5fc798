#pragma once

#include "Game/Core/Bubble/Bubble.h"
#include "Game/Core/Products/Carrying.h"

namespace cafe
{

class Animator;
class Image;
class IMoneyService;
class MainHeroView;
class MoneyContainerView;
class ProductAcceptTrigger;
class SoundsCollector;

/// Its object also carries the collider that the hero touches to take the pig's money.
class TrashCanView final : public Component
{
public:
    void Describe(Fields& fields) override;

    Task<> AcceptAnim(ProductPtr product);

    Ref<ABaseBubbleView> Bubble;
    Ref<ProductAcceptTrigger> AcceptTrigger;
    Ref<Image> FilledImage;
    Ref<SceneObject> SwineAnim;
    Ref<Label> Capacitytext;
    Ref<MoneyContainerView> MoneyContainer;
    Ref<Animator> _anim;
    Ref<cafe::SoundsCollector> SoundsCollector;
    bool HaveMoney = false;
    int MoneyAmount = 0;

private:
    Ref<SceneObject> _acceptPoint;
    float _acceptAnimDuration = 0.5f;
};

class ITrashCan : public virtual IAcceptProducts
{
};

/// Turns unwanted products into coins. An entry point of the level scope.
class TrashCan final : public virtual ITrashCan, public virtual IStartEntry, public Owner
{
public:
    /// The products that fill it, and the money that one fill yields.
    static constexpr int Capacity = 5;

    explicit TrashCan(TrashCanView& view);

    void Start() override;

    Task<> Accept(ProductPtr product) override;
    bool CanAccept(std::string_view productName) const override;

    // It keeps nothing that it is given.
    const ProductList& AcceptedProducts() const override { return _nothing; }
    int MaxCountAcceptedProduct() const override { return 0; }
    const Event<>& OnAccepterChangeValue() const override { return _never; }

private:
    Task<> DoMakeCoin();
    void SetCount(int count);

    Ref<TrashCanView> _view;
    Owned<TriggeredBubble> _bubble;
    int _productsCount = 0;
    bool _isMakeCoin = false;
    ProductList _nothing;
    Event<> _never;
};

/// Collects the trash can's money when the hero walks up to it. The hero owns it.
class MoneyPigController final : public Owner
{
public:
    MoneyPigController(MainHeroView& mainHeroView, IMoneyService& moneyService);

private:
    void Collect(TrashCanView& trashCan);

    Ref<MainHeroView> _mainHeroView;
    IMoneyService& _moneyService;
    Owned<ZoneWatch<TrashCanView>> _trashCan;
};

} // namespace cafe
