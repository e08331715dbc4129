#pragma once
// The runner's "--screenshot FILE --at N": after frame N is rendered (before it is presented), its
// image is read back and written as PNG. Several frames (for an animation) write one file each, the
// path's "{frame}" replaced by the frame number.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Window.h"

namespace Engine {

class FrameCapture {
public:
    FrameCapture(std::string path, int frame) : FrameCapture(std::move(path), std::vector<int>{frame}) {}
    /// `frames` in rising order; with more than one, `path` must hold "{frame}".
    FrameCapture(std::string path, std::vector<int> frames);

    /// Call once per rendered frame with its number (from 0). Saves when the frame is one of the
    /// requested ones and returns true then; throws std::runtime_error naming the file when it cannot
    /// be written.
    bool AfterRender(int frame, const Window& window);
    /// True once every requested frame was saved.
    bool Done() const { return next_ == frames_.size(); }
    int LastFrame() const { return frames_.back(); }

    /// The file of `frame` for a path pattern: "{frame}" becomes the number with five digits.
    static std::string PathFor(std::string_view pattern, int frame);
    /// Parses "N", "A,B,C" or "FIRST:LAST:STEP" into rising frame numbers; empty when malformed,
    /// negative, not rising, or more than `limit` frames.
    static std::optional<std::vector<int>> ParseFrames(std::string_view text, size_t limit = 100000);

private:
    std::string path_;
    std::vector<int> frames_;
    size_t next_ = 0;
};

}  // namespace Engine
