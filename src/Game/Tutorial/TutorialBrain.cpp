/*
 * Runs two tracks of tutorial steps, the level's and a situation's, over one message panel with a
 * shared button. Config restores progress and starts the level's track; the situation events start
 * the other. Run waits for the panel, then arms the step and listens to it, and completion takes
 * the next step from the queue and saves. Each track's waits and listeners are tied to its own
 * turn, while `_panel` and the two message flags tell what state the panel is in and who has a
 * message on it.
 */
#include "Game/Tutorial/TutorialBrain.h"

#include "Engine/Localisation/Localisation.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/JoystickInput/CustomJoystick.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/IUiScreenService.h"
#include "Game/SDK/InterstitialAdsController.h"
#include "Game/UI/Pointer/PointerBrain.h"

namespace cafe
{
namespace
{

constexpr float FadeTime = 0.5f;
constexpr float PauseBeforeFreeze = 0.6f;
constexpr float FrozenTimeScale = 0.001f;
/// The key of a step that only closes the message.
constexpr std::string_view SkipKey = "skip";

using Step = Ref<TutorialBaseStep>;

// Resumes in mid-list: for steps 1_1, 1_2, 1_3 and the key 1_2, the queue is 1_2, 1_3. An unknown
// key gives an empty queue, and no step starts.
std::deque<Step> StepsFrom(const std::vector<Step>& list, std::string_view key)
{
    return {std::find_if(list.begin(), list.end(), [key](const Step& step) { return step->Key() == key; }), list.end()};
}

/// Empty when the queue is.
Step TakeFirst(std::deque<Step>& queue)
{
    if (queue.empty())
        return nullptr;
    Step first = queue.front();
    queue.pop_front();
    return first;
}

void ReleasePointer()
{
    PointerBrain::SetTutorState.Raise(false);
    PointerBrain::ForceUnlockTarget.Raise();
}

// Sets fixed values instead of restoring old ones, so it may also run when nothing is frozen.
void Unfreeze()
{
    Time::SetScale(1);
    CustomJoystick::OnSetActive.Raise(true);
}

} // namespace

REGISTER_TYPE(TutorialBrain);

void TutorialBrain::Describe(Fields& fields)
{
    DESCRIBE(fields, _steps, _steps2, _steps3, _pig, _hater, _farm);
    DESCRIBE(fields, _canvasGroup, _stepMessage, _stepPicture, _buttons);
}

void TutorialBrain::Inject(Resolver& resolver)
{
    resolver.Fill(_screens);
}

void TutorialBrain::OnDestroy()
{
    // Without this, time would stay slowed and the joystick off after the component is gone.
    if (_panel == Panel::Frozen)
        Unfreeze();
}

void TutorialBrain::Config(ILevelController& levelController, ISaveService& saveService)
{
    _levelController = levelController;
    _saveService = saveService;
    CurrentLevel = levelController.CurrentLevel().Value();
    // Without saved progress a level begins at its first step, "2_1" for level 2.
    CurrentStepKey = fmt::format("{}_1", CurrentLevel);
    if (TutorData progress; saveService.TryLoad(TutorData::KeyFor(CurrentLevel), progress))
    {
        isCompleted = progress.IsCompleted;
        CurrentStepKey = progress.LastKey;
    }

    const auto seen = saveService.Load<SituationTutor>(SituationTutor::Key);
    _isPigCompleted = seen.IsPigCompleted;
    _isHaterCompleted = seen.IsHaterCompleted;
    _isFarmCompleted = seen.IsFarmCompleted;
    // Subscribed before the early returns below, so situations still come up when the level's
    // tutorial is done.
    AwaitSituation(OnPigTutor, _isPigCompleted, "4_1", _pig);
    AwaitSituation(OnHaterTutor, _isHaterCompleted, "5_1", _hater);
    AwaitSituation(OnFarmTutor, _isFarmCompleted, "6_1", _farm);

    if (isCompleted)
        return ChangeButtonsState(true);
    if (CurrentLevel == 1)
        return ConfigureTutorial(_steps);
    ReleasePointer();
    if (CurrentLevel == 2 || CurrentLevel == 3)
        return ConfigureTutorial(CurrentLevel == 2 ? _steps2 : _steps3);
    ChangeButtonsState(true);
    InterstitialAdsController::OnRestartTimer.Raise();
}

// `isSeen` and `steps` are captured by reference, so they must live as long as the subscription;
// members do.
void TutorialBrain::AwaitSituation(SituationEvent& trigger, bool& isSeen, std::string firstKey, const StepList& steps)
{
    if (isSeen)
        return;
    trigger.Subscribe(*this, [this, &isSeen, key = std::move(firstKey), &steps](const std::function<void()>& started) {
        CurrentSituationStepKey = key;
        // Reaches the save only when a situation step completes.
        isSeen = true;
        ConfigureSituationTutorial(steps);
        // Called after the situation has started, as it may destroy the trigger that raised the
        // event.
        if (started)
            started();
    });
}

void TutorialBrain::ConfigureTutorial(const StepList& list)
{
    _stepsQueue = StepsFrom(list, CurrentStepKey);
    NextStep(TakeFirst(_stepsQueue));
}

void TutorialBrain::ConfigureSituationTutorial(const StepList& list)
{
    _stepsSituationQueue = StepsFrom(list, CurrentSituationStepKey);
    NextSituationStep(TakeFirst(_stepsSituationQueue));
}

// Null means the queue has run out: nothing starts, and CurrentStepKey keeps the last step's key.
void TutorialBrain::NextStep(Step step)
{
    CurrentStep = step;
    _isLevelStepLive = false;
    if (!step)
        return;
    CurrentStepKey = step->Key();
    _levelTurn.Restart(*this);
    Run(std::move(step), Track::Level).Detach().Until(_levelTurn);
}

void TutorialBrain::NextSituationStep(Step step)
{
    CurrentSituationStep = step;
    if (!step)
        return;
    _situationTurn.Restart(*this);
    Run(std::move(step), Track::Situation).Detach().Until(_situationTurn);
}

void TutorialBrain::CompeledStep()
{
    Log::Error("Complete step");
    _levelTurn.End();
    // Read now, because NextStep replaces CurrentStep.
    const bool wasEnd = CurrentStep->isEnd;
    if (wasEnd)
        EndLevel();
    NextStep(TakeFirst(_stepsQueue));
    // Saved after moving on, so the record names the step to resume at: finishing 1_1 stores 1_2.
    _saveService->Save(TutorData{CurrentLevel, CurrentStepKey, wasEnd}, TutorData::KeyFor(CurrentLevel));
}

void TutorialBrain::CompeledSituationStep()
{
    Log::Error("Complete step");
    _situationTurn.End();
    if (CurrentSituationStep->isEnd)
        EndSituation();
    NextSituationStep(TakeFirst(_stepsSituationQueue));
    _saveService->Save(SituationTutor{_isPigCompleted, _isHaterCompleted, _isFarmCompleted}, SituationTutor::Key);
}

// A level step gives way to a situation's message twice, before showing its own and again once the
// panel has opened. A situation step does not wait for the level's.
Task<> TutorialBrain::Run(Step step, Track track)
{
    const bool isLevel = track == Track::Level;
    // Its message and its button would cover the situation's.
    if (isLevel && _isSituationMessage)
        co_await WaitUntil([this] { return !_isSituationMessage; });

    // A skip step leaves the last text standing, then closes the message and completes by itself.
    const bool isSkip = step->Key() == SkipKey;
    const bool hasMessage = !step.As<EmptyStep>();
    if (!isSkip)
        Show(*step);
    // Not clickable while the panel opens; Arm comes only after that.
    step->HideButton().SetInteractable(false);
    if (!IsMessageOpen() && hasMessage)
        OpenMessage();
    // Set even if the panel was open already, since a flag tells whose message is up, not who
    // opened the panel.
    if (hasMessage)
        (isLevel ? _isLevelMessage : _isSituationMessage) = true;
    // Opening ends as Frozen through Freeze, or as Closed through HideMessage.
    co_await WaitUntil([this] { return _panel != Panel::Opening; });
    if (isLevel && _isSituationMessage)
    {
        // A situation came up while the panel was opening.
        co_await WaitUntil([this] { return !_isSituationMessage; });
        if (!isSkip && _isLevelMessage)
            Show(*step);
    }

    if (CurrentLevel == 1)
        PointerBrain::SetTutorState.Raise(true);
    Arm(*step);
    Listen(*step, track);
    if (isSkip)
    {
        // Closed before completing, because completing can start a step that opens the panel
        // again.
        CloseMessage(track);
        isLevel ? CompeledStep() : CompeledSituationStep();
    }
}

void TutorialBrain::Show(const TutorialBaseStep& step)
{
    _stepMessage->SetText(Translate(step.Key()));
    _stepPicture->SetSprite(step.Picture());
}

// The button is shared, so whoever has the panel takes all of its listeners.
void TutorialBrain::Arm(TutorialBaseStep& step)
{
    step.HideButton().RemoveAllListeners();
    step.Init();
}

void TutorialBrain::Listen(TutorialBaseStep& step, Track track)
{
    if (track == Track::Level)
    {
        // From now on ReturnToLevel may arm the step again; before this, Run does it.
        _isLevelStepLive = true;
        step.OnCompleted.Subscribe(_levelTurn, [this] { CompeledStep(); });
        step.OnHide.Subscribe(_levelTurn, [this] { CloseMessage(Track::Level); });
    }
    else
    {
        step.OnCompleted.Subscribe(_situationTurn, [this] { CompeledSituationStep(); });
        step.OnHide.Subscribe(_situationTurn, [this] { CloseMessage(Track::Situation); });
    }
}

void TutorialBrain::EndLevel()
{
    ReleasePointer();
    // A situation that has the panel closes it, and lets the adverts go on, when it ends.
    if (_isSituationMessage)
    {
        _isLevelMessage = false;
        return ChangeButtonsState(true);
    }
    HideMessage();
    ChangeButtonsState(true);
    InterstitialAdsController::OnRestartTimer.Raise();
}

void TutorialBrain::EndSituation()
{
    // A level message that is still to be read, or one that has come up meanwhile, follows on the open panel.
    const bool isLevelStepWaiting = CurrentStep && !_isLevelStepLive && !CurrentStep.As<EmptyStep>();
    if (_isLevelMessage || isLevelStepWaiting)
    {
        // The panel stays open. Clearing the flag lets a level step that waits in Run go on, while
        // ReturnToLevel serves one that is already live.
        _isSituationMessage = false;
        return ReturnToLevel();
    }
    ReleasePointer();
    HideMessage();
    ChangeButtonsState(true);
    InterstitialAdsController::OnRestartTimer.Raise();
    ReturnToLevel();
}

// The level's step has gone on listening for its action, but lost the button, and the arrow to the situation.
void TutorialBrain::ReturnToLevel()
{
    if (!CurrentStep || !_isLevelStepLive)
        return;
    if (CurrentLevel == 1)
        PointerBrain::SetTutorState.Raise(true);
    if (_isLevelMessage)
        Show(*CurrentStep);
    Arm(*CurrentStep);
}

void TutorialBrain::OpenMessage()
{
    // Set before Freeze starts, so that steps in Run hold back until it has finished.
    _panel = Panel::Opening;
    _canvasGroup->Object().SetActive(true);
    InterstitialAdsController::OnStopTimer.Raise();
    if (CurrentLevel == 1)
        ChangeButtonsState(false);
    // On real time, as the slowed clock would stretch it: at a scale of 0.001, half a second takes
    // 500.
    FadeTo(1, Clock::Real);
    _message.Restart(*this);
    Freeze().Detach().Until(_message);
}

// A screen switch runs on game time and takes no input: frozen, it would never end. So the freeze waits for one that is
// under way, and gives way to one that a zone's last moment of dwelling starts under the message.
Task<> TutorialBrain::Freeze()
{
    co_await Delay(PauseBeforeFreeze);
    co_await WaitUntil([this] { return !_screens->IsSwitching(); });
    _panel = Panel::Frozen;
    Time::SetScale(FrozenTimeScale);
    CustomJoystick::OnSetActive.Raise(false);
    // Tied to `_message`, so the check ends with the message.
    EveryFrame().Subscribe(_message, [this] { Time::SetScale(_screens->IsSwitching() ? 1 : FrozenTimeScale); });
}

// The panel is hidden only if the other track has no message on it. A level message closed under a
// situation just loses its flag, and a situation closed over a level message hands the panel back.
void TutorialBrain::CloseMessage(Track track)
{
    if (track == Track::Level && _isSituationMessage)
    {
        _isLevelMessage = false;
        return;
    }
    if (track == Track::Situation && _isLevelMessage)
    {
        _isSituationMessage = false;
        return ReturnToLevel();
    }
    HideMessage();
}

void TutorialBrain::HideMessage()
{
    Log::Error("HideMessage");
    _isLevelMessage = false;
    _isSituationMessage = false;
    _panel = Panel::Closed;
    // Must come before Unfreeze, or the check in Freeze could slow time again; it also drops a
    // freeze still in its delay.
    _message.End();
    Unfreeze();
    FadeTo(0, Clock::Game);
    _canvasGroup->Object().SetActive(false);
}

void TutorialBrain::FadeTo(float alpha, Clock clock)
{
    // Ends the running fade, so that two do not pull at the same alpha.
    _fade.Kill();
    _fade = Tweens::Fade(*_canvasGroup, alpha, FadeTime);
    if (clock == Clock::Real)
        _fade.Unscaled();
}

void TutorialBrain::ChangeButtonsState(bool state) const
{
    for (const auto& button : _buttons)
        button->SetActive(state);
}

} // namespace cafe
