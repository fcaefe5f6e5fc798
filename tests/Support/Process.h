#pragma once

#include <optional>
#include <string>

namespace cafe
{

/// A shell command that runs beside the test, and is terminated if it is still there at the end.
class Process
{
public:
    struct Outcome
    {
        /// As a shell tells it: 128 and the signal's number for a process that was killed.
        int exitCode;
        std::string output;
    };

    /// Begin it with "exec" if it is to be signalled.
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for a line of its standard output; nothing at the end.
    std::optional<std::string> ReadLine();
    void Signal(int signal) const;
    /// Waits for the end, and answers the output that has not been read.
    Outcome Finish();

private:
    int _id = 0;
    int _output = -1;
};

/// One of the programs that are built beside the tests, quoted for the shell.
std::string BuiltProgram(std::string_view name);

/// An X server without a screen, which is this process's and its children's display while it lives.
class VirtualDisplay
{
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

private:
    Process _server;
};

} // namespace cafe
