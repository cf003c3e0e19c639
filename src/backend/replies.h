// The replies the server gave to requests that carry an id (record/request_ids.h), kept per account for a
// month (a setting) and at most a few hundred: a request sent again after its reply was lost, or owed
// across a kill until the next start, finds its first reply here.
#pragma once

#include <optional>
#include <string_view>

#include "backend/call.h"

namespace backend {

// Whether `id` can be a request id: 1 to 64 letters, digits and '-'.
bool requestIdWellFormed(std::string_view id);
// The reply given to this caller's request `id` on this endpoint, if it is still kept.
std::optional<Reply> replyGiven(Call& call, std::string_view id);
// Keeps `reply` as the answer to request `id`, and lets go of the replies too old or too many.
void keepReply(Call& call, std::string_view id, const Reply& reply);

}  // namespace backend
