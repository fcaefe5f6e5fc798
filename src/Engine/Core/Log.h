#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace cafe
{

/// `Error` is an ordinary line, of which the game writes many. A `Fault` is a bug: a normal game has none.
enum class LogLevel
{
    Info,
    Warning,
    Error,
    Fault
};

namespace Log
{

void Write(LogLevel level, std::string_view text);

template <class... Values> void Info(fmt::format_string<Values...> format, Values&&... values)
{
    Write(LogLevel::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values> void Warning(fmt::format_string<Values...> format, Values&&... values)
{
    Write(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values> void Error(fmt::format_string<Values...> format, Values&&... values)
{
    Write(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
}

/// Logs and counts an exception that nobody handled.
void Fault(const std::exception_ptr& exception);

} // namespace Log

/// Runs `action`; an exception out of it is a fault, and the game goes on.
template <class Action> void Guarded(Action&& action) noexcept
{
    try
    {
        action();
    }
    catch (...)
    {
        Log::Fault(std::current_exception());
    }
}

} // namespace cafe
