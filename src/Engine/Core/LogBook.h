#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Reactive/Event.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace cafe
{

/// Where the lines of `Log` go: the log file, and the terminal for faults (or for everything when verbose).
class LogBook
{
public:
    /// Throws when the file cannot be written.
    LogBook(const std::filesystem::path& file, bool verbose);

    void Write(LogLevel level, std::string_view text);
    void Flush();
    int FaultCount() const { return _faults; }

    Event<LogLevel, std::string_view> OnLine;

private:
    std::unique_ptr<std::FILE, decltype(&std::fclose)> _file;
    bool _verbose;
    int _faults = 0;
};

} // namespace cafe
