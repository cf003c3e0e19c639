/*
 * Checks a visit reply and copies it into a VisitState. Once the reply and its data prove to be
 * objects, only the owner, the area and the store size can reject the record; a number or text
 * missing elsewhere becomes 0 or empty, so one absent field does not cost the whole visit. The
 * tile and panel counts are not read but derived from the size, so the size has to pass its check
 * first.
 */
#include "visit/visit_record.h"

#include "game/fields.h"
#include "record/record.h"
#include "server/link.h"
#include "server/way_in.h"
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
  // A missing key and an empty text end alike in an empty list. The key must be one that
  // record::find knows, because its result is dereferenced for the cutting.
  const std::string text = textOf(data, key);
  return text.empty() ? std::vector<std::string>{} : server::cutRecordList(*record::find(key), text);
}

// Out-of-range values become 0 rather than the nearest bound: -1 and 1,000,001 both give 0. The
// upper bound also keeps the cast to int from overflowing.
int smallNumber(const Json& data, const char* key) {
  const auto n = server::replyNumber(data, key);
  return n && *n >= 0 && *n <= 1'000'000 ? static_cast<int>(*n) : 0;
}

}  // namespace

std::optional<game::VisitState> readVisitRecord(const Json& reply) {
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
  game::VisitState r;
  // The day's count lies in the reply itself, beside data, unlike the fields below.
  r.gotoStoreReceiveCount = smallNumber(reply, "receiveCount");
  r.gotoStoreUserNum = *owner;
  r.gotoStoreUserName = textOf(data, "qmGameIdInfoString");
  r.gotoStoreUserLevelNum = smallNumber(data, "qGameLevelNum");
  r.gotoStoreUserMapAreaNum = static_cast<int>(*area);
  r.gotoStoreUserStoreSizeNum = static_cast<int>(*size);
  r.gotoStoreUserCurrentFloorMaxNum = widgets::storeRoomTiles(r.gotoStoreUserStoreSizeNum);
  r.gotoStoreUserCurrentWallpaperMaxNum = widgets::storeRoomPanels(r.gotoStoreUserStoreSizeNum);
  r.gotoStoreUserClothRackHoldNum = smallNumber(data, "storeClothRackHoldNum");
  r.gotoStoreUserSundryRackHoldNum = smallNumber(data, "storeSundryRackHoldNum");
  r.gotoStoreUserFloorApplyArray = listOf(data, "storeFloorApplyArray");
  r.gotoStoreUserWallpaperApplyArray = listOf(data, "storeWallpaperApplyArray");
  r.gotoStoreUserDecoApplyArray = listOf(data, "storeDecoApplyArray");
  r.gotoStoreUserStaffEmployArray = listOf(data, "storeStaffEmployArray");
  return r;
}

}  // namespace visit
