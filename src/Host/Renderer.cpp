/*
 * Draws each frame into an offscreen picture, which can then be copied to the window or read back
 * as a bitmap. The screen's draw list is collected from the engine, stale previews among its
 * sprites are painted into their textures, and then meshes and sprites are drawn through a
 * multisampled target. Presenting or reading before the first drawn frame throws, as there is no
 * picture yet.
 */
#include "Host/Renderer.h"

#include "Engine/Graphics/Graphics.h"
#include "Host/Rendering/MeshPass.h"
#include "Host/Rendering/SpritePass.h"

#include <stb_image_write.h>

namespace cafe
{

class Renderer::Passes
{
public:
    struct Picture
    {
        explicit Picture(glm::ivec2 size) : smooth(size), texture(gl::MakeTexture(size)) {}

        gl::SmoothTarget smooth;
        gl::Texture texture;
        // Declared after the texture that it attaches, because members are initialised in the
        // order of declaration.
        gl::Framebuffer framebuffer = gl::MakeFramebuffer(texture);
    };

    FrameStatistics DrawScreen()
    {
        // Emptied in place, because both passes were given a reference to it.
        _statistics = {};
        _textures.NextFrame();
        // Suits colours that are already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Graphics::Get().CollectScreen(_screenList);
        // Has to come before the screen's own drawing: previews go through the same two passes,
        // and the screen's sprites show the finished textures. Their cost counts towards this
        // frame.
        PaintShownPreviews();
        if (!_screen || _screen->smooth.Size() != _screenList.GetView().size)
            _screen.emplace(_screenList.GetView().size);
        Draw(_screenList, _screen->smooth, _screen->framebuffer);
        return _statistics;
    }

    /// Binds the screen's picture for reading and answers its size.
    glm::ivec2 ReadFromScreen() const
    {
        if (!_screen)
            throw std::logic_error("No frame has been drawn yet");
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen->framebuffer);
        return _screen->smooth.Size();
    }

private:
    void PaintShownPreviews()
    {
        const SpriteBatch& sprites = _screenList.Sprites;
        for (const auto& group : sprites.Groups())
        {
            for (const auto& fan : sprites.FansOf(group))
            {
                if (fan.style.texture && fan.style.texture->GetPainter())
                    PaintIfStale(*fan.style.texture);
            }
        }
    }

    void PaintIfStale(const Texture& preview)
    {
        // Zero means that the preview needs no painting.
        const GLuint canvas = _textures.CanvasIfStale(preview);
        if (!canvas)
            return;
        preview.GetPainter()(_previewList);
        if (!_previewTarget || _previewTarget->Size() != preview.Size())
            _previewTarget.emplace(preview.Size());
        // The temporary framebuffer lives until the end of this full expression, and so for the
        // whole of Draw.
        Draw(_previewList, *_previewTarget, gl::MakeFramebuffer(canvas));
        glBindTexture(GL_TEXTURE_2D, canvas);
        // Drawing has filled only the largest level. The smaller ones are made from it here, or
        // they would keep an older picture.
        glGenerateMipmap(GL_TEXTURE_2D);
    }

    void Draw(const DrawList& list, const gl::SmoothTarget& smooth, GLuint framebuffer)
    {
        // Both passes are prepared before the target is bound, so that the framebuffer and
        // viewport set by BindAndClear hold for the drawing that follows.
        _meshes.Prepare(list);
        _sprites.Prepare(list);
        smooth.BindAndClear(list.Background());
        _meshes.Draw(list);
        _sprites.DrawAmongMeshes();
        // What lies on top has soft edges of its own, and is much cheaper to draw with one sample a pixel.
        smooth.ResolveInto(framebuffer);
        _sprites.DrawOnTop();
    }

    FrameStatistics _statistics;
    TextureStore _textures;
    // The passes are built from the two members above, so they must stay below them. They are also
    // destroyed first.
    MeshPass _meshes{_textures, _statistics};
    SpritePass _sprites{_textures, _statistics};
    DrawList _screenList;
    DrawList _previewList;
    std::optional<Picture> _screen;
    std::optional<gl::SmoothTarget> _previewTarget;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>())
{
}

Renderer::~Renderer() = default;

FrameStatistics Renderer::Draw()
{
    return _passes->DrawScreen();
}

void Renderer::Present(glm::ivec2 windowSize)
{
    const glm::ivec2 size = _passes->ReadFromScreen();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes are copied pixel for pixel. Otherwise the picture is stretched to fill the
    // window, whatever its proportions.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      size == windowSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Finish()
{
    glFinish();
}

Bitmap Renderer::ReadPicture()
{
    const glm::ivec2 size = _passes->ReadFromScreen();
    Bitmap picture{size, std::vector<Rgba>(static_cast<std::size_t>(size.x) * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * size.x; };
    // OpenGL reads the bottom row first, while a bitmap starts at the top. With 5 rows, 0 swaps
    // with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

void Renderer::SavePng(const std::filesystem::path& file)
{
    const Bitmap picture = ReadPicture();
    // A stride of 0 tells stb that the rows lie close together.
    if (!stbi_write_png(file.c_str(), picture.size.x, picture.size.y, sizeof(Rgba), picture.pixels.data(), 0))
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

} // namespace cafe
