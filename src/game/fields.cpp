/*
 * Maps names to pairs of closures that read and write a variable as text. The bind overloads build
 * these pairs from the list and number converters and capture the variable by reference, so it
 * must outlive the Fields and keep its address. get and set look a name up and run its closure: a
 * read gives the value of that moment, and a text that a bound variable refuses leaves it as it
 * was.
 */
#include "game/fields.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace game {

std::string joinList(const std::vector<int>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s;
}

std::string joinList(const std::vector<std::string>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + v[i];
  return s;
}

// Empty text gives no entries, so an empty list comes back empty. Otherwise empty entries are
// kept: "a,,b" gives three and "a," two.
std::vector<std::string> splitList(std::string_view s) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  std::size_t start = 0;
  for (;;) {
    auto c = s.find(',', start);
    out.emplace_back(s.substr(start, c == std::string_view::npos ? std::string_view::npos : c - start));
    if (c == std::string_view::npos) break;
    start = c + 1;
  }
  return out;
}

std::optional<std::int64_t> toInt(std::string_view s) {
  std::int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be the number: "12a" stops at the a and gives nothing, as do a leading
  // space, a plus sign and a value beyond 64 bits.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<std::int64_t> wholeNumber(double v) {
  // 2^63 is exact as a double; the cast is only defined for what lies below it.
  if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return std::nullopt;
  const auto n = static_cast<std::int64_t>(v);
  // The cast drops a fraction: 2.5 becomes 2, which differs from 2.5, so nothing is returned. NaN
  // has already failed the negated range test, as its comparisons are false.
  if (static_cast<double>(n) != v) return std::nullopt;
  return n;
}

std::optional<double> toNumber(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // strtod needs a terminating zero, which a view does not promise.
  std::string t(s);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (*end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string numberText(double v) {
  // Below 9e15 whole doubles are exact, so 3.0 reads "3"; the rest keep 12 significant digits, so
  // 0.1 + 0.2 reads "0.3".
  if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 9e15)
    return std::to_string(static_cast<long long>(std::llround(v)));
  std::ostringstream os;
  os.precision(12);
  os << v;
  return os.str();
}

void Fields::add(std::string name, Get get, Set set) {
  entries_[std::move(name)] = {std::move(get), std::move(set)};
}

void Fields::bind(std::string name, int& v) {
  add(
      std::move(name), [&v] { return std::to_string(v); },
      [&v](std::string_view s) {
        auto n = toInt(s);
        if (n) v = static_cast<int>(*n);
        return n.has_value();
      });
}

void Fields::bind(std::string name, std::int64_t& v) {
  add(
      std::move(name), [&v] { return std::to_string(v); },
      [&v](std::string_view s) {
        auto n = toInt(s);
        if (n) v = *n;
        return n.has_value();
      });
}

void Fields::bind(std::string name, double& v) {
  add(
      std::move(name), [&v] { return numberText(v); },
      [&v](std::string_view s) {
        auto n = toNumber(s);
        if (n) v = *n;
        return n.has_value();
      });
}

void Fields::bind(std::string name, std::string& v) {
  add(
      std::move(name), [&v] { return v; },
      [&v](std::string_view s) {
        v = std::string(s);
        return true;
      });
}

void Fields::bind(std::string name, std::vector<int>& v) {
  add(
      std::move(name), [&v] { return joinList(v); },
      [&v](std::string_view s) {
        std::vector<int> out;
        for (auto& part : splitList(s)) {
          auto n = toInt(part);
          if (!n) return false;
          out.push_back(static_cast<int>(*n));
        }
        // Assigned only after every part has parsed: "1,x,3" returns false with v unchanged.
        v = std::move(out);
        return true;
      });
}

void Fields::bind(std::string name, std::vector<std::string>& v) {
  add(
      std::move(name), [&v] { return joinList(v); },
      [&v](std::string_view s) {
        v = splitList(s);
        return true;
      });
}

bool Fields::has(std::string_view name) const {
  return entries_.count(std::string(name)) > 0;
}

std::optional<std::string> Fields::get(std::string_view name) const {
  std::optional<std::size_t> index;
  if (!name.empty() && name.back() == ']') {
    auto open = name.find('[');
    if (open == std::string_view::npos) return std::nullopt;
    // For "a[2]", open is 1 and the length 4 - 1 - 2 = 1, which leaves "2".
    auto i = toInt(name.substr(open + 1, name.size() - open - 2));
    if (!i || *i < 0) return std::nullopt;
    index = static_cast<std::size_t>(*i);
    name = name.substr(0, open);
  }
  auto it = entries_.find(std::string(name));
  if (it == entries_.end()) return std::nullopt;
  std::string all = it->second.get();
  if (!index) return all;
  auto parts = splitList(all);
  if (*index >= parts.size()) return std::nullopt;
  return parts[*index];
}

bool Fields::set(std::string_view name, std::string_view value) {
  auto it = entries_.find(std::string(name));
  // An entry added without a setter is read-only.
  if (it == entries_.end() || !it->second.set) return false;
  return it->second.set(value);
}

std::vector<std::string> Fields::names() const {
  std::vector<std::string> out;
  // The map is unordered, so callers can't rely on the order of the names.
  for (auto& [n, e] : entries_) out.push_back(n);
  return out;
}

}  // namespace game
