/*
 * Opens the typeface with FreeType and supplies glyphs in two steps. Looking a glyph up loads its
 * index and advance, which is enough to measure text; rendering adds the picture and its box,
 * once. Pixel values are divided by the em size on the way out, so callers work in ems. The
 * distance field's spread and the drawing threshold both derive from Reach and must stay in step.
 */
#include "Engine/Ui/Font.h"

#include "Engine/Core/Engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace cafe
{
namespace
{

/// From the package fonts-comfortaa.
constexpr const char* FontFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr int PixelsPerEm = 60;
constexpr auto Em = static_cast<float>(PixelsPerEm);
/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

} // namespace

struct Font::Face
{
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Closing the library also frees the face opened from it.
    ~Face() { FT_Done_FreeType(library); }

    // The slot belongs to the face and the next load overwrites it, so use it up before loading
    // another glyph.
    FT_GlyphSlot Load(unsigned index) const
    {
        return FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) == 0 ? face->glyph : nullptr;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font& Font::Get()
{
    return Engine::System<Font>();
}

Font::Font() : _face(std::make_unique<Face>())
{
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, FontFile, 0, &_face->face) != 0)
        throw std::runtime_error(fmt::format("Cannot read the font {}: install fonts-comfortaa", FontFile));
    // FreeType takes the spread in whole pixels: a sixth of a 60-pixel em is 10. The "bsdf" module
    // is the one that works from bitmaps, as Render needs.
    const auto spread = static_cast<FT_Int>(std::lround(Reach * Em));
    FT_Property_Set(_face->library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(_face->face, 0, PixelsPerEm);
}

Font::~Font() = default;

Font::Glyph& Font::GlyphOf(char32_t character)
{
    // Map entries stay where they are when others are added, so references handed out earlier
    // remain valid.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew)
    {
        // A character that the font lacks gets index 0, the font's own missing-character glyph.
        glyph.index = FT_Get_Char_Index(_face->face, character);
        if (const FT_GlyphSlot slot = _face->Load(glyph.index))
            glyph.advance = static_cast<float>(slot->advance.x) / Subpixels / Em;
    }
    return glyph;
}

void Font::Render(Glyph& glyph)
{
    // Marked before the attempt, so a glyph that fails or has no ink is not tried again.
    if (std::exchange(glyph.rendered, true))
        return;
    // Measuring distances from a bitmap is quicker than from the outline, and is not misled by overlapping strokes.
    const FT_GlyphSlot slot = _face->Load(glyph.index);
    // The normal pass makes the bitmap that the distance pass then reads. A space has zero width
    // and stops in between, leaving the picture null.
    if (!slot || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return;

    constexpr std::uint8_t White = 255;
    Bitmap bitmap{glm::ivec2(slot->bitmap.width, slot->bitmap.rows), {}};
    for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y)
    {
        for (std::ptrdiff_t x = 0; x < bitmap.size.x; ++x)
            bitmap.pixels.emplace_back(White, White, White, slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
    }
    // FreeType gives the top edge above the baseline; taking off the height yields the bottom. A
    // top of 40 and a height of 50 put it at -10 pixels, a sixth of an em below.
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - bitmap.size.y);
    glyph.box = {corner / Em, (corner + Vec2(bitmap.size)) / Em};
    glyph.picture = std::make_unique<Texture>(std::move(bitmap));
}

float Font::Threshold(float fattening)
{
    constexpr float Edge = 0.5f;
    // Any lower, and the picture's own rectangle would show.
    constexpr float Lowest = 0.08f;
    // 0.5 is the glyph's true edge, and fattening lowers the cut: 0.016 em gives 0.5 * (1 - 0.096)
    // = 0.452. From 0.14 em on, the lower limit holds.
    return std::max(Lowest, Edge * (1 - fattening / Reach));
}

} // namespace cafe
