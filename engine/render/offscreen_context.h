#pragma once

namespace engine {

// An OpenGL ES 3 context that needs no display, current on this thread for as long as it lives.
class OffscreenContext {
public:
    // Throws std::runtime_error, naming the packages to install, when there is no driver.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace engine
