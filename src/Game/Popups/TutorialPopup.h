#pragma once

#include "Engine/Ui/Ui.h"
#include "Game/Core/Loaders/TutorialLoader.h"
#include "Game/Popups/ABasePopup.h"

namespace cafe
{

class ITutorialPopup : public virtual IPopup
{
public:
    /// Must come before `Show`.
    virtual void SetTutorial(Ref<Tutorial> tutorial) = 0;
};

/// Pages through a tutorial, and asks to be closed when the last page is turned.
class TutorialPopup final : public ABasePopup, public virtual ITutorialPopup
{
public:
    void Describe(Fields& fields) override;

    void SetTutorial(Ref<Tutorial> tutorial) override;
    Task<> Initialize() override;
    Task<> Show() override;
    Stream<> OnClosed() const override { return _onClosed; }

private:
    void TurnPage();
    void ShowStep(std::size_t index);

    Ref<Image> _tutorialImage;
    Ref<Label> _tutorialText;
    Ref<Button> _nextButton;
    Ref<Button> _backgroundTouchArea;
    Event<> _onClosed;
    Ref<Tutorial> _tutorial;
    std::size_t _currentTutorialStep = 0;
};

} // namespace cafe
