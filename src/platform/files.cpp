/*
 * Reads a file whole, replaces one through a synced temporary beside it, and moves one out of the
 * way under a free name. The functions share no state, and failures come back as false or nothing.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> readWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file inserts nothing, which marks only `text` as failed, so it still reads as an
  // empty string.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

namespace {

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // Taking zero bytes counts as a failure too, or the loop could spin.
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes a finished rename survive a power cut; a folder that cannot be synced changes nothing.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeWholeFile(const fs::path& file, std::string_view text) {
  std::string temp = file.string() + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);  // made with mode 0600
  if (fd < 0) return false;
  // Synced before the rename, so that the name does not lead to content still on its way to the
  // disk.
  bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
  // close() stands first so that it runs even after a failed write.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(file.parent_path());
  return true;
}

std::optional<fs::path> keepAside(const fs::path& file) {
  const std::string stem = file.string() + ".broken-" + std::to_string(std::time(nullptr));
  // Within one second `save` goes to save.broken-1000, then save.broken-1000-2, up to -99.
  for (int n = 1; n < 100; ++n) {
    fs::path aside = n == 1 ? fs::path(stem) : fs::path(stem + "-" + std::to_string(n));
    std::error_code ec;
    if (fs::exists(aside, ec)) continue;
    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

}  // namespace platform
