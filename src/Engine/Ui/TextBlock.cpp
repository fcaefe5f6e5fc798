/*
 * Breaks styled characters into lines and looks for the largest font size at which they fit the
 * room. Set reads the text into _characters and the parallel _glyphs, then calls BreakLines again
 * for each size it tries; AddLine collects the lines and the total size that Fits compares with
 * the room.
 */
#include "Engine/Ui/TextBlock.h"

namespace cafe
{
namespace
{

constexpr float ShrinkStep = 0.95f;
/// A rectangle that was fitted to the text may come out smaller by a rounding error.
constexpr float Slack = 0.1f;
constexpr float SmallestScale = 0.01f;

} // namespace

void TextBlock::Set(std::string_view text, const Settings& settings)
{
    if (text == _text && settings == _settings)
        return;
    _text = text;
    _settings = settings;
    _characters = ReadMarkup(text, settings.rich);
    _glyphs.clear();
    for (const StyledCharacter& character : _characters)
        _glyphs.push_back(&Font::Get().GlyphOf(character.code));

    // A word is split only when no allowed size keeps it whole.
    const float smallest = settings.fontSize * std::max(settings.minScale, SmallestScale);
    // With a size of 40 and a minScale of 0.5 this tries 40, 38, 36.1 and so on while above 20; a
    // minScale of 1 skips the loop.
    for (_fontSize = settings.fontSize; _fontSize > smallest; _fontSize *= ShrinkStep)
    {
        BreakLines(false);
        if (Fits())
            return;
    }
    _fontSize = std::min(smallest, settings.fontSize);
    BreakLines(true);
}

bool TextBlock::Fits() const
{
    return _characters.empty() || (_size.x <= _settings.room.x + Slack && _size.y <= _settings.room.y + Slack);
}

void TextBlock::BreakLines(bool splitWords)
{
    _lines.clear();
    _size = {};
    std::size_t begin = 0;
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < _characters.size();)
    {
        const char32_t code = _characters[i].code;
        if (code == ' ')
            lastSpace = i;
        width += Advance(i);
        const bool overflows = _settings.wrap && code != ' ' && width > _settings.room.x + Slack;

        std::size_t next = 0;
        if (code == '\n')
        {
            AddLine(begin, i);
            next = i + 1;
        }
        else if (overflows && lastSpace > begin)
        {
            // The space at the break belongs to neither line, and the scan goes back to the
            // character after it to measure that word anew.
            AddLine(begin, lastSpace);
            next = lastSpace + 1;
        }
        else if (overflows && splitWords && i > begin)
        {
            // Needing i past begin puts at least one character on the line; otherwise a narrow
            // room would loop for ever.
            AddLine(begin, i);
            next = i;
        }
        else
        {
            ++i;
            continue;
        }
        i = begin = next;
        width = 0;
    }
    AddLine(begin, _characters.size());
}

void TextBlock::AddLine(std::size_t begin, std::size_t end)
{
    float width = 0;
    // An empty line, as between two newlines, takes the height of text of size 1.
    float largest = begin == end ? 1 : 0;
    for (std::size_t i = begin; i < end; ++i)
    {
        width += Advance(i);
        largest = std::max(largest, _characters[i].size);
    }
    _lines.push_back({begin, end, width, largest * _fontSize * LineHeight});
    _size = {std::max(_size.x, width), _size.y + _lines.back().height};
}

} // namespace cafe
