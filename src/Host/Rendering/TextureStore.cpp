/*
 * Keeps textures on the graphics card in two ways: small sprites are packed into one atlas, and
 * everything else gets a copy of its own, keyed by id and wrap mode. Admit packs a batch, after
 * which PlaceOf tells where each sprite is and falls back to a copy for what was not packed.
 * Copies are dropped by age in NextFrame, while the atlas is emptied only when a batch does not
 * fit. Textures with a painter get only storage here, and CanvasIfStale says when to paint it.
 */
#include "Host/Rendering/TextureStore.h"

#include <bit>

namespace cafe
{
namespace
{

constexpr int AtlasSize = 2048;
constexpr int AtlasLevels = 4;
/// One pixel of the smallest level. Sprites keep this far from their cells' edges, so that none bleeds into another.
constexpr int Gutter = 1 << (AtlasLevels - 1);
// The longest side a sprite may have in the atlas, in pixels.
constexpr int LargestPacked = 512;
// Half a minute at 60 frames a second.
constexpr std::uint64_t FramesKept = 1800;

/// Premultiplied and bottom row first, in a cell of `size` whose margin repeats the picture's edge.
Bitmap Prepared(const Texture& texture, glm::ivec2 size, int margin)
{
    // The clamps below use the source's own size, so this single white pixel would fill the whole
    // cell if nothing replaced it.
    Bitmap source{{1, 1}, {Rgba(255)}};
    Guarded([&] { source = texture.Decode(); });
    Bitmap cell{size, {}};
    cell.pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y)
    {
        // Rows are flipped and the margin repeats the nearest one. For a picture 4 high with a
        // margin of 8, y from 0 to 8 reads row 3, y = 11 reads row 0, and so does everything
        // above.
        const int row = source.size.y - 1 - std::clamp(y - margin, 0, source.size.y - 1);
        for (int x = 0; x < size.x; ++x)
        {
            const glm::ivec4 pixel = source.At(std::clamp(x - margin, 0, source.size.x - 1), row);
            // The 127 rounds to the nearest value: 200 at alpha 128 gives 100. The pixel was
            // widened to ints first, as the product does not fit a byte.
            cell.pixels.emplace_back((glm::ivec3(pixel) * pixel.a + 127) / 255, pixel.a);
        }
    }
    return cell;
}

Bitmap Halved(const Bitmap& whole)
{
    // A side never shrinks below 1, and the clamp in `at` then reads its only pixel twice. An odd
    // side loses its last pixel: 5 becomes 2. Averaging is right only because colours are
    // premultiplied, so clear pixels add none.
    Bitmap half{glm::max(whole.size / 2, 1), {}};
    half.pixels.reserve(static_cast<std::size_t>(half.size.x) * half.size.y);
    const auto at = [&whole](int x, int y) {
        return glm::ivec4(whole.At(std::min(x, whole.size.x - 1), std::min(y, whole.size.y - 1)));
    };
    for (int y = 0; y < half.size.y * 2; y += 2)
    {
        for (int x = 0; x < half.size.x * 2; x += 2)
            half.pixels.emplace_back((at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1) + 2) / 4);
    }
    return half;
}

/// Into the bound texture.
void UploadLevels(Bitmap bitmap, glm::ivec2 origin, int levels)
{
    for (int level = 0; level < levels; ++level)
    {
        if (level > 0)
            bitmap = Halved(bitmap);
        // The shifts are exact for the atlas because cells start at multiples of the gutter: 40
        // becomes 20, 10 and 5.
        glTexSubImage2D(GL_TEXTURE_2D, level, origin.x >> level, origin.y >> level, bitmap.size.x, bitmap.size.y,
                        GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

// Painted textures stay out, as they are drawn into as whole textures.
bool BelongsInAtlas(const Texture& sprite)
{
    return !sprite.GetPainter() && std::max(sprite.Size().x, sprite.Size().y) <= LargestPacked;
}

} // namespace

TextureStore::TextureStore()
    : _white(Bitmap{{1, 1}, {Rgba(255)}}), _atlas(gl::MakeTexture({AtlasSize, AtlasSize}, AtlasLevels))
{
}

void TextureStore::NextFrame()
{
    ++_frame;
    // Strictly older: at frame 2000 a copy last used in frame 199 goes and one from frame 200
    // stays.
    std::erase_if(_copies, [this](const auto& entry) { return entry.second.lastUse + FramesKept < _frame; });
}

void TextureStore::Admit(const SpriteBatch& batch)
{
    if (TryAdmit(batch))
        return;
    // Full of sprites of the past. Any that find no room even in an empty atlas get copies of their own.
    _shelves.clear();
    _packed.clear();
    // The result does not matter here, because PlaceOf makes a copy for whatever is still left
    // out.
    TryAdmit(batch);
}

bool TextureStore::TryAdmit(const SpriteBatch& batch)
{
    // White comes first so that plain sprites share the atlas, and with it a draw call, with
    // textured ones.
    bool allFit = TryPack(_white);
    for (const auto& group : batch.Groups())
    {
        for (const auto& fan : batch.FansOf(group))
        {
            const Texture* sprite = fan.style.texture;
            // A sprite that already has its own copy is not tried again. Otherwise one that never
            // fits would empty the atlas every frame. The packing goes on after a failure, so
            // smaller sprites can still get in.
            if (sprite && BelongsInAtlas(*sprite) && !_copies.contains({sprite->Id(), GL_CLAMP_TO_EDGE}))
                allFit &= TryPack(*sprite);
        }
    }
    return allFit;
}

bool TextureStore::TryPack(const Texture& sprite)
{
    if (_packed.contains(sprite.Id()))
        return true;
    // Rounded up to whole gutters, plus one gutter on each side: 30 by 17 becomes 48 by 40.
    // Multiples of the gutter keep the cells aligned in every level.
    const glm::ivec2 cell = (sprite.Size() + Gutter - 1) / Gutter * Gutter + 2 * Gutter;
    const std::optional<glm::ivec2> origin = FindRoom(cell);
    if (!origin)
        return false;
    glBindTexture(GL_TEXTURE_2D, _atlas);
    UploadLevels(Prepared(sprite, cell, Gutter), *origin, AtlasLevels);
    const Vec2 corner = *origin + Gutter;
    // Covers the picture's exact size, without the margin or the rounding.
    _packed[sprite.Id()] = {corner / Vec2(AtlasSize), (corner + Vec2(sprite.Size())) / Vec2(AtlasSize)};
    return true;
}

std::optional<glm::ivec2> TextureStore::FindRoom(glm::ivec2 size)
{
    for (Shelf& shelf : _shelves)
    {
        // A shelf takes only cells at least two thirds as high as itself, to limit the waste above
        // them: one of height 48 takes heights from 32 to 48.
        const bool snug = size.y <= shelf.height && size.y * 3 >= shelf.height * 2;
        if (snug && shelf.used + size.x <= AtlasSize)
            return glm::ivec2(std::exchange(shelf.used, shelf.used + size.x), shelf.bottom);
    }
    const int bottom = _shelves.empty() ? 0 : _shelves.back().bottom + _shelves.back().height;
    // Only the height can run out on a new shelf, as LargestPacked keeps cells at most 528 wide.
    if (bottom + size.y > AtlasSize)
        return std::nullopt;
    _shelves.push_back({bottom, size.y, size.x});
    return glm::ivec2(0, bottom);
}

TextureStore::Place TextureStore::PlaceOf(const Texture* sprite)
{
    const Texture& texture = sprite ? *sprite : _white;
    if (const auto found = _packed.find(texture.Id()); found != _packed.end())
        return {_atlas, found->second};
    return {CopyOf(texture, GL_CLAMP_TO_EDGE).texture, SpriteBatch::WholeTexture};
}

GLuint TextureStore::CanvasIfStale(const Texture& rendered)
{
    const auto found = _copies.find({rendered.Id(), GL_CLAMP_TO_EDGE});
    // A live texture is stale once a frame. CopyOf marks it as used, so asking again in the same
    // frame gives 0, and so does asking after PlaceOf has made or used its copy.
    const bool stale = found == _copies.end() || (rendered.IsLive() && found->second.lastUse != _frame);
    return stale ? GLuint(CopyOf(rendered, GL_CLAMP_TO_EDGE).texture) : 0;
}

TextureStore::Copy& TextureStore::CopyOf(const Texture& texture, GLint wrap)
{
    auto found = _copies.find({texture.Id(), wrap});
    if (found == _copies.end())
    {
        const glm::ivec2 size = texture.Size();
        // A full chain down to one pixel: a longest side of 256 gives 9 levels. Live textures get
        // just one, as repainting would leave smaller levels outdated.
        const int levels = texture.IsLive() ? 1 : std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
        found =
            _copies.emplace(std::pair(texture.Id(), wrap), Copy{gl::MakeTexture(size, levels, GL_RGBA8, wrap)}).first;
        if (!texture.GetPainter())
            UploadLevels(Prepared(texture, size, 0), {0, 0}, levels);
    }
    found->second.lastUse = _frame;
    // Elements of a map do not move, so the reference survives later insertions, though not the
    // removal in NextFrame.
    return found->second;
}

} // namespace cafe
