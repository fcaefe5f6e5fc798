#pragma once

#include "Engine/Engine.h"
#include "Engine/Ui/Canvas.h"

namespace cafe
{

class CanvasForegroundBackgroundSettings final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, BackgroundSortingOrder, ForegroundSortingOrder); }

    int BackgroundSortingOrder = 0;
    int ForegroundSortingOrder = 0;
};

/// Moves a canvas between two layers.
class CanvasForegroundBackgroundController final : public Component
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _settings, _canvas); }

    void SetForeground() { _canvas->SortingOrder = _settings->ForegroundSortingOrder; }
    void SetBackground() { _canvas->SortingOrder = _settings->BackgroundSortingOrder; }

private:
    Ref<CanvasForegroundBackgroundSettings> _settings;
    Ref<Canvas> _canvas;
};

class CanvasSortOrderParams final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, SortingOrder); }

    int SortingOrder = 0;
};

/// Takes a canvas's layer from an asset, so that all the layers can be seen in one file.
class CanvasSortOrderSetup final : public Component
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _params, _canvas); }

private:
    void OnStart() override { _canvas->SortingOrder = _params->SortingOrder; }

    Ref<CanvasSortOrderParams> _params;
    Ref<Canvas> _canvas;
};

} // namespace cafe
