#pragma once

#include "Engine/Graphics/Texture.h"

#include <map>

namespace cafe
{

/// The game's one typeface. Lengths are in ems. Glyphs are distance fields, so one picture of each serves every size,
/// and its outline too; a picture is made when the glyph is first drawn.
class Font final : public Owner
{
public:
    /// How far the distance field reaches beyond a glyph's edge.
    static constexpr float Reach = 1.0f / 6;

    struct Glyph
    {
        unsigned index = 0;
        float advance = 0;
        bool rendered = false;
        /// Null for a glyph without ink.
        std::unique_ptr<Texture> picture;
        /// From the pen's position on the baseline.
        Rect box;
    };

    static Font& Get();

    /// Throws when the font is not installed.
    Font();
    ~Font() override;

    /// It lasts as long as the font.
    Glyph& GlyphOf(char32_t character);
    void Render(Glyph& glyph);

    /// The `SpriteStyle::threshold` that draws a glyph fattened by so much.
    static float Threshold(float fattening);

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::map<char32_t, Glyph> _glyphs;
};

} // namespace cafe
