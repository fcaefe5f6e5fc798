#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Label;
class ScrollView;
class UiRect;

/// One row of the age list.
class AgeOption final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// Zero for the row that stands for "not chosen yet".
    int Age() const { return _age; }
    void SetAge(int age);

private:
    Ref<Label> _ageText;
    int _age = 0;
};

/// The content of the age list. It fills itself with rows, and settles on the nearest one when it is let go.
class SnapScrolling final : public Component
{
public:
    void Describe(Fields& fields) override;

    AgeOption& GetCurrentElement() const { return *_ageOptions.at(_selectedIndex); }
    /// Whether a finger is dragging the list.
    void Scrolling(bool value);

    Event<Ref<AgeOption>> OnAgeOptionChanged;

private:
    void OnStart() override;
    AgeOption& AddRow(const AgeOption& original, float height);
    void Settle();
    void SelectNearest(float position);

    int _count = 99;
    int _spaceSize = 5;
    Ref<AgeOption> _firstEntry;
    Ref<AgeOption> _entry;
    Ref<AgeOption> _closingEntry;
    float _snapSpeed = 3;
    Ref<ScrollView> _scrollRect;
    float _scrollVelocityThreshold = 400;

    Ref<UiRect> _contentRect;
    /// The placeholder, then the ages from the highest down; each row lies above the one before.
    std::vector<Ref<AgeOption>> _ageOptions;
    /// The height at which the content shows each of them in the middle.
    std::vector<float> _panelPositions;
    std::size_t _selectedIndex = 0;
    bool _isScrolling = false;
};

} // namespace cafe
