/*
 * Plays the game unattended up to the gate of a given level. `Play` repeats small steps until the
 * screen after that gate shows, or gives up when time runs out or the money stops moving. A step
 * either lets the current shift work or gets past whatever screen is in the way. A shift and its
 * pace begin and end together, and each pair that ends leaves one report.
 */
#include "Driver/Autoplay/Menus.h"
#include "Driver/Autoplay/Pace.h"
#include "Driver/Autoplay/Shift.h"
#include "Driver/Running.h"

#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Screens/HomeScreen.h"
#include "Game/Screens/IMainGameModeScreen.h"

namespace cafe::Autoplay
{
namespace
{

constexpr float DefaultSecondsPerLevel = 1800;
/// When not a coin has come or gone for so many seconds, none ever will.
constexpr float LongestStandstill = 400;

/// One run of the command: from wherever the game is to the screen that follows the gate of `lastLevel`.
class Player final : public Owner
{
public:
    Player(Driver& driver, int lastLevel) : _driver(driver), _hands(driver), _lastLevel(lastLevel)
    {
        // A game that is already past the last level counts as through: on level 4 with a
        // `lastLevel` of 3, only the screen is still awaited. The level is not asked for without a
        // level scope.
        _isGateTaken = Running::LevelScope() && CurrentLevel() > lastLevel;
        NextLevelController::OnNextLevel.Subscribe(*this, [this] { _isGateTaken = CurrentLevel() == _lastLevel; });
    }

    /// Reports the levels that it played, whether it gets through or throws.
    void Play(float seconds, Json& answer)
    {
        // Runs on a throw too. The open shift has to end first, or its level would be absent from
        // the reports.
        const Finally report([&] {
            EndShift();
            answer["seconds"] = _hands.Now();
            answer["levels"] = _reports;
        });
        while (!HasArrived())
        {
            if (_hands.Now() > seconds || IsAtAStandstill())
                throw std::runtime_error(fmt::format("Gave up after {:.0f} s {}", _hands.Now(), Situation()));
            TakeAStep();
        }
    }

private:
    static int CurrentLevel() { return Running::Get<ILevelController>().CurrentLevel().Value(); }

    bool HasArrived() const
    {
        return _isGateTaken && (Running::IsShowing<IMainGameModeScreen>() || Running::IsShowing<IHomeScreen>());
    }

    bool IsAtAStandstill()
    {
        const auto* purse = Running::Find<IMoneyService>();
        // `exchange` hands back the amount seen last time, so a gain and a loss both restart the
        // clock. Without a purse the clock simply runs on.
        if (purse && std::exchange(_money, purse->CurrentMoney().Value()) != purse->CurrentMoney().Value())
            _lastCoin = _hands.Now();
        return _hands.Now() - _lastCoin > LongestStandstill;
    }

    void TakeAStep()
    {
        // An old shift is closed before the next check, so a new one can begin within the same
        // step.
        if (_shift && _shift->IsOver())
            EndShift();
        if (!_shift && Running::IsShowing<IMainGameModeScreen>() && Running::LevelScope())
            BeginShift();

        if (!_shift || !_shift->CanWork())
            GetPastTheScreen(_hands, _lastLevel);
        else
            _shift->Work();
    }

    void BeginShift()
    {
        _shift.emplace(_hands);
        // Made after the shift, whose level it needs, and before the handlers below that use it.
        _pace.emplace(_shift->Level(), _hands.Now());
        _shift->OnBought().Subscribe(*this, [this] { _pace->NotePurchase(_hands.Now()); });
        _shift->OnIdled.Subscribe(*this, [this](float seconds) { _pace->NoteIdling(seconds); });
    }

    void EndShift()
    {
        // The report has to be taken before the reset. Without a pace there is nothing to add, so
        // `Play` may call this at the end in any state.
        if (_pace)
            _reports.push_back(_pace->Report(_hands.Now()));
        _pace.reset();
        _shift.reset();
    }

    std::string Situation() const
    {
        if (_shift && !_shift->IsOver() && _shift->CanWork())
            return _shift->Situation();
        const Json state = _driver.State();
        return fmt::format("on the screen {}, waiting for a way on among {}", state.At("screen").Dump(),
                           state.At("controls").Dump());
    }

    Driver& _driver;
    Hands _hands;
    int _lastLevel;
    bool _isGateTaken = false;
    int _money = 0;
    float _lastCoin = 0;
    std::optional<Shift> _shift;
    std::optional<Pace> _pace;
    Json::Array _reports;
};

void AutoplayCommand(Driver& driver, Arguments& arguments, Json& answer)
{
    const int lastLevel = arguments.Integer();
    if (lastLevel < 1)
        throw std::invalid_argument("Levels count from 1");
    // The limit covers the whole run, not one level: a `lastLevel` of 3 gives 5400 seconds by
    // default.
    const float seconds =
        arguments.IsEmpty() ? DefaultSecondsPerLevel * static_cast<float>(lastLevel) : arguments.Seconds();
    arguments.End();
    Player(driver, lastLevel).Play(seconds, answer);
}

} // namespace

REGISTER_COMMAND("autoplay", AutoplayCommand);

} // namespace cafe::Autoplay
