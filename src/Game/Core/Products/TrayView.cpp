/*
 * Shows a carrier's load as a bar and a text that fade in with the first product and out at zero,
 * and passes forced products on to the tray.
 */
#include "Game/Core/Products/TrayView.h"

#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/Products/TrayForProducts.h"

namespace cafe
{

namespace
{
constexpr float ProgressAnimTime = 1;
}

REGISTER_TYPE(TrayProgressView);
REGISTER_TYPE(TrayView);

void TrayProgressView::Describe(Fields& fields)
{
    DESCRIBE(fields, _textField, _progressSlider, _canvasGroup);
}

void TrayProgressView::UpdateProgressAnim(int currentValue, int maxValue)
{
    // 2 of 5 gives 0.4; a capacity of 0 gives 0 instead of a division by zero.
    const float share = maxValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(maxValue) : 0;
    _slide.Kill();
    _slide = Tweens::Slide(*_progressSlider, share, ProgressAnimTime);
    _textField->SetText(fmt::format("{}/{}", currentValue, maxValue));

    const bool isShown = currentValue != 0;
    // A counter that is already visible keeps its fade, so further products do not restart it.
    if (isShown && _isShown)
        return;
    _isShown = isShown;
    _fade.Kill();
    _fade = Tweens::Fade(*_canvasGroup, isShown ? 1 : 0, ProgressAnimTime);
}

void TrayView::Describe(Fields& fields)
{
    DESCRIBE(fields, TrayProgress, pointsForProducts, pointsForProductsUnused, MainHeroView);
}

void TrayView::ForceAddProduct(ProductPtr product)
{
    // The tray's constructor sets `_tray`, so it must exist by now, and Add throws if no point is
    // free.
    _tray->Add(std::move(product));
}

} // namespace cafe
