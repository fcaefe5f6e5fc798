/*
 * Shows a tutorial one step at a time. The next button and the background both lead to TurnPage,
 * which shows the following step or, after the last one, raises the close event.
 */
#include "Game/Popups/TutorialPopup.h"

namespace cafe
{

REGISTER_TYPE(TutorialPopup);

void TutorialPopup::Describe(Fields& fields)
{
    ABasePopup::Describe(fields);
    DESCRIBE(fields, _tutorialImage, _tutorialText, _nextButton, _backgroundTouchArea);
}

void TutorialPopup::SetTutorial(Ref<Tutorial> tutorial)
{
    _tutorial = std::move(tutorial);
    _currentTutorialStep = 0;
}

Task<> TutorialPopup::Initialize()
{
    co_await ABasePopup::Initialize();
    _nextButton->OnClick().Subscribe(*this, [this] { TurnPage(); });
    _backgroundTouchArea->OnClick().Subscribe(*this, [this] { TurnPage(); });
}

Task<> TutorialPopup::Show()
{
    ShowStep(0);
    co_await ABasePopup::Show();
}

void TutorialPopup::TurnPage()
{
    if (!_tutorial)
        return;
    // With three steps, index 1 gives 2 < 3 and shows the last page; index 2 gives 3 < 3, which is
    // false, and asks to close.
    if (_currentTutorialStep + 1 < _tutorial->TutorialSteps().size())
        ShowStep(_currentTutorialStep + 1);
    else
        _onClosed.Raise();
}

void TutorialPopup::ShowStep(std::size_t index)
{
    _currentTutorialStep = index;
    const TutorialStep& step = _tutorial->TutorialSteps().at(index);
    _tutorialImage->SetSprite(step.Image);
    _tutorialText->SetTerm(step.Text);
}

} // namespace cafe
