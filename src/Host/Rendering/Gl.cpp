/*
 * Creates the OpenGL objects that the passes draw with, and throws when the driver refuses a
 * shader or a framebuffer. The functions work through OpenGL's global bindings, and several leave
 * their object bound for the caller to go on with. A SmoothTarget is bound and cleared, drawn into
 * and then resolved into a plain framebuffer. A TriangleStream is uploaded once and then drawn in
 * ranges, each of which adds to the shared statistics.
 */
#include "Host/Rendering/Gl.h"

namespace cafe::gl
{
namespace
{

/// The most that every OpenGL ES 3 device has.
constexpr int Samples = 4;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body)
{
    // The version directive has to be the first line of a shader, so the defines can only follow
    // it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // An attached shader is only marked here and lives on until its program is deleted. The status
    // and the log have been read by now.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("The graphics driver refuses a shader: {}", log.data()));
}

// Checks whichever framebuffer is bound, so it belongs right after the attaching.
void RequireComplete()
{
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
}

} // namespace

Texture MakeTexture(glm::ivec2 size, int levels, GLenum format, GLint wrap)
{
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable: contents may change, but another size or number of levels needs a
    // new texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

Framebuffer MakeFramebuffer(GLuint texture, GLenum attachment)
{
    Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    RequireComplete();
    return framebuffer;
}

SmoothTarget::SmoothTarget(glm::ivec2 size) : _size(size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [size](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    RequireComplete();
}

void SmoothTarget::BindAndClear(Color background) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    // Multiplied by alpha to match the blending of premultiplied colours: white at alpha 0.5
    // clears to 0.5 in all four channels.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    // glClear obeys the depth mask. Had an earlier pass switched depth writing off, the old depths
    // would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothTarget::ResolveInto(GLuint framebuffer) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // This blit merges the samples of each pixel into one. OpenGL ES 3 demands the same rectangle
    // on both sides for it, so any scaling has to happen later.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _name(glCreateProgram())
{
    Attach(_name, GL_VERTEX_SHADER, defines, vertex);
    Attach(_name, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The graphics driver cannot link a shader");
}

void Program::Set(const char* uniform, int value) const
{
    // An unknown name gives location -1, which glUniform calls skip without an error. The same
    // holds for the overloads below.
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, float value) const
{
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, const Vec3& value) const
{
    glUniform3fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vec4& value) const
{
    glUniform4fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const
{
    // GLM stores a matrix column by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0].x);
}

TriangleStream::TriangleStream(std::size_t stride, std::initializer_list<Attribute> attributes,
                               FrameStatistics& statistics)
    : _statistics(statistics)
{
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this binding, unlike that of GL_ARRAY_BUFFER. That is why Upload
    // binds only the vertex buffer again, and Draw neither.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes)
    {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised: an unsigned byte of 255 and a signed byte of 127
        // both reach the shader as 1.0. The call also ties the attribute to the vertex buffer
        // bound above.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void TriangleStream::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const
{
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    // The size is in bytes, so 6 indices make 24. The vertex array has to be bound already, or the
    // indices would go into another array's buffer.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
}

void TriangleStream::Draw(std::size_t firstIndex, std::size_t count) const
{
    if (count == 0)
        return;
    glBindVertexArray(_array);
    // OpenGL takes the start as a byte offset disguised as a pointer: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++_statistics.drawCalls;
    _statistics.triangles += static_cast<int>(count / 3);
}

} // namespace cafe::gl
