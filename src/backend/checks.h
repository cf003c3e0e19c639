// What a form field may hold. A field that fails its check gets the endpoint's "missing field" error and the
// call changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "record/record.h"

namespace backend {

enum class Check : std::uint8_t {
  Number,        // a whole number, "-" allowed
  NumberOrKeep,  // a whole number, or "" to keep the stored one
  ListOrKeep,    // decimal entries of 0 to 2,147,483,647 joined by ",", or "" to keep the stored list
  RackOrKeep,    // entries of 0 to the bound on totals joined by ",", or "EMPTY", or ""
  Name,          // a boutique name as sent: 1 to 64 bytes of UTF-8 without control characters (names.h)
  Secret,        // an account id or transfer key: 1 to 128 printable ASCII characters
  Note,          // a short free text: up to 128 bytes of UTF-8 without control characters
};

// The check of a record key in a save that follows the "" convention.
Check checkOf(record::Kind kind);
// A list or rack takes at most `mostEntries` entries (0: the bound of any list, 1,024).
bool passes(Check check, std::string_view value, std::size_t mostEntries = 0);
// The number in a text that passed Number; none when it has no digits or more than the bound on totals has.
std::optional<std::int64_t> parseNumber(std::string_view text);

}  // namespace backend
