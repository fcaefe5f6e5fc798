#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Geometry.h"

namespace cafe
{

class DrawList;

/// Pixels in rows from the top down.
struct Bitmap
{
    glm::ivec2 size;
    std::vector<Rgba> pixels;

    Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

/// A picture that never changes: a ".png" file, or pixels made in code. It also serves as a sprite. Texture
/// coordinates count from the lower left. The renderer gathers small sprites in an atlas of its own, so a glyph may
/// well be a texture by itself.
class Texture final : public Asset
{
public:
    /// Fills a draw list with what a rendered texture shows.
    using Painter = std::function<void(DrawList&)>;
    enum class Repaint
    {
        Never,
        EveryFrame
    };

    /// Reads only the size: nothing is decoded until the picture is drawn.
    explicit Texture(std::filesystem::path file);
    explicit Texture(Bitmap bitmap);
    /// A picture that the renderer paints when it is shown. See Previews.h.
    Texture(glm::ivec2 size, Painter painter, Repaint repaint);

    /// In pixels.
    glm::ivec2 Size() const { return _bitmap.size; }
    /// The nine-slice border in pixels (left, bottom, right, top), from the "slices.json" beside the file; else zero.
    Vec4 Border() const { return _border; }

    Bitmap Decode() const;
    const Painter& GetPainter() const { return _painter; }
    bool IsLive() const { return _repaint == Repaint::EveryFrame; }
    /// Never used again in this process, unlike an address.
    std::uint32_t Id() const { return _id; }

private:
    static std::uint32_t NextId();

    std::uint32_t _id = NextId();
    std::filesystem::path _file;
    Bitmap _bitmap;
    Vec4 _border;
    Painter _painter;
    Repaint _repaint = Repaint::Never;
};

} // namespace cafe
