// The boutique that a visit load brings: the owner's facts, the day's pick-up count and the furnishing
// lists as decimal texts. A record that names no owner, an area outside 1..18 or a size outside 1..3 is
// no boutique the screen can show.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {
struct mainclip;
}

namespace visit {

struct VisitRecord {
  int receiveCount = 0;
  std::int64_t userNum = 0;
  std::string name;
  int level = 0, area = 1, storeSize = 1;
  int clothRacks = 0, sundryRacks = 0;
  // An empty text gives an empty list: the next build shows theme 1 and empty posts.
  std::vector<std::string> floors, wallpapers, decos, staff;
};

std::optional<VisitRecord> readVisitRecord(const nlohmann::json& reply);
// The visited-boutique state takes the record, with the tile and panel counts of its size.
void gotoStoreRecordSet(game::mainclip& game, const VisitRecord& record);

}  // namespace visit
