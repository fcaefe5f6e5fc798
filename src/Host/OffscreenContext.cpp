/*
 * Makes an OpenGL ES 3 context without a window, so that drawing has to go to framebuffers of the
 * caller's own. The constructor opens a display, creates the context and makes it current on the
 * calling thread.
 */
#include "Host/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace cafe
{
namespace
{

EGLDisplay OpenDisplay()
{
    // Mesa's surfaceless platform needs no window system. Where it does not initialise, the
    // default display is tried.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(display, nullptr, nullptr))
        return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (eglInitialize(display, nullptr, nullptr))
        return display;
    throw std::runtime_error("Cannot draw: this system has no EGL driver");
}

} // namespace

// The display is never terminated: it is the process's one, and unloading its driver upsets the leak checker.
OffscreenContext::OffscreenContext() : _display(OpenDisplay())
{
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // Comes before eglCreateContext, which makes a context for whichever API is bound.
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        throw std::runtime_error("Cannot draw: this system has no OpenGL ES 3");
}

OffscreenContext::~OffscreenContext()
{
    // Released first, since EGL puts off destroying a context that is still current.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

} // namespace cafe
