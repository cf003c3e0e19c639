#include "visit/visit_record.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "server/link.h"
#include "widgets/store_room.h"

namespace visit {

namespace {

using server::Json;

constexpr int areaMaxNum = 18;

// A text of the record as it came: a text as it stands, a whole number in decimal, nothing else.
std::string textOf(const Json& data, const char* key) {
  auto it = data.find(key);
  if (it == data.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  return {};
}

std::vector<std::string> listOf(const Json& data, const char* key) {
  const std::string text = textOf(data, key);
  return text.empty() ? std::vector<std::string>{} : game::splitList(text);
}

int smallNumber(const Json& data, const char* key) {
  const auto n = server::replyNumber(data, key);
  return n && *n >= 0 && *n <= 1'000'000 ? static_cast<int>(*n) : 0;
}

}  // namespace

std::optional<VisitRecord> readVisitRecord(const Json& reply) {
  if (!reply.is_object()) return std::nullopt;
  auto d = reply.find("data");
  if (d == reply.end() || !d->is_object()) return std::nullopt;
  const Json& data = *d;
  const auto owner = server::replyNumber(data, "qmGameUserNum");
  const auto area = server::replyNumber(data, "mapAreaNum");
  const auto size = server::replyNumber(data, "storeSizeTypNum");
  if (!owner || *owner <= 0) return std::nullopt;
  if (!area || *area < 1 || *area > areaMaxNum) return std::nullopt;
  if (!size || *size < 1 || *size > 3) return std::nullopt;
  VisitRecord r;
  r.receiveCount = smallNumber(reply, "receiveCount");
  r.userNum = *owner;
  r.name = textOf(data, "qmGameIdInfoString");
  r.level = smallNumber(data, "qGameLevelNum");
  r.area = static_cast<int>(*area);
  r.storeSize = static_cast<int>(*size);
  r.clothRacks = smallNumber(data, "storeClothRackHoldNum");
  r.sundryRacks = smallNumber(data, "storeSundryRackHoldNum");
  r.floors = listOf(data, "storeFloorApplyArray");
  r.wallpapers = listOf(data, "storeWallpaperApplyArray");
  r.decos = listOf(data, "storeDecoApplyArray");
  r.staff = listOf(data, "storeStaffEmployArray");
  return r;
}

void gotoStoreRecordSet(game::mainclip& game, const VisitRecord& r) {
  game.gotoStoreReceiveCount = r.receiveCount;
  game.gotoStoreUserNum = r.userNum;
  game.gotoStoreUserName = r.name;
  game.gotoStoreUserLevelNum = r.level;
  game.gotoStoreUserMapAreaNum = r.area;
  game.gotoStoreUserStoreSizeNum = r.storeSize;
  game.gotoStoreUserCurrentFloorMaxNum = widgets::storeRoomTiles(r.storeSize);
  game.gotoStoreUserCurrentWallpaperMaxNum = widgets::storeRoomPanels(r.storeSize);
  game.gotoStoreUserClothRackHoldNum = r.clothRacks;
  game.gotoStoreUserSundryRackHoldNum = r.sundryRacks;
  game.gotoStoreUserFloorApplyArray = r.floors;
  game.gotoStoreUserWallpaperApplyArray = r.wallpapers;
  game.gotoStoreUserDecoApplyArray = r.decos;
  game.gotoStoreUserStaffEmployArray = r.staff;
}

}  // namespace visit
