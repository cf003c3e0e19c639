// Every field of the main object by its name, as scripts and tools see it: numbers in decimal,
// lists comma-joined. `clothHoldInfoArray2` names entry 2 of an indexed family.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

class Fields {
 public:
  using Get = std::function<std::string()>;
  using Set = std::function<bool(std::string_view)>;

  void add(std::string name, Get get, Set set = {});
  void bind(std::string name, int& v);
  void bind(std::string name, std::int64_t& v);
  void bind(std::string name, double& v);
  void bind(std::string name, std::string& v);
  void bind(std::string name, std::vector<int>& v);
  void bind(std::string name, std::vector<std::string>& v);

  bool has(std::string_view name) const;
  // "name" or "name[i]" (i from 0) for one entry of a list.
  std::optional<std::string> get(std::string_view name) const;
  bool set(std::string_view name, std::string_view value);
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Get get;
    Set set;
  };
  std::unordered_map<std::string, Entry> entries_;
};

std::string joinList(const std::vector<int>& v);
std::string joinList(const std::vector<std::string>& v);
std::vector<std::string> splitList(std::string_view s);
// Decimal text to a number; nothing when it is not one.
std::optional<std::int64_t> toInt(std::string_view s);
std::optional<double> toNumber(std::string_view s);
std::string numberText(double v);

}  // namespace game
