// Files the game keeps on the device: written whole, so that a crash leaves either the old or
// the new content and never a mix, readable only by their owner; and broken ones kept aside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole content of `file`, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Replaces `file` by `text` in one step (a synced file beside it, renamed over it), mode 0600.
// False when any step failed; the old file is then as it was.
bool writeWholeFile(const std::filesystem::path& file, std::string_view text);

// Moves `file` to `<file>.broken-<unix time>` for inspection; where it went, or nothing.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file);

}  // namespace platform
