// The visited boutique's room as its owner's record lays it out: its size, floor, walls, fixtures and staff,
// entries that are no number drawing nothing.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "data/limits.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/achievements.h"
#include "server/rack_save.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "visit/visit_screen.h"
#include "widgets/store_room.h"

namespace visit {

namespace {

using stage::Clip;

constexpr int themeMaxNum = 28;  // the store decoration themes, for every piece kind
constexpr int staffPostNum = 5;  // entrance, coordinator, packing, cashier, manager
constexpr int visitKind = 16;    // the achievement counter of visits paid
constexpr int visitCountMax = 900;
constexpr int firstVisitStory = 112, thirtiethVisitStory = 113;

// The room fills the space between the owner's card and the buttons, whatever its size: a larger store
// is drawn smaller, its front corner at the same place.
struct RoomPlace {
  double x, y, scale;
};
constexpr RoomPlace roomPlaces[] = {{96, 51, 0.92}, {126, 51, 0.83}, {152, 54, 0.75}};

// A decoration entry read as a number, as the owner's client saved it; nothing when it is no number.
std::optional<double> entryNumber(const std::vector<std::string>& list, std::size_t index) {
  if (index >= list.size()) return std::nullopt;
  const std::string& s = list[index];
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// An entry that passes the theme test (a number of at most 28) draws its theme when it is one of 1..28;
// 0, a negative number or a fraction passes and draws nothing.
bool passes(const std::vector<std::string>& list, std::size_t index) {
  const auto v = entryNumber(list, index);
  return v && *v <= themeMaxNum;
}
int themeOf(const std::vector<std::string>& list, std::size_t index) {
  const auto v = entryNumber(list, index);
  return v && *v >= 1 && *v <= themeMaxNum && std::floor(*v) == *v ? static_cast<int>(*v) : 0;
}
// The theme of a fixture: its entry when it passes, else theme 1.
int fixtureTheme(const std::vector<std::string>& list, std::size_t index) {
  return passes(list, index) ? themeOf(list, index) : 1;
}

// The person at a post: a whole number, or 0 for an entry that is none.
int personOf(const std::vector<std::string>& list, std::size_t index) {
  const auto v = entryNumber(list, index);
  return v && std::floor(*v) == *v && std::abs(*v) < 1e6 ? static_cast<int>(*v) : 0;
}

Clip& numbered(Clip& room, const char* stem, int n) {
  return room.child(stem + std::to_string(n));
}

}  // namespace

void VisitScreen::receiveClipsHide() {
  for (int k = 1; k <= receiveClipMaxNum; ++k) numbered(store(), "mc_receiveclip", k).setVisible(false);
}

void VisitScreen::rackCursorsHide() {
  for (int r = 1; r <= 3; ++r) numbered(store(), "mc_clothrack", r).child("mc_cursor").setVisible(false);
  for (int r = 1; r <= 2; ++r) numbered(store(), "mc_sundryrack", r).child("mc_cursor").setVisible(false);
}

void VisitScreen::roomPlaceSet(int size) {
  widgets::storeRoomLayoutSet(store(), size);
  if (size < 1 || size > 3) return;
  const RoomPlace& p = roomPlaces[size - 1];
  store().setPos(p.x, p.y);
  store().setScale(p.scale);
}

void VisitScreen::varInit() {
  receiveClipsHide();
  roomPlaceSet(game.gotoStoreUserStoreSizeNum);
  // The player's own atelier racks as they stand now, for a pick-up's rack save.
  const auto snap = [](const std::vector<std::string>& codes, const std::vector<std::string>& prices,
                       std::string& codeText, std::string& priceText) {
    const server::RackForm f = server::rackListString(codes, prices, true);
    codeText = f.codes;
    priceText = f.prices;
  };
  snap(game.atelierClothRackInfoArray1, game.atelierClothRackPriceArray1, tempAtelierClothRackString1,
       tempAtelierClothRackPriceString1);
  snap(game.atelierClothRackInfoArray2, game.atelierClothRackPriceArray2, tempAtelierClothRackString2,
       tempAtelierClothRackPriceString2);
  snap(game.atelierSundryRackInfoArray1, game.atelierSundryRackPriceArray1, tempAtelierSundryRackString1,
       tempAtelierSundryRackPriceString1);
  rackCursorsHide();
  gotoStoreUserInfoSet();
  gotoStoreDecoSet();
  gotoStoreStaffSet();
  if (game.qmGameIdInfoString != game.gotoStoreUserName &&
      game.gotoStoreReceiveCount < data::gotoStoreMaxReceiveCount)
    gotoStoreReceiveItemSet();
  customerArrayInitSet();
  // Every boutique loaded counts as a visit, the player's own included.
  const auto& counters = game.achieveProgressNumArray;
  const int visits = counters.size() >= visitKind ? counters[visitKind - 1] : 0;
  if (visits < visitCountMax) {
    rules::researchProgressPlusProc(game, visitKind, 1);
    const int now = game.achieveProgressNumArray[visitKind - 1];
    if (game.storyEventTyp2Proc && now == 1) game.storyEventTyp2Proc(game, firstVisitStory);
    if (game.storyEventTyp2Proc && now == 30) game.storyEventTyp2Proc(game, thirtiethVisitStory);
  }
  clip_->child("txt_guide").setText("");
  game::gameBgSoundPlay(game, 2);
}

void VisitScreen::gotoStoreUserInfoSet() {
  const std::string lang = game.gameLanguage == "en" ? "en" : "ko";
  clip_->child("txt_level").setText(std::to_string(game.gotoStoreUserLevelNum));
  clip_->child("txt_area")
      .setText(
          game.stage.words().get("area." + std::to_string(game.gotoStoreUserMapAreaNum) + ".name", lang));
  clip_->child("txt_shopname").setText(game.gotoStoreUserName);
  clip_->child("txt_receivecount")
      .setText(std::to_string(game.gotoStoreReceiveCount) + " / " +
               std::to_string(data::gotoStoreMaxReceiveCount));
}

void VisitScreen::gotoStoreDecoSet() {
  stage::Library& art = game.art;
  Clip& room = store();
  // Floor and walls: the owner's theme per tile (panel) when the first entry is a theme, else theme 1.
  const auto& floors = game.gotoStoreUserFloorApplyArray;
  const bool ownFloors = passes(floors, 0);
  for (int i = 1; i <= game.gotoStoreUserCurrentFloorMaxNum; ++i)
    widgets::storeFloorAddClip(art, room, i,
                               ownFloors ? themeOf(floors, static_cast<std::size_t>(i - 1)) : 1);
  const auto& walls = game.gotoStoreUserWallpaperApplyArray;
  const bool ownWalls = passes(walls, 0);
  for (int j = 1; j <= game.gotoStoreUserCurrentWallpaperMaxNum; ++j)
    widgets::storeWallpaperAddClip(art, room, j,
                                   ownWalls ? themeOf(walls, static_cast<std::size_t>(j - 1)) : 1);
  // Racks in one theme, cloth racks first.
  const auto& deco = game.gotoStoreUserDecoApplyArray;
  const int size = game.gotoStoreUserStoreSizeNum;
  const int rackTheme = fixtureTheme(deco, 0);
  for (int r = 1; r <= widgets::storeRoomClothRacks(size); ++r) {
    numbered(room, "mc_clothrack", r).setVisible(true);
    widgets::storeClothRackAddClip(art, room, r, rackTheme, widgets::RackMask::ShownFor6);
  }
  for (int r = 1; r <= widgets::storeRoomSundryRacks(size); ++r) {
    numbered(room, "mc_sundryrack", r).setVisible(true);
    widgets::storeSundryRackAddClip(art, room, r, rackTheme);
  }
  widgets::storeDressRoomAddClip(art, room, fixtureTheme(deco, 1));
  widgets::storePackingStandAddClip(art, room, fixtureTheme(deco, 2));
  widgets::storeCounterAddClip(art, room, fixtureTheme(deco, 3));
}

void VisitScreen::gotoStoreStaffSet() {
  const auto& lineUp = game.gotoStoreUserStaffEmployArray;
  for (int k = 1; k <= staffPostNum; ++k) {
    Clip& post = numbered(store(), "mc_staff", k);
    const int shown = post.totalFrames() - 1;  // staff0 .. staffN
    const int n = personOf(lineUp, static_cast<std::size_t>(k - 1));
    // A person the post cannot show stands there as person 1.
    const int person = n <= 0 ? 0 : n <= shown ? n : 1;
    storeStaffNum[static_cast<std::size_t>(k)] = person;
    post.gotoAndStop("staff" + std::to_string(person));
  }
  for (int k = 1; k <= staffPostNum; ++k)
    if (storeStaffNum[static_cast<std::size_t>(k)] > 0) mcStaffActionProc(k, 1, 0);
}

void VisitScreen::storeTearDown() {
  Clip& room = store();
  for (int i = 1; i <= game.gotoStoreUserCurrentFloorMaxNum; ++i)
    widgets::storeRoomLayerClear(numbered(room, "mc_floor", i).child("mc_load"));
  for (int j = 1; j <= game.gotoStoreUserCurrentWallpaperMaxNum; ++j)
    widgets::storeRoomLayerClear(numbered(room, "mc_wallpaper", j).child("mc_load"));
  widgets::storeRoomRacksClear(room, game.gotoStoreUserStoreSizeNum);
  for (const char* fixture : {"mc_dressroom1.mc_load", "mc_packingstand1.mc_load", "mc_counter1.mc_load"})
    widgets::storeRoomLayerClear(room.at(fixture));
  customersOutSet();
}

}  // namespace visit
