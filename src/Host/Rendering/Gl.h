#pragma once

#include "Host/Renderer.h"

#include <GLES3/gl3.h>

/// Owning wrappers of the few OpenGL objects that the renderer uses.
namespace cafe::gl
{

template <auto Generate, auto Delete> class Object
{
public:
    Object() { Generate(1, &_name); }
    Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~Object() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Leaves it bound, with no contents yet.
Texture MakeTexture(glm::ivec2 size, int levels = 1, GLenum format = GL_RGBA8, GLint wrap = GL_CLAMP_TO_EDGE);
/// Binds a framebuffer that draws into the texture.
Framebuffer MakeFramebuffer(GLuint texture, GLenum attachment = GL_COLOR_ATTACHMENT0);

/// Colour and depth with several samples a pixel, for smooth edges.
class SmoothTarget
{
public:
    explicit SmoothTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    void BindAndClear(Color background) const;
    /// Leaves `framebuffer` bound.
    void ResolveInto(GLuint framebuffer) const;

private:
    glm::ivec2 _size;
    Renderbuffer _color;
    Renderbuffer _depth;
    Framebuffer _framebuffer;
};

class Program
{
public:
    /// Both sources get the version line and `defines` in front.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = "");
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }

    /// These need the program to be in use. A uniform that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint _name;
};

/// Indexed triangles that are replaced for every picture.
class TriangleStream
{
public:
    /// Its place in the list is its location in the shader. Whole-number types are read as fractions.
    struct Attribute
    {
        int components;
        GLenum type;
        std::size_t offset;
    };

    TriangleStream(std::size_t stride, std::initializer_list<Attribute> attributes, FrameStatistics& statistics);

    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;
    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    VertexArray _array;
    Buffer _vertices;
    Buffer _indices;
    FrameStatistics& _statistics;
};

} // namespace cafe::gl
