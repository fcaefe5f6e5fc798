#pragma once

namespace cafe
{

/// An OpenGL ES 3 context that needs no display, current while it lives: for the driver, tests and the benchmark.
class OffscreenContext
{
public:
    /// Throws when the system has none to give.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* _display;
    void* _context;
};

} // namespace cafe
