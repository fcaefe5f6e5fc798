/*
 * Turns UTF-8 text into characters that each carry their size and colour, and encodes characters
 * back. At a "<" in rich text the reader is offered the tag; if it refuses, the bracket is decoded
 * as ordinary text. Open colours and sizes sit on separate stacks, so the two kinds of tag may
 * overlap without nesting properly.
 */
#include "Engine/Ui/Markup.h"

#include <utf8proc.h>

#include <array>
#include <charconv>

namespace cafe
{
namespace
{

std::optional<unsigned> ReadNumber(std::string_view digits, int base)
{
    unsigned number = 0;
    // The digits must be used up to the last one, so "12x", an empty string, a sign or an overflow
    // yields nothing.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view hex)
{
    const auto number = ReadNumber(hex, 16);
    if (!number || (hex.size() != 6 && hex.size() != 8))
        return {};
    // Six digits get full alpha appended: ff8000 becomes ff8000ff, which reads as 1, 0.502, 0 and
    // 1.
    const unsigned rgba = hex.size() == 8 ? *number : (*number << 8) | 0xff;
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

class MarkupReader
{
public:
    void Add(char32_t code)
    {
        // The innermost tag wins and sizes do not multiply: 50% inside 80% gives 0.5, not 0.4.
        characters.push_back(
            {code, _sizes.empty() ? 1 : _sizes.back(), _colors.empty() ? std::nullopt : std::optional(_colors.back())});
    }

    /// False for what is not a tag.
    bool Obey(std::string_view tag)
    {
        // Tags must match exactly, in lower case and without extra spaces. A malformed colour
        // falls through to the end and is refused, so it shows as text.
        constexpr std::string_view ColorTag = "color=#";
        constexpr std::string_view SizeTag = "size=";
        if (tag == "br")
            Add('\n');
        else if (tag == "/color")
            Pop(_colors);
        else if (tag == "/size")
            Pop(_sizes);
        else if (const auto color = tag.starts_with(ColorTag) ? ReadColor(tag.substr(ColorTag.size())) : std::nullopt)
            _colors.push_back(*color);
        else if (tag.starts_with(SizeTag) && tag.ends_with('%'))
        {
            // Cuts off "size=" and the percent sign: "size=80%" leaves "80", stored as 0.8.
            const auto percent = ReadNumber(tag.substr(SizeTag.size(), tag.size() - SizeTag.size() - 1), 10);
            if (percent)
                _sizes.push_back(static_cast<float>(*percent) / 100);
            return percent.has_value();
        }
        else
            return false;
        return true;
    }

    std::vector<StyledCharacter> characters;

private:
    template <class T> static void Pop(std::vector<T>& stack)
    {
        // A closing tag with nothing open is swallowed without effect.
        if (!stack.empty())
            stack.pop_back();
    }

    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

} // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool rich)
{
    MarkupReader reader;
    // A character takes at least one byte, so the list does not have to grow later.
    reader.characters.reserve(text.size());
    while (!text.empty())
    {
        // A refused tag costs only its "<". In "<b <br>" the first try is "b <br", which fails,
        // and the real tag is still found further on.
        const auto close = rich && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && reader.Obey(text.substr(1, close - 1)))
        {
            text.remove_prefix(close + 1);
            continue;
        }
        utf8proc_int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
        if (length > 0)
            reader.Add(static_cast<char32_t>(code));
        // An invalid sequence is skipped one byte at a time, so decoding picks up again at the
        // next valid character. Moving on by at least one byte also makes the loop end.
        text.remove_prefix(length > 0 ? length : 1);
    }
    // A member is not moved out on return by itself, so without this the list would be copied.
    return std::move(reader.characters);
}

void AppendUtf8(std::string& text, char32_t character)
{
    // Four bytes are the most that UTF-8 needs. For a code beyond the Unicode range the length is
    // 0 and nothing is appended.
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
}

} // namespace cafe
