#include "floor/floor_teardown.h"

#include <string>

#include "day/day_scenes.h"
#include "floor/customers.h"
#include "floor/furnishing.h"
#include "floor/rack_popup.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/day_scene.h"

namespace salesfloor {

namespace {

// The floor's text clips that follow the language, below the scene.
// The mission pop-up's language frames; the frame's captions follow the language by themselves and the
// rack pop-up sets its own.
constexpr const char* languageClips[] = {
    "mc_missionpopup.mc_textclip",
    "mc_missionpopup.mc_useitemclip.mc_textclip",
};

// A scene's close button back to "leave".
void closeButtonsOff(stage::Clip& scene) {
  stage::Clip& button = scene.child("btn_move1");
  if (button.currentFrame() != 2) return;
  button.child("mc_salesend").gotoAndStop(1);
  button.gotoAndStop(1);
}

void missionClothRemoveProc(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  if (g.isMissionClothNum != 1) return;
  floor.clip().at("mc_missionpopup.mc_clothdp").clearChildren();
  g.isMissionClothNum = 0;
}

void rackGoodsRemove(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  for (int r = 1; r <= 3; ++r) storeClothRackRemoveProc2(floor, r, 0);
  for (int r = 1; r <= 2; ++r) storeSundryRackRemoveProc2(floor, r, 0);
  const auto& pair = g.tempStoreMannequinRackInfoArray;
  if (pair.size() > 0 && pair[0] != "0") mannequinClothRomoveProc(floor);
  if (pair.size() > 1 && pair[1] != "0") mannequinSundryRomoveProc(floor);
}

// Each working post's action clip stops at rest.
void staffStop(SalesFloor& floor) {
  for (int k = 1; k <= 5; ++k) {
    stage::Clip& post = floor.storeclip().child("mc_staff" + std::to_string(k));
    if (floor.storeStaffNum[static_cast<std::size_t>(k)] <= 0 && post.currentFrame() <= 1) continue;
    if (stage::Clip* action = post.findAt("mc_char.mc_char")) action->gotoAndStop(1);
  }
}

}  // namespace

void gameLanguageStoreSet(SalesFloor& floor) {
  const std::string& language = floor.game.gameLanguage;
  if (language != "ko" && language != "en") return;
  for (const char* path : languageClips) floor.clip().at(path).gotoAndStop(language == "ko" ? 1 : 2);
  rackPopupLanguageSet(floor);
}

void salesStoreOutSet(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  g.isSalesStoreNum = 0;
  floor.clothDragClipDivision = 0;
  closeButtonsOff(floor.clip());
  for (int n = 22; n <= 24; ++n)
    if (widgets::DayScene* scene = widgets::dayScene(g, n)) closeButtonsOff(scene->clip());
  missionClothRemoveProc(floor);
  // The pop-up ends the day shut and at rest, and a paused day leaves no curtain over the next.
  clothrackCloseNow(floor);
  floor.clip().child("mc_mat_pause").setX(-1500);
  customersOutSet(floor);
  storeDecoRemoveProc(floor);
  rackGoodsRemove(floor);
  staffStop(floor);
  day::salesVarInitSet(g);
  if (g.salesStoreProgressTimer) g.salesStoreProgressTimer->reset();
}

}  // namespace salesfloor
