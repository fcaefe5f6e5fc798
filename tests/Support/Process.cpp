/*
 * Runs shell commands as child processes whose standard output comes back through a pipe.
 * `ReadLine` takes it piece by piece, while `Finish` drains the rest and then collects the exit
 * status. The virtual display is such a child, found by the number it prints.
 */
#include "Support/Process.h"

#include <fmt/core.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace cafe
{

Process::Process(const std::string& command)
{
    int ends[2];
    // Close-on-exec leaves the command just its copy on standard output, so reading ends once the
    // writers are gone.
    if (::pipe2(ends, O_CLOEXEC) != 0 || (_id = ::fork()) < 0)
        throw std::runtime_error("Cannot start " + command);
    if (_id == 0)
    {
        // A test that crashes leaves nothing running.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(ends[1], STDOUT_FILENO);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        ::_exit(EXIT_FAILURE);
    }
    ::close(ends[1]);
    _output = ends[0];
}

Process::~Process()
{
    if (_id != 0)
    {
        Signal(SIGTERM);
        ::waitpid(_id, nullptr, 0);
    }
    ::close(_output);
}

std::optional<std::string> Process::ReadLine()
{
    std::string line;
    for (char next = 0; ::read(_output, &next, 1) == 1; line += next)
    {
        if (next == '\n')
            return line;
    }
    // A last line without a newline still counts; an empty line in the middle comes back as an
    // empty string, not as nothing.
    return line.empty() ? std::nullopt : std::optional(line);
}

void Process::Signal(int signal) const
{
    if (_id != 0)
        ::kill(_id, signal);
}

Process::Outcome Process::Finish()
{
    std::string output;
    while (const auto line = ReadLine())
        output += *line + '\n';
    // Clearing the id keeps the destructor from signalling or awaiting a process that has already
    // been collected.
    int status = 0;
    ::waitpid(std::exchange(_id, 0), &status, 0);
    // Death by SIGTERM, signal 15, gives 143.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}

std::string BuiltProgram(std::string_view name)
{
    return fmt::format("'{}'", (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string());
}

VirtualDisplay::VirtualDisplay(int width, int height)
    : _server(fmt::format("exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 2>/dev/null", width, height))
{
    const auto number = _server.ReadLine();
    if (!number)
        throw std::runtime_error("Xvfb did not start");
    ::setenv("DISPLAY", (":" + *number).c_str(), 1);
    ::unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay()
{
    ::unsetenv("DISPLAY");
}

} // namespace cafe
