/*
 * Writes numbers with the separators of a locale. OfLocale looks the language up in two lists and
 * otherwise keeps the English defaults. Trimmed and Grouped both start from the text that Fixed
 * makes, so rounding and the sign of zero are settled there.
 */
#include "Engine/Localisation/Localisation.h"

#include <algorithm>

namespace cafe
{
namespace
{

constexpr std::string_view NoBreakSpace = "\u00a0";
constexpr std::array CommaAndSpace{"be", "bg", "cs", "fi", "fr", "hu", "kk", "nb", "pl", "ru", "sk", "sv", "uk"};
constexpr std::array CommaAndPoint{"da", "de", "el", "es", "id", "it", "nl", "pt", "ro", "tr", "vi"};

} // namespace

NumberFormat NumberFormat::OfLocale(std::string_view locale)
{
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (std::find(CommaAndSpace.begin(), CommaAndSpace.end(), language) != CommaAndSpace.end())
        return {",", NoBreakSpace};
    if (std::find(CommaAndPoint.begin(), CommaAndPoint.end(), language) != CommaAndPoint.end())
        return {",", "."};
    return {};
}

std::string NumberFormat::Fixed(double value, int decimals) const
{
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // A small negative number may round to nothing: -0.001 with two decimals gives "-0.00", which
    // becomes "0.00".
    if (text.find_first_not_of("-0.") == std::string::npos && text.starts_with('-'))
        text.erase(0, 1);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

std::string NumberFormat::Trimmed(double value, int mostDecimals) const
{
    std::string text = Fixed(value, mostDecimals);
    // Without decimals the zeros are part of the number: "100" must not become "1".
    if (text.find(decimalSeparator) == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    // "2.00" is cut to "2." above and to "2" here, while "1.50" ends as "1.5".
    if (text.ends_with(decimalSeparator))
        text.resize(text.size() - decimalSeparator.size());
    return text;
}

std::string NumberFormat::Grouped(double value, int decimals) const
{
    constexpr std::size_t Group = 3;
    std::string text = Fixed(value, decimals);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    // Works from the right, so earlier insertions do not move later ones. "1234567.00" starts with
    // end at 7 and gets commas at 4 and then 1, giving "1,234,567.00". Counting from after the
    // sign keeps "-123" from becoming "-,123".
    for (std::size_t end = std::min(text.find(decimalSeparator), text.size()); end > first + Group; end -= Group)
        text.insert(end - Group, groupSeparator);
    return text;
}

} // namespace cafe
