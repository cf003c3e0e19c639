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

// Binds each named member of `object` under its own name: BOUTIQUE_BIND_FIELDS(fields, game, a, b, c).
#define BOUTIQUE_BIND_FIELDS(fields, object, ...) \
  __VA_OPT__(BOUTIQUE_FIELDS_EXPAND(BOUTIQUE_FIELDS_ONE(fields, object, __VA_ARGS__)))
#define BOUTIQUE_FIELDS_ONE(fields, object, name, ...) \
  (fields).bind(#name, (object).name);                 \
  __VA_OPT__(BOUTIQUE_FIELDS_AGAIN BOUTIQUE_FIELDS_PARENS(fields, object, __VA_ARGS__))
#define BOUTIQUE_FIELDS_AGAIN() BOUTIQUE_FIELDS_ONE
#define BOUTIQUE_FIELDS_PARENS ()
// Enough rescans (4^4) for lists of up to 256 names.
#define BOUTIQUE_FIELDS_EXPAND(...) \
  BOUTIQUE_FIELDS_EXPAND3(          \
      BOUTIQUE_FIELDS_EXPAND3(BOUTIQUE_FIELDS_EXPAND3(BOUTIQUE_FIELDS_EXPAND3(__VA_ARGS__))))
#define BOUTIQUE_FIELDS_EXPAND3(...) \
  BOUTIQUE_FIELDS_EXPAND2(           \
      BOUTIQUE_FIELDS_EXPAND2(BOUTIQUE_FIELDS_EXPAND2(BOUTIQUE_FIELDS_EXPAND2(__VA_ARGS__))))
#define BOUTIQUE_FIELDS_EXPAND2(...) \
  BOUTIQUE_FIELDS_EXPAND1(           \
      BOUTIQUE_FIELDS_EXPAND1(BOUTIQUE_FIELDS_EXPAND1(BOUTIQUE_FIELDS_EXPAND1(__VA_ARGS__))))
#define BOUTIQUE_FIELDS_EXPAND1(...) \
  BOUTIQUE_FIELDS_EXPAND0(           \
      BOUTIQUE_FIELDS_EXPAND0(BOUTIQUE_FIELDS_EXPAND0(BOUTIQUE_FIELDS_EXPAND0(__VA_ARGS__))))
#define BOUTIQUE_FIELDS_EXPAND0(...) __VA_ARGS__

std::string joinList(const std::vector<int>& v);
std::string joinList(const std::vector<std::string>& v);
std::vector<std::string> splitList(std::string_view s);
// Decimal text to a number; nothing when it is not one.
std::optional<std::int64_t> toInt(std::string_view s);
std::optional<double> toNumber(std::string_view s);
// A double that is a whole number within 64 bits, as one; nothing otherwise (a reply may carry 1e300).
std::optional<std::int64_t> wholeNumber(double v);
std::string numberText(double v);

}  // namespace game
