#pragma once

#include "Game/Tutorial/TutorialRecords.h"
#include "Game/Tutorial/TutorialSteps.h"

#include <deque>

namespace cafe
{

class CanvasGroup;
class ILevelController;
class Image;
class ISaveService;
class IUiScreenService;
class Label;

/// Runs the tutorials of the first three levels and the three one-off situation tutorials, on one message panel that
/// freezes the game while it is open. It is part of the main screen, so it is made afresh after every other screen and
/// resumes from the saved step. A situation runs beside the level's tutorial, each with its own queue and step: its
/// messages cover the level's, whose step goes on listening meanwhile, and a level step that comes up while they are
/// open waits until they have been read.
class TutorialBrain final : public Component
{
public:
    /// The argument removes the trigger that has raised it.
    using SituationEvent = Event<std::function<void()>>;
    static inline SituationEvent OnPigTutor;
    static inline SituationEvent OnHaterTutor;
    static inline SituationEvent OnFarmTutor;

    void Describe(Fields& fields) override;
    void Inject(Resolver& resolver) override;

    void Config(ILevelController& levelController, ISaveService& saveService);
    /// Closes the message and lets the game run.
    void HideMessage();

    bool IsMessageOpen() const { return _panel != Panel::Closed; }

    /// Empty while none is running.
    Ref<TutorialBaseStep> CurrentStep;
    Ref<TutorialBaseStep> CurrentSituationStep;

private:
    using StepList = std::vector<Ref<TutorialBaseStep>>;
    using StepQueue = std::deque<Ref<TutorialBaseStep>>;
    enum class Track
    {
        Level,
        Situation
    };

    enum class Panel
    {
        Closed,
        Opening,
        Frozen
    };

    void OnDestroy() override;

    void AwaitSituation(SituationEvent& trigger, bool& isSeen, std::string firstKey, const StepList& steps);
    void ConfigureTutorial(const StepList& list);
    void ConfigureSituationTutorial(const StepList& list);
    void NextStep(Ref<TutorialBaseStep> step);
    void NextSituationStep(Ref<TutorialBaseStep> step);
    void CompeledStep();
    void CompeledSituationStep();

    Task<> Run(Ref<TutorialBaseStep> step, Track track);
    void Show(const TutorialBaseStep& step);
    void Arm(TutorialBaseStep& step);
    void Listen(TutorialBaseStep& step, Track track);
    void EndLevel();
    void EndSituation();
    void ReturnToLevel();

    void OpenMessage();
    /// Closes one tutorial's message; the panel closes with the last.
    void CloseMessage(Track track);
    Task<> Freeze();
    void FadeTo(float alpha, Clock clock);
    void ChangeButtonsState(bool state) const;

    StepList _steps, _steps2, _steps3;
    StepList _pig, _hater, _farm;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _stepMessage;
    Ref<Image> _stepPicture;
    std::vector<Ref<SceneObject>> _buttons;

    Ref<ILevelController> _levelController;
    Ref<ISaveService> _saveService;
    Ref<IUiScreenService> _screens;

    int CurrentLevel = 0;
    std::string CurrentStepKey;
    std::string CurrentSituationStepKey;
    StepQueue _stepsQueue;
    StepQueue _stepsSituationQueue;
    bool isCompleted = false;
    bool _isPigCompleted = false;
    bool _isHaterCompleted = false;
    bool _isFarmCompleted = false;

    Panel _panel = Panel::Closed;
    Tween _fade;
    /// While each tutorial's step runs and is listened to.
    Lifetime _levelTurn;
    Lifetime _situationTurn;
    /// The level step has been started, and not only queued behind a situation's messages.
    bool _isLevelStepLive = false;
    /// Whose message is up and not yet closed. A situation's covers the level's.
    bool _isLevelMessage = false;
    bool _isSituationMessage = false;
    /// While the panel is open.
    Lifetime _message;
};

} // namespace cafe
