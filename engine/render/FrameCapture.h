#pragma once
// The runner's "--screenshot FILE --at N": after frame N is rendered (before it is presented), its
// image is read back and written as PNG.
#include <string>

#include "engine/render/Window.h"

namespace Engine {

class FrameCapture {
public:
    FrameCapture(std::string path, int frame) : path_(std::move(path)), frame_(frame) {}

    /// Call once per rendered frame with its number (from 0). Saves on frame N and returns true then;
    /// throws std::runtime_error naming the file when it cannot be written.
    bool AfterRender(int frame, const Window& window);
    bool Done() const { return done_; }
    int Frame() const { return frame_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int frame_;
    bool done_ = false;
};

}  // namespace Engine
