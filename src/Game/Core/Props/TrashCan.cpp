/*
 * Counts the products thrown in, and at the fifth runs a timed fill that ends with money waiting
 * on the view. TrashCan and MoneyPigController never call each other: the first sets HaveMoney and
 * MoneyAmount on the TrashCanView, and the second reads them when the hero enters its zone.
 */
#include "Game/Core/Props/TrashCan.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{

namespace
{
constexpr float JumpHeight = 1;
constexpr float MakeCoinTime = 5;
} // namespace

REGISTER_TYPE(TrashCanView);

void TrashCanView::Describe(Fields& fields)
{
    DESCRIBE(fields, _acceptPoint, _acceptAnimDuration, Bubble, AcceptTrigger, FilledImage, SwineAnim, Capacitytext,
             MoneyContainer, _anim, SoundsCollector);
}

Task<> TrashCanView::AcceptAnim(ProductPtr product)
{
    co_await Tweens::Jump(product->ViewTransform(), _acceptPoint->Position(), JumpHeight, _acceptAnimDuration);
}

TrashCan::TrashCan(TrashCanView& view) : _view(view)
{
    SetCount(0);
}

void TrashCan::Start()
{
    _bubble = Own<TriggeredBubble>(*_view->Bubble);
    _view->AcceptTrigger->SetProductAccepter(*this);
}

bool TrashCan::CanAccept(std::string_view) const
{
    // Refuses everything while the coin is being made, whatever the count. The product's name
    // plays no part.
    return _productsCount < Capacity && !_isMakeCoin;
}

Task<> TrashCan::Accept(ProductPtr product)
{
    co_await Delay(AcceptPause);
    co_await _view->AcceptAnim(product);
    // The product counts only once its flight has ended, and it must outlive that flight because
    // the animation moves its transform.
    SetCount(_productsCount + 1);
    product->Dispose();
    if (_productsCount == Capacity)
        DoMakeCoin().Detach();
}

Task<> TrashCan::DoMakeCoin()
{
    _isMakeCoin = true;
    _view->FilledImage->FillAmount = 0;
    _view->Capacitytext->Object().SetActive(false);
    _view->_anim->SetTrigger("Eat");
    _view->SoundsCollector->InteractSound(false);

    // Nothing new becomes payable until the image has filled, which takes MakeCoinTime.
    co_await Tweens::Fill(*_view->FilledImage, 1, MakeCoinTime);

    _isMakeCoin = false;
    _view->FilledImage->FillAmount = 0;
    _view->HaveMoney = true;
    _view->MoneyAmount = Capacity;
    _view->Capacitytext->Object().SetActive(true);
    SetCount(0);
}

void TrashCan::SetCount(int count)
{
    _productsCount = count;
    _view->Capacitytext->SetText(fmt::format("{} / {}", count, Capacity));
}

MoneyPigController::MoneyPigController(MainHeroView& mainHeroView, IMoneyService& moneyService)
    : _mainHeroView(mainHeroView), _moneyService(moneyService),
      _trashCan(Own<ZoneWatch<TrashCanView>>(*mainHeroView.Trigger))
{
    _trashCan->OnEntered.Subscribe(*this, [this] { Collect(*_trashCan->Met()); });
}

void MoneyPigController::Collect(TrashCanView& trashCan)
{
    // Clearing the flag as it is read lets a fill pay at most once, however often the hero comes
    // back.
    if (std::exchange(trashCan.HaveMoney, false))
        trashCan.MoneyContainer->GiveMoneyToCashierInReuse(*_mainHeroView, trashCan.MoneyAmount, _moneyService);
}

} // namespace cafe
