/*
 * Reads price sheets strictly: a missing line or field, a bad number or a name repeated within a
 * table throws, so no partial table comes out. Split cuts the text into lines, a Row cuts one line
 * into fields and checks and converts them, and the Parse functions choose the lines and columns.
 * The pieces are views, so the text must outlive the parsing; the results hold copies.
 */
#include "Game/Static/CSVParser.h"

#include "Engine/Storage/Json.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

namespace cafe::CSVParser
{
namespace
{

// The product sheet's fields.
constexpr std::size_t MachineField = 0;
constexpr std::size_t ProductField = 1;
constexpr std::size_t PriceField = 2;
constexpr std::size_t DeliveryPriceField = 3;

// The economy sheet: a line for each price list, then the items.
constexpr std::array PriceLists = {"Buy price", "UP1", "UP2", "UP3", "NextLevel", "StartMoney"};
// Inclusive: 35 item lines follow the six price lists, and a shorter sheet is refused.
constexpr std::size_t LastItemLine = 40;
// Ten levels from here take fields 2 to 11.
constexpr std::size_t FirstLevelField = 2;
constexpr std::size_t LevelCount = 10;
constexpr std::size_t PriceTypeField = 13;
constexpr std::size_t ItemNameField = 15;

using Pieces = std::vector<std::string_view>;

// Empty pieces are kept: "a,,b" gives "a", "" and "b". Even an empty text gives one piece.
Pieces Split(std::string_view text, char separator)
{
    Pieces pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    // Blank text gives npos here, which the minimum turns into the full length, so nothing is
    // left.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // With nothing left the search gives npos, and adding 1 wraps round to a length of 0.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

class Row
{
public:
    Row(const Pieces& lines, std::size_t line) : _line(line)
    {
        if (line >= lines.size())
            Fail("the sheet ends before it");
        _fields = Split(lines[line], ',');
    }

    // Gives the field as it stands, blanks included; Number does its own trimming.
    std::string Text(std::size_t field) const
    {
        if (field >= _fields.size())
            Fail(fmt::format("there is no field {}", field));
        return std::string(_fields[field]);
    }

    int Number(std::size_t field) const
    {
        const std::string text = Text(field);
        std::string_view digits = Trimmed(text);
        // from_chars takes a minus but no plus, so a plus is dropped by hand. "+-5" keeps its plus
        // and is refused, not read as -5.
        if (digits.starts_with('+') && !digits.starts_with("+-"))
            digits.remove_prefix(1);
        int number = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        // The whole field must be used up: "12a" stops early and fails, as do an empty field and a
        // value too big for an int.
        if (error != std::errc() || end != digits.end())
            Fail(fmt::format("field {} is not a 32-bit number", field));
        return number;
    }

    std::vector<int> PricePerLevel() const
    {
        std::vector<int> prices(LevelCount);
        for (std::size_t level = 0; level < LevelCount; ++level)
            prices[level] = Number(FirstLevelField + level);
        return prices;
    }

    template <class T> void AddTo(std::map<std::string, T>& table, const std::string& name, T value) const
    {
        // try_emplace leaves an existing entry untouched and reports false.
        if (!table.try_emplace(name, std::move(value)).second)
            Fail(fmt::format("\"{}\" is named twice", name));
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const
    {
        throw DataError(fmt::format("line {}: {}", _line, reason));
    }

    std::size_t _line;
    Pieces _fields;
};

} // namespace

std::map<std::string, std::map<std::string, MachineDataDictionary>> ParseProductsData(std::string_view data)
{
    std::map<std::string, std::map<std::string, MachineDataDictionary>> machines;
    const Pieces lines = Split(data, '\n');
    // Skips the header. An empty line is refused for want of fields, so the text must not end in a
    // line feed.
    for (std::size_t line = 1; line < lines.size(); ++line)
    {
        const Row row(lines, line);
        // A dash anywhere in the field gives a delivery price of 0 without parsing the field.
        const bool isDelivered = row.Text(DeliveryPriceField).find('-') == std::string::npos;
        row.AddTo(machines[row.Text(MachineField)], row.Text(ProductField),
                  {row.Number(PriceField), isDelivered ? row.Number(DeliveryPriceField) : 0});
    }
    return machines;
}

std::map<std::string, std::vector<int>> ParsePriceConfig(std::string_view data)
{
    std::map<std::string, std::vector<int>> lists;
    const Pieces lines = Split(data, '\n');
    for (std::size_t line = 0; line < PriceLists.size(); ++line)
        lists[PriceLists[line]] = Row(lines, line).PricePerLevel();
    return lists;
}

std::map<std::string, DonatePriceData> ParseDonateConfig(std::string_view data)
{
    std::map<std::string, DonatePriceData> items;
    const Pieces lines = Split(data, '\n');
    for (std::size_t line = PriceLists.size(); line <= LastItemLine; ++line)
    {
        const Row row(lines, line);
        std::string name = row.Text(ItemNameField);
        // If the name is the line's last field, a CRLF sheet leaves a carriage return on it, and a
        // blank name would not look empty.
        std::erase(name, '\r');
        if (!name.empty())
            row.AddTo(items, name, {row.PricePerLevel(), row.Number(PriceTypeField)});
    }
    return items;
}

} // namespace cafe::CSVParser
