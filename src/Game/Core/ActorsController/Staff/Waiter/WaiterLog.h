#pragma once

#include <filesystem>
#include <string_view>

namespace cafe
{

/// One waiter's changes of state, in a file of its own in the data folder. A run numbers its waiters from 1, so it
/// replaces the files of the run before.
class WaiterLog
{
public:
    WaiterLog();

    /// A line that cannot be written is lost, and nothing else.
    void Add(std::string_view pre, std::string_view post);

private:
    std::filesystem::path _file;
    bool _isBegun = false;
};

} // namespace cafe
