#pragma once
// The link between `--input FILE` and a reader of scripted input files. The program asks the reader once for a
// feed, then calls the feed before every frame with the time that frame will end at, so the feed can push the
// pointer and key events due by then into engine::Input.
#include <filesystem>
#include <functional>

namespace gg::app {

/// Feeds the input due by `time` (seconds of unscaled time since the run began).
using InputFeed = std::function<void(float time)>;
/// Reads a script file into a feed; answers an empty feed (after logging why) when the file cannot be used.
using InputScriptLoader = std::function<InputFeed(const std::filesystem::path& file)>;

/// The reader used for `--input`. While none is set, the program refuses `--input` with an error.
InputScriptLoader& InputScriptReader();

}  // namespace gg::app
