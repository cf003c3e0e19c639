// Every endpoint the server answers: who may call it, the form fields it takes besides `ud`, and its handler.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "backend/call.h"
#include "backend/checks.h"
#include "record/totals.h"

namespace backend {

enum class Access : std::uint8_t {
  Anyone,  // the account calls, the server time and the advert board
  Player,  // `ud` first, and the session of that player
  Member,  // any player's session; a `ud` in the form is a field like any other (the deliveries)
};

struct FieldRule {
  std::string_view key;
  Check check;
  // What a number may hold (a number field only; "" of a field that keeps is never out of range).
  record::Range range = record::signedTotal;
  // The most entries of a list or rack (0: the bound of any list).
  std::size_t entries = 0;
};

// Whether a value that passed its check lies within its rule's range.
bool inRange(const FieldRule& rule, std::string_view value);

struct Endpoint {
  std::string_view name;
  Access access;
  std::vector<FieldRule> fields;  // in form order, after `ud`
  Handler handle;
  std::string_view badField;  // the message of a missing or malformed field: endpoints spell it two ways
};

std::span<const Endpoint> endpoints();
const Endpoint* findEndpoint(std::string_view name);

// The message of a call whose session is missing or belongs to someone else.
inline constexpr std::string_view notMember = "NotMember";

}  // namespace backend
