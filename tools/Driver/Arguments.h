#pragma once

#include <string_view>

namespace cafe
{

/// The words of a command line, taken from the front. A missing or wrong one throws.
class Arguments
{
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    bool IsEmpty() const;
    std::string_view Word();
    float Number();
    int Integer();
    /// A number of seconds, from none to a simulated day.
    float Seconds();
    /// "on" or "off".
    bool Switch();
    /// All that is left, inner spaces included: a name, a path, a text.
    std::string_view Rest();
    /// Refuses anything more. A command calls it before it acts.
    void End() const;

private:
    std::string_view _rest;
};

} // namespace cafe
