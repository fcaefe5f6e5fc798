#include "Driver/Driver.h"
#include "Driver/Running.h"

#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Services/IUiScreenService.h"

#include <csignal>
#include <ctime>
#include <fstream>

namespace cafe
{
namespace
{

/// A moment for the process to be killed at. No other process could aim so well, as a payment takes microseconds.
struct Doom
{
    int line = 0;
    int microsecondsLater = 0;
};

/// The kernel sends the signal, whatever the process is doing then.
void KillIn(int microseconds)
{
    constexpr long NanosecondsPerSecond = 1'000'000'000;
    const long nanoseconds = std::max(1L, microseconds * 1000L);
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    const itimerspec once{.it_value = {nanoseconds / NanosecondsPerSecond, nanoseconds % NanosecondsPerSecond}};
    timer_t timer{};
    if (::timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || ::timer_settime(timer, 0, &once, nullptr) != 0)
        throw std::runtime_error("Cannot set a timer");
}

/// Writes "SECONDS MONEY SCREEN" every frame, and whenever the money changes, before the change is saved. Each line is
/// flushed, so that it tells what the player had at the moment when the process was killed.
class Ledger final : public Owner
{
public:
    Ledger(const std::filesystem::path& file, Doom doom) : _file(file, std::ios::app), _doom(doom)
    {
        if (!_file)
            throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
        GetLifetime().EndWith(OwnerOf(_money));
        GetLifetime().EndWith(OwnerOf(_screens));
        _money.CurrentMoney().Subscribe(*this, [this] { WriteLine(); });
        Engine::Current().On(Phase::Destruction).Subscribe(*this, [this] {
            _seconds += Driver::FrameTime;
            WriteLine();
        });
    }

private:
    void WriteLine()
    {
        const auto screen = _screens.CurrentScreen();
        _file << fmt::format("{:.3f} {} {}\n", _seconds, _money.CurrentMoney().Value(),
                             screen ? OwnerOf(*screen).ClassName() : "None")
              << std::flush;
        if (++_lines == _doom.line)
            KillIn(_doom.microsecondsLater);
    }

    IMoneyService& _money = Running::Get<IMoneyService>();
    IUiScreenService& _screens = Running::Get<IUiScreenService>();
    std::ofstream _file;
    Doom _doom;
    int _lines = 0;
    double _seconds = 0;
};

void LedgerCommand(Driver&, Arguments& arguments, Json&)
{
    const std::filesystem::path file = arguments.Word();
    const Doom doom = arguments.IsEmpty() ? Doom() : Doom{arguments.Integer(), arguments.Integer()};
    arguments.End();
    Engine::Provide<Ledger>(std::make_unique<Ledger>(file, doom));
}

} // namespace

REGISTER_COMMAND("ledger", LedgerCommand);

} // namespace cafe
