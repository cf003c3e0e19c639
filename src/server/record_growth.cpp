/*
 * Finds which cloth and collection lists came shorter than a new game's in a load reply, then
 * sends the grown lists back from the game state. The search reads the reply and not the state, so
 * lists already lengthened by the load are still noticed. The save step takes that result once the
 * load is applied, and repairs magazine prizes and the atelier's furniture on the way.
 */
#include "server/record_growth.h"

#include <algorithm>
#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "record/record.h"
#include "server/achieve_save.h"
#include "server/deco_staff_save.h"
#include "server/holdings_save.h"
#include "server/way_in.h"

namespace server {

namespace {

using game::mainclip;

constexpr std::string_view collectionKeys[] = {"collectionDoneArray2", "collectionDoneArray3",
                                               "collectionDoneArray4", "collectionDoneArray5"};

// Any key other than the first three yields list 5, so callers must pass only entries of
// collectionKeys.
std::vector<int>& collectionList(mainclip& game, std::string_view key) {
  if (key == "collectionDoneArray2") return game.collectionDoneArray2;
  if (key == "collectionDoneArray3") return game.collectionDoneArray3;
  if (key == "collectionDoneArray4") return game.collectionDoneArray4;
  return game.collectionDoneArray5;
}

// A key that is unknown, absent, not a string or empty does not count as short; neither does a
// list of equal or greater length.
bool shortInReply(const Json& reply, std::string_view name) {
  const record::Key* key = record::find(name);
  const Json* v = key ? recordValue(reply, *key) : nullptr;
  if (!v || !v->is_string() || v->get<std::string>().empty()) return false;
  return record::splitList(v->get<std::string>()).size() < record::newGameList(*key).size();
}

bool grew(const std::vector<std::string_view>& grown, std::string_view key) {
  return std::find(grown.begin(), grown.end(), key) != grown.end();
}

// The type-5 prize of magazine page p is held only while the page's 14 items are all owned.
bool magazinePrizeTakenBack(mainclip& game) {
  bool changed = false;
  const std::pair<const std::vector<int>*, std::size_t> pages[] = {{&game.fashionMagazineItemInfoArray4, 3},
                                                                   {&game.fashionMagazineItemInfoArray5, 4}};
  for (const auto& [page, prize] : pages) {
    // Only the first 14 entries count, and the minimum keeps the range inside a shorter list.
    const auto end = page->begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(page->size(), 14));
    const bool incomplete = std::find(page->begin(), end, 0) != end;
    auto& type5 = game.clothHoldInfoArray5;
    // The prize's index is checked against the list's length, and a prize already at 0 reports no
    // change, so it causes no save.
    if (incomplete && prize < type5.size() && type5[prize] != 0) {
      type5[prize] = 0;
      changed = true;
    }
  }
  return changed;
}

}  // namespace

std::vector<std::string_view> grownLists(const Json& reply) {
  std::vector<std::string_view> grown;
  for (int type = 1; type <= 7; ++type)
    if (shortInReply(reply, clothHoldKey(type))) grown.push_back(clothHoldKey(type));
  for (std::string_view key : collectionKeys)
    if (shortInReply(reply, key)) grown.push_back(key);
  return grown;
}

void recordGrowthSave(mainclip& game, const std::vector<std::string_view>& grown) {
  SaveValues cloth;
  // Must come before the loop: it may clear entries of list 5, which is joined below. List 5 then
  // goes out even if it had not grown.
  const bool prizeTaken = magazinePrizeTakenBack(game);
  for (int type = 1; type <= 7; ++type) {
    const std::string_view key = clothHoldKey(type);
    if (grew(grown, key) || (type == 5 && prizeTaken))
      cloth.emplace_back(key, game::joinList(clothHoldList(game, type)));
  }
  if (!cloth.empty()) zgQuillaModeClothHoldInfoSave(game, cloth);

  SaveValues collection;
  for (std::string_view key : collectionKeys)
    if (grew(grown, key)) collection.emplace_back(key, game::joinList(collectionList(game, key)));
  if (!collection.empty()) zgQuillaModeCollectionInfoSave(game, collection);

  // A record from before the atelier had its box and desk.
  if (game.atelierMaterialBoxApplyNum == 0 && game.atelierClothDeskApplyNum == 0) {
    // Setting both in the state as well keeps a second run from sending them again. If either one
    // is already laid, neither is touched.
    game.atelierMaterialBoxApplyNum = game.atelierClothDeskApplyNum = 1;
    zgQuillaModeDecoInfoSave(game, {{"atelierMaterialBoxApplyNum", "1"}, {"atelierClothDeskApplyNum", "1"}});
  }
}

}  // namespace server
