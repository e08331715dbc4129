#pragma once
// `zelbo --autoplay`: the demo mode. Plays the committed winning script of every numbered level, level
// after level, in the window or headless, and prints how each level ended.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace Zelbo::Verify {

/// Plays one level under a script in a window for at most `frames` frames, or until `stop` says so;
/// returns 0, or the window's exit code.
using WindowedPlay = std::function<int(const std::string& level, Engine::InputSource& input, int frames,
                                       const std::function<bool()>& stop)>;

/// Plays each level of the build list that has assets/Solutions/LEVEL.json; headless when `windowed` is
/// empty. Returns 0 when every level played was won.
int RunAutoplay(const std::filesystem::path& assets, const WindowedPlay& windowed);

}  // namespace Zelbo::Verify
