#pragma once

#include "Engine/Ui/Font.h"
#include "Engine/Ui/Markup.h"

namespace cafe
{

/// A text broken into lines, at the largest size at which it fits its room.
class TextBlock
{
public:
    struct Settings
    {
        Vec2 room;
        float fontSize = 0;
        float minScale = 1;
        bool wrap = true;
        bool rich = true;

        bool operator==(const Settings&) const = default;
    };

    /// Does nothing if it was last given the same.
    void Set(std::string_view text, const Settings& settings);

    Vec2 Size() const { return _size; }
    bool Fits() const;
    /// After shrinking.
    float FontSize() const { return _fontSize; }

    /// Calls `visit(glyph, character, pen)` for each character, with the block aligned in `area`. Answers the middle
    /// of the last line's end.
    template <class Visit> Vec2 ForEachGlyph(const Rect& area, Vec2 align, Visit&& visit) const
    {
        float top = area.min.y + (area.Size().y - _size.y) * align.y + _size.y;
        Vec2 end;
        for (const Line& line : _lines)
        {
            Vec2 pen(area.min.x + (area.Size().x - line.width) * align.x, top - line.height * BaselineShare);
            for (std::size_t i = line.begin; i < line.end; ++i)
            {
                visit(*_glyphs[i], _characters[i], pen);
                pen.x += Advance(i);
            }
            end = {pen.x, top - line.height / 2};
            top -= line.height;
        }
        return end;
    }

private:
    /// In ems.
    static constexpr float LineHeight = 1.2f;
    /// From a line's top: it puts capitals and digits in the middle.
    static constexpr float BaselineShare = 0.81f;

    struct Line
    {
        std::size_t begin;
        std::size_t end;
        float width;
        float height;
    };

    float Advance(std::size_t index) const { return _glyphs[index]->advance * _characters[index].size * _fontSize; }
    void BreakLines(bool splitWords);
    void AddLine(std::size_t begin, std::size_t end);

    std::string _text;
    Settings _settings;
    std::vector<StyledCharacter> _characters;
    std::vector<Font::Glyph*> _glyphs;
    std::vector<Line> _lines;
    float _fontSize = 0;
    Vec2 _size;
};

} // namespace cafe
