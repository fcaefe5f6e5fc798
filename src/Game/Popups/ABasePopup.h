/*
 * Gives popups a shared body: the sorting order is read from and written to the canvas itself, and
 * showing and hiding go to the animated panel, never instantly. OnClosed is left for the derived
 * class to supply.
 */
#pragma once

#include "Game/Popups/IPopup.h"
#include "Game/UI/AnimatedUIPanel.h"

namespace cafe
{

class ABasePopup : public Component, public virtual IPopup
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _canvas, _animatedUIPanel); }

    int CanvasOrder() const override { return _canvas->SortingOrder; }
    void SetCanvasOrder(int order) override { _canvas->SortingOrder = order; }

    Task<> Initialize() override
    {
        _animatedUIPanel->Initialize();
        co_return;
    }

    Task<> Show() override { return _animatedUIPanel->Show(false); }
    Task<> Hide() override { return _animatedUIPanel->Hide(false); }

private:
    Ref<Canvas> _canvas;
    Ref<AnimatedUIPanel> _animatedUIPanel;
};

} // namespace cafe
