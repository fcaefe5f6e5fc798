/*
 * Builds a column of ages and makes it come to rest on a row. `OnStart` clones the rows and notes,
 * for each, the content position that selects it. From then on every fixed step picks the nearest
 * row and, once the player has let go and the list is slow, eases the content towards it.
 */
#include "Game/NeutralScreen/SnapScrolling.h"

#include "Engine/Ui/Label.h"
#include "Engine/Ui/ScrollView.h"

namespace cafe
{

REGISTER_TYPE(AgeOption);
REGISTER_TYPE(SnapScrolling);

void AgeOption::Describe(Fields& fields)
{
    DESCRIBE(fields, _ageText);
}

void AgeOption::SetAge(int age)
{
    _age = age;
    _ageText->SetText(std::to_string(age));
}

void SnapScrolling::Describe(Fields& fields)
{
    DESCRIBE(fields, _count, _spaceSize, _firstEntry, _entry, _closingEntry);
    DESCRIBE(fields, _snapSpeed, _scrollRect, _scrollVelocityThreshold);
}

void SnapScrolling::OnStart()
{
    _contentRect = Object().Get<UiRect>();
    const float rowStep = _entry->Object().Get<UiRect>().OwnSize().y + static_cast<float>(_spaceSize);
    float height = 0;
    for (int row = 0; row <= _count; ++row)
    {
        AgeOption& option = AddRow(row == 0 ? *_firstEntry : *_entry, height);
        // Ages fall as rows rise: with a `_count` of 100, row 1 gets 100 and row 100 gets 1. Row 0
        // is given no age.
        if (row > 0)
            option.SetAge(_count + 1 - row);
        _ageOptions.emplace_back(option);
        // The content moves down to bring a higher row into place, hence the sign: rows at 0, 50
        // and 100 are selected at 0, -50 and -100.
        _panelPositions.push_back(-height);
        height += rowStep;
    }
    // Left out of both lists, so it can never be selected.
    AddRow(*_closingEntry, height);

    _scrollRect->OnDragging.Subscribe(*this, [this](bool dragging) { Scrolling(dragging); });
    EveryFixedStep().Subscribe(*this, [this] { Settle(); });
}

AgeOption& SnapScrolling::AddRow(const AgeOption& original, float height)
{
    AgeOption& row = Clone(original, &Object());
    auto& rect = row.Object().Get<UiRect>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
    return row;
}

void SnapScrolling::Scrolling(bool value)
{
    _isScrolling = value;
    if (value)
        _scrollRect->Inertia = true;
}

void SnapScrolling::Settle()
{
    const float position = _contentRect->AnchoredPosition().y;
    // Done during a drag too, so that the selection follows the finger.
    SelectNearest(position);
    if (_isScrolling)
        return;

    const float speed = std::abs(_scrollRect->Velocity().y);
    // The positions descend, so the front one is the upper limit and the back one the lower.
    const bool isAtEnd = position >= _panelPositions.front() || position <= _panelPositions.back();
    if (isAtEnd || speed < _scrollVelocityThreshold)
        _scrollRect->Inertia = false;
    if (speed > _scrollVelocityThreshold)
        return;

    // The part of the remaining distance covered in this step. If speed times step is 0.2,
    // smoothstep gives 0.104, so about a tenth.
    const float share = glm::smoothstep(0.0f, 1.0f, _snapSpeed * Time::FixedStep);
    _contentRect->SetAnchoredPosition({0, glm::mix(position, _panelPositions[_selectedIndex], share)});
}

void SnapScrolling::SelectNearest(float position)
{
    const auto distance = [position](float row) { return std::abs(row - position); };
    const auto nearest = std::ranges::min_element(_panelPositions, {}, distance);
    const auto index = static_cast<std::size_t>(nearest - _panelPositions.begin());
    if (std::exchange(_selectedIndex, index) != index)
        OnAgeOptionChanged.Raise(_ageOptions[index]);
}

} // namespace cafe
