// The boutique that a visit load brings: the owner's facts, the day's pick-up count and the furnishing
// lists as decimal texts. A record that names no owner, an area outside 1..18 or a size outside 1..3 is
// no boutique the screen can show.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "game/state.h"

namespace visit {

// The visited-boutique state the record makes, with the tile and panel counts of its size. An empty list
// text gives an empty list: the build shows theme 1 and empty posts.
std::optional<game::VisitState> readVisitRecord(const nlohmann::json& reply);

}  // namespace visit
