#pragma once

#include "Game/Core/Products/Carrying.h"

namespace cafe
{

class Image;
class Label;

/// The "count of most" display at a collect or accept zone.
class AreaCountView : public Component
{
public:
    void Describe(Fields& fields) override;

    void UpdateCurrentValueAnim(int newValue);
    void UpdateMaxValueAnim(int newValue);

private:
    Ref<Label> _currentValueText;
    Ref<Label> _maxValueText;
};

/// Counts what waits at a maker, and fills while the next product is made.
class AreaMakeProgressView final : public AreaCountView
{
public:
    void Describe(Fields& fields) override;

    void SetMaker(IProductMaker& maker);
    /// Restarts the fill from 0, towards `value`.
    void UpdateProgressAnim(float duration, float value);

private:
    Ref<Image> _progressImage;
    Tween _fill;
};

/// Counts what an accepter holds.
class AreaAcceptProgressView final : public AreaCountView
{
public:
    void SetAccepter(IAcceptProducts& accepter);
};

} // namespace cafe
