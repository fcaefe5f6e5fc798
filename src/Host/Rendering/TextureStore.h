#pragma once

#include "Engine/Graphics/SpriteBatch.h"
#include "Host/Rendering/Gl.h"

#include <unordered_map>

namespace cafe
{

/// The graphics card's copies of textures, with premultiplied alpha and the bottom row first. Small sprites share one
/// atlas, so that a whole interface is a single draw call.
class TextureStore
{
public:
    struct Place
    {
        GLuint texture;
        Rect uv;
    };

    TextureStore();

    /// Frees what has not been drawn for a while.
    void NextFrame();

    /// Finds room for all the batch's sprites at once. Earlier places are void afterwards.
    void Admit(const SpriteBatch& batch);
    /// Null is plain white.
    Place PlaceOf(const Texture* sprite);
    /// A copy that repeats, for meshes.
    GLuint Tiling(const Texture& texture) { return CopyOf(texture, GL_REPEAT).texture; }

    /// What to paint a rendered texture into, or 0 when its picture is up to date.
    GLuint CanvasIfStale(const Texture& rendered);

private:
    struct Copy
    {
        gl::Texture texture;
        std::uint64_t lastUse = 0;
    };

    Copy& CopyOf(const Texture& texture, GLint wrap);
    bool TryAdmit(const SpriteBatch& batch);
    bool TryPack(const Texture& sprite);
    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);

    /// A row of the atlas.
    struct Shelf
    {
        int bottom;
        int height;
        int used;
    };

    const Texture _white;
    gl::Texture _atlas;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint32_t, Rect> _packed;
    std::map<std::pair<std::uint32_t, GLint>, Copy> _copies;
    std::uint64_t _frame = 1;
};

} // namespace cafe
