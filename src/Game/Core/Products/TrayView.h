#pragma once

#include "Game/Common/View.h"
#include "Game/Core/Products/Product.h"

namespace cafe
{

class CanvasGroup;
class MainHeroView;
class Slider;
class Label;
class TrayForProducts;

/// The "2/5" over a carrier's tray.
class TrayProgressView final : public Component
{
public:
    void Describe(Fields& fields) override;

    void UpdateProgressAnim(int currentValue, int maxValue);

private:
    Ref<Label> _textField;
    Ref<Slider> _progressSlider;
    Ref<CanvasGroup> _canvasGroup;
    Tween _slide;
    Tween _fade;
    bool _isShown = false;
};

/// The points on which a carrier stacks products. Author them all in the reserve: the tray takes what it needs.
class TrayView final : public View
{
public:
    void Describe(Fields& fields) override;

    void ForceAddProduct(ProductPtr product);

    Ref<TrayProgressView> TrayProgress;
    std::vector<Ref<SceneObject>> pointsForProducts;
    std::vector<Ref<SceneObject>> pointsForProductsUnused;
    /// Set on the hero's tray only.
    Ref<cafe::MainHeroView> MainHeroView;
    Ref<TrayForProducts> _tray;
};

} // namespace cafe
