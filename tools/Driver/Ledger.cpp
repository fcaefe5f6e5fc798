#include "Driver/Driver.h"
#include "Driver/Running.h"

#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Services/IUiScreenService.h"

#include <fstream>

namespace cafe
{
namespace
{

/// Writes "SECONDS MONEY SCREEN" every frame, and whenever the money changes, before the change is saved. Each line is
/// flushed, so that it tells what the player had at the moment when the process was killed.
class Ledger final : public Owner
{
public:
    explicit Ledger(const std::filesystem::path& file) : _file(file, std::ios::app)
    {
        if (!_file)
            throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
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
    }

    IMoneyService& _money = Running::Get<IMoneyService>();
    IUiScreenService& _screens = Running::Get<IUiScreenService>();
    std::ofstream _file;
    double _seconds = 0;
};

void LedgerCommand(Driver&, Arguments& arguments, Json&)
{
    Engine::Provide<Ledger>(std::make_unique<Ledger>(arguments.Rest()));
}

} // namespace

REGISTER_COMMAND("ledger", LedgerCommand);

} // namespace cafe
