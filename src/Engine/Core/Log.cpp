/*
 * Sends each line to the engine's `LogBook` while an engine exists, and to stderr otherwise. The
 * book writes it to its file, repeats it on stderr if need be, and then raises `OnLine`.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/LogBook.h"

#include <array>
#include <cerrno>
#include <system_error>

namespace cafe
{
namespace
{

// A full disk or a closed terminal must not stop the game, so the result is not looked at.
void Print(std::FILE* file, LogLevel level, std::string_view text)
{
    // Indexed by the value of `LogLevel`, so both must keep the same order.
    static constexpr std::array Labels{"info", "warning", "error", "FAULT"};
    std::fprintf(file, "[%s] %.*s\n", Labels[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

} // namespace

// The "w" mode discards what the file held before.
LogBook::LogBook(const std::filesystem::path& file, bool verbose)
    : _file(std::fopen(file.c_str(), "we"), &std::fclose), _verbose(verbose)
{
    if (!_file)
        throw std::system_error(errno, std::generic_category(), fmt::format("Cannot write {}", file.string()));
}

void LogBook::Write(LogLevel level, std::string_view text)
{
    Print(_file.get(), level, text);
    if (_verbose || level == LogLevel::Fault)
        Print(stderr, level, text);
    if (level == LogLevel::Fault)
    {
        ++_faults;
        // Pushes the line out of the stdio buffer, so that it survives a crash right after the
        // fault.
        Flush();
    }
    OnLine.Raise(level, text);
}

void LogBook::Flush()
{
    std::fflush(_file.get());
}

void Log::Write(LogLevel level, std::string_view text)
{
    if (Engine::Exists())
        Engine::Current().GetLog().Write(level, text);
    else
        Print(stderr, level, text);
}

void Log::Fault(const std::exception_ptr& exception)
{
    try
    {
        // Rethrowing is how the type behind the pointer is found; the pointer must not be null.
        std::rethrow_exception(exception);
    }
    catch (const std::exception& error)
    {
        Write(LogLevel::Fault, error.what());
    }
    catch (...)
    {
        Write(LogLevel::Fault, "An exception of an unknown type");
    }
}

} // namespace cafe
