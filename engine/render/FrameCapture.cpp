/*
 * Saves screenshots of chosen frames and parses the text that names those frames. AfterRender
 * walks the rising list with one cursor, so it must be called with rising frame numbers: a passed
 * entry is not looked at again. ParseFrames produces lists in that order.
 */
#include "engine/render/FrameCapture.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr std::string_view kFramePlaceholder = "{frame}";

// Takes the whole text or nothing: from_chars must stop at the very end, so "12x", "+5", a
// negative number or one too large for int gives nullopt.
std::optional<int> ParseFrame(std::string_view s) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

FrameCapture::FrameCapture(std::string path, std::vector<int> frames)
    : path_(std::move(path)), frames_(std::move(frames)) {}

bool FrameCapture::AfterRender(int frame, const Window& window) {
    while (!Done() && frames_[next_] < frame) ++next_;  // frames that were never rendered
    if (Done() || frames_[next_] != frame) return false;
    const std::string file = frames_.size() > 1 ? PathFor(path_, frame) : path_;
    // The cursor moves on before the write, so a save that throws is not tried again on a later
    // call.
    ++next_;
    window.SaveScreenshot(file);
    Log::Info("Screenshot of frame " + std::to_string(frame) + " saved to " + file);
    return true;
}

std::string FrameCapture::PathFor(std::string_view pattern, int frame) {
    const std::string digits = Format("%05d", frame);
    std::string out(pattern);
    for (size_t at = out.find(kFramePlaceholder); at != std::string::npos;
         at = out.find(kFramePlaceholder, at + 1))
        out.replace(at, kFramePlaceholder.size(), digits);
    return out;
}

std::optional<std::vector<int>> FrameCapture::ParseFrames(std::string_view text, size_t limit) {
    std::vector<int> frames;
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const size_t second = text.find(':', colon + 1);
        if (second == std::string_view::npos) return std::nullopt;
        const auto first = ParseFrame(text.substr(0, colon));
        const auto last = ParseFrame(text.substr(colon + 1, second - colon - 1));
        const auto step = ParseFrame(text.substr(second + 1));
        if (!first || !last || !step || *step == 0 || *last < *first) return std::nullopt;
        // Counted before anything is stored, so a huge range costs no memory: "0:10:5" gives 10 /
        // 5 + 1 = 3 frames (0, 5, 10).
        if (static_cast<size_t>((*last - *first) / *step) + 1 > limit) return std::nullopt;
        for (int f = *first; f <= *last; f += *step) {
            frames.push_back(f);
            if (*last - f < *step) break;  // no overflow past the last frame
        }
        return frames;
    }
    // The <= lets an empty last piece through to ParseFrame, which rejects it: "1," and empty text
    // are malformed.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const auto f = ParseFrame(text.substr(start, comma - start));
        if (!f || (!frames.empty() && *f <= frames.back()) || frames.size() == limit) return std::nullopt;
        frames.push_back(*f);
        start = comma + 1;
    }
    return frames;
}

}  // namespace Engine
