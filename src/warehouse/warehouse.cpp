/*
 * Ties each warehouse scene to its clips, to its share of the main object's stock and to the free
 * functions that do the work. The day's calls arrive through the overrides and are passed on with
 * the warehouse itself as argument. The number, 1 or 2, selects the scene, the racks and the
 * holdings, so both instances run the same code.
 */
#include "warehouse/warehouse.h"

#include <string>

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "warehouse/panel.h"
#include "warehouse/shell.h"
#include "widgets/day_scene.h"

namespace warehouse {

Warehouse::Warehouse(game::mainclip& g, int n) : game(g), number(n) {
  // The clip has to exist before the build step below, since the accessors reach through it.
  // Number 2 gives menuclip24 and menuMC24.
  clip_ = g.art.create("menuclip" + std::to_string(scene()), "menuMC" + std::to_string(scene()));
  warehouseSceneBuildSet();
}

Warehouse::~Warehouse() = default;

void Warehouse::warehouseSceneBuildSet() {
  warehouse::warehouseSceneBuildSet(*this);
}

stage::Clip& Warehouse::warehouseclip() {
  return clip_->child("mc_warehouseclip");
}

stage::Clip& Warehouse::rackPanel() {
  return clip_->child("mc_clothrackclip");
}

stage::Clip& Warehouse::truckclip() {
  return warehouseclip().child("mc_truckclip");
}

// The number and the rack index the main object's arrays directly, counting from 1 with no range
// check. The caller gets a reference, so a change to it alters the working rack itself.
std::vector<std::string>& Warehouse::clothCodes(int rack) {
  return game
      .tempWarehouseClothRackInfoArray[static_cast<std::size_t>(number)][static_cast<std::size_t>(rack)];
}
std::vector<std::string>& Warehouse::clothPrices(int rack) {
  return game
      .tempWarehouseClothRackPriceArray[static_cast<std::size_t>(number)][static_cast<std::size_t>(rack)];
}
std::vector<std::string>& Warehouse::sundryCodes(int shelf) {
  return game
      .tempWarehouseSundryRackInfoArray[static_cast<std::size_t>(number)][static_cast<std::size_t>(shelf)];
}
std::vector<std::string>& Warehouse::sundryPrices(int shelf) {
  return game
      .tempWarehouseSundryRackPriceArray[static_cast<std::size_t>(number)][static_cast<std::size_t>(shelf)];
}

int Warehouse::clothRacksHeld() const {
  return number == 1 ? game.warehouseClothRackHoldNum : game.addWarehouseClothRackHoldNum;
}
int Warehouse::sundryRacksHeld() const {
  return number == 1 ? game.warehouseSundryRackHoldNum : game.addWarehouseSundryRackHoldNum;
}

Warehouse* Warehouse::other() {
  return warehouseOf(game, number == 1 ? 24 : 23);
}

void Warehouse::salesInitSet(game::mainclip&) {
  salesWarehouseInitSet(*this);
}

void Warehouse::salesOutSet(game::mainclip&) {
  salesWarehouseOutSet(*this);
}

void Warehouse::salesPauseSet(game::mainclip&, int) {}

// Another scene is about to be shown: the rack panel shuts at once where it stands open.
void Warehouse::salesSceneLeave(game::mainclip&) {
  clothrackShutNow(*this);
}

void Warehouse::salesFrameArmSet(game::mainclip&) {
  shellFrameArm(*this);
}

// The cast gives null both when no scene is built and when the scene is not a Warehouse, so
// callers must test the result.
Warehouse* warehouseOf(game::mainclip& game, int scene) {
  return dynamic_cast<Warehouse*>(widgets::dayScene(game, scene));
}

}  // namespace warehouse
