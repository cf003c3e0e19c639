// A device-local key-value store of texts, numbers and lists of texts, kept in one file.
// Every change is written at once and atomically; a file that cannot be read gives an
// empty store, and the broken file is kept aside for inspection.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using StoreValue = std::variant<std::string, double, std::vector<std::string>>;

class Store {
 public:
  // Reads `file`, or starts empty when it is missing or broken.
  explicit Store(std::filesystem::path file);
  bool empty() const { return values_.empty(); }
  bool has(const std::string& key) const { return values_.count(key) > 0; }
  std::optional<StoreValue> get(const std::string& key) const;
  // Sets and writes at once. False when the write failed, the value then being kept in memory, or
  // when a number is not finite, which is refused and not kept.
  bool set(const std::string& key, StoreValue value);
  // Sets several values with a single write, so that they reach the file together or not at all.
  bool setAll(std::map<std::string, StoreValue> values);
  bool flush();
  const std::filesystem::path& file() const { return file_; }
  // Where a broken file was moved, if one was found at opening.
  const std::optional<std::filesystem::path>& keptAside() const { return keptAside_; }

 private:
  std::filesystem::path file_;
  std::map<std::string, StoreValue> values_;
  std::optional<std::filesystem::path> keptAside_;
};

// $XDG_DATA_HOME/boutique, or ~/.local/share/boutique; made when missing.
std::filesystem::path dataDir();

}  // namespace platform
