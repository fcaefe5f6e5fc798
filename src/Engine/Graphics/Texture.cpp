/*
 * Makes textures from files, ready pixels or a painter, and decodes the files on demand. The file
 * constructor takes only the size and the nine-slice border; each `Decode` then reads the pixels
 * afresh and keeps no copy, so a caller that needs them again should hold on to them.
 */
#include "Engine/Graphics/Texture.h"

#include "Engine/Core/Engine.h"

#include <cstring>
#include <stb_image.h>

namespace cafe
{
namespace
{

const bool PngIsImported =
    Assets::RegisterImporter(".png", [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
        return std::make_unique<Texture>(file);
    });

Vec4 BorderOf(const std::filesystem::path& file)
{
    Vec4 border;
    if (!std::filesystem::exists(file.parent_path() / "slices.json"))
        return border;
    for (const auto& root : Engine::Current().Settings().assetFolders)
    {
        // The document's name is relative to the asset folder that holds the file. With the folder
        // "assets", "assets/ui/panel.png" leads to "ui/slices" and its entry "panel". A result
        // that starts with ".." means that the file lies outside this folder.
        const std::string slices = (file.parent_path().lexically_relative(root) / "slices").string();
        if (slices.starts_with(".."))
            continue;
        ReadContext context;
        if (const Json* entry = Assets::Document(slices).Find(file.stem().string()))
            Codec<Vec4>::Read(border, *entry, context);
        break;
    }
    return border;
}

} // namespace

// `_file` is declared before `_border`, so the path has already been moved into it when `BorderOf`
// reads it. Keep that order.
Texture::Texture(std::filesystem::path file) : _file(std::move(file)), _border(BorderOf(_file))
{
    if (!stbi_info(_file.c_str(), &_bitmap.size.x, &_bitmap.size.y, nullptr))
        throw DataError("this is not a picture");
}

Texture::Texture(Bitmap bitmap) : _bitmap(std::move(bitmap))
{
}

Texture::Texture(glm::ivec2 size, Painter painter, Repaint repaint)
    : _bitmap{size, {}}, _painter(std::move(painter)), _repaint(repaint)
{
}

Bitmap Texture::Decode() const
{
    // Without a file this is a copy of the stored bitmap, which for a painted texture has a size
    // but no pixels.
    if (_file.empty())
        return _bitmap;
    Bitmap bitmap;
    // Four channels are requested whatever the file holds, to match the copy into `Rgba` below.
    // The pointer frees the buffer even if `resize` throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(_file.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!bytes)
        throw DataError(fmt::format("{}: the picture is damaged", Path()));
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
    std::memcpy(bitmap.pixels.data(), bytes.get(), bitmap.pixels.size() * sizeof(Rgba));
    return bitmap;
}

std::uint32_t Texture::NextId()
{
    static std::uint32_t last = 0;
    return ++last;
}

} // namespace cafe
