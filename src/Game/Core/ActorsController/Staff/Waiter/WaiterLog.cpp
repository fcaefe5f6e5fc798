/*
 * Numbers each waiter's log file and writes its state changes, opening the file anew for every
 * line.
 */
#include "Game/Core/ActorsController/Staff/Waiter/WaiterLog.h"

#include "Engine/Engine.h"
#include "Engine/Storage/Files.h"

#include <fstream>

namespace cafe
{
namespace
{

struct WaiterNumbers final : Owner
{
    int last = 0;
};

} // namespace

WaiterLog::WaiterLog() : _file(Files::DataFolder() / fmt::format("log{}.txt", ++Engine::System<WaiterNumbers>().last))
{
}

void WaiterLog::Add(std::string_view pre, std::string_view post)
{
    // Only the first successful opening truncates; if opening fails, _isBegun stays false and the
    // next line tries to truncate again.
    std::ofstream file(_file, _isBegun ? std::ios::app : std::ios::trunc);
    file << pre << " -> " << post << " \n";
    _isBegun |= file.is_open();
}

} // namespace cafe
