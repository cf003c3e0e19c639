#include "platform/store.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/files.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A JSON value as one of the store's three kinds; nothing for any other shape.
std::optional<StoreValue> fromJson(const json& j) {
  if (j.is_string()) return j.get<std::string>();
  if (j.is_number()) return j.get<double>();
  if (!j.is_array()) return std::nullopt;
  std::vector<std::string> list;
  for (auto& entry : j) {
    if (!entry.is_string()) return std::nullopt;
    list.push_back(entry.get<std::string>());
  }
  return list;
}

json toJson(const StoreValue& value) {
  return std::visit([](const auto& v) { return json(v); }, value);
}

// The file's values, or nothing when it is not a JSON object of the three kinds.
std::optional<std::map<std::string, StoreValue>> parse(const std::string& text) {
  const json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) return std::nullopt;
  std::map<std::string, StoreValue> values;
  for (auto& [key, entry] : j.items()) {
    auto value = fromJson(entry);
    if (!value) return std::nullopt;
    values.emplace(key, std::move(*value));
  }
  return values;
}

bool finite(const StoreValue& value) {
  const double* number = std::get_if<double>(&value);
  return !number || std::isfinite(*number);
}

}  // namespace

Store::Store(fs::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  const auto text = readWholeFile(file_);
  auto values = text ? parse(*text) : std::nullopt;
  if (values) {
    values_ = std::move(*values);
    return;
  }
  keptAside_ = keepAside(file_);
}

std::optional<StoreValue> Store::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Store::set(const std::string& key, StoreValue value) {
  return setAll({{key, std::move(value)}});
}

bool Store::setAll(std::map<std::string, StoreValue> values) {
  for (auto& [key, value] : values)
    if (!finite(value)) return false;
  for (auto& [key, value] : values) values_[key] = std::move(value);
  return flush();
}

bool Store::flush() {
  json j = json::object();
  for (auto& [key, value] : values_) j[key] = toJson(value);
  // Texts that are not UTF-8 are written with replacement characters rather than not at all.
  return writeWholeFile(file_, j.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

namespace {

fs::path homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// XDG's data folder; a relative setting is ignored, as the XDG rules ask.
fs::path dataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
  return homeDir() / ".local" / "share";
}

}  // namespace

fs::path dataDir() {
  const fs::path dir = dataHome() / "boutique";
  std::error_code ec;
  if (!fs::exists(dir, ec) && fs::create_directories(dir, ec))
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  return dir;
}

}  // namespace platform
