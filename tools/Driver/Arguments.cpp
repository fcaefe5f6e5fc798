/*
 * Reads typed values off the front of a line. The getters build on each other: numbers and
 * switches take a `Word`, and `Word` takes the `Rest` and puts back what it does not use, so
 * trimming and the check for a missing argument happen in one place. Only views are kept, so the
 * text must outlive them.
 */
#include "Driver/Arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace cafe
{
namespace
{

constexpr std::string_view Blanks = " \t\r";
constexpr float LongestSpan = 24 * 60 * 60;

std::string_view Trimmed(std::string_view text)
{
    // For " a b " the first is 1 and the last 3, which leaves the three characters "a b".
    const auto first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

template <class T> T Parse(std::string_view word, std::string_view kind)
{
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "12x" fails. `from_chars` also reads "inf" and "nan" as
    // floats, hence the last test.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", word, kind));
    return value;
}

} // namespace

bool Arguments::IsEmpty() const
{
    return Trimmed(_rest).empty();
}

std::string_view Arguments::Word()
{
    const std::string_view rest = Rest();
    const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
    // `Rest` has emptied the member, so what follows the word is stored again.
    _rest = rest.substr(word.size());
    return word;
}

float Arguments::Number()
{
    return Parse<float>(Word(), "a number");
}

int Arguments::Integer()
{
    return Parse<int>(Word(), "a whole number");
}

float Arguments::Seconds()
{
    const float seconds = Number();
    if (seconds < 0 || seconds > LongestSpan)
        throw std::invalid_argument(fmt::format("The seconds must be from 0 to {}", LongestSpan));
    return seconds;
}

bool Arguments::Switch()
{
    const std::string_view word = Word();
    if (word != "on" && word != "off")
        throw std::invalid_argument(fmt::format("\"{}\" is neither on nor off", word));
    return word == "on";
}

std::string_view Arguments::Rest()
{
    if (IsEmpty())
        throw std::invalid_argument("An argument is missing");
    return Trimmed(std::exchange(_rest, {}));
}

void Arguments::End() const
{
    if (!IsEmpty())
        throw std::invalid_argument(fmt::format("\"{}\" is too much", Trimmed(_rest)));
}

} // namespace cafe
