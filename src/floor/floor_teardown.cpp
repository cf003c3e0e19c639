#include "floor/floor_teardown.h"

#include <string>

#include "day/day_clock.h"
#include "day/day_scenes.h"
#include "floor/customers.h"
#include "floor/floor_staff.h"
#include "floor/furnishing.h"
#include "floor/rack_popup.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/day_frame.h"

namespace salesfloor {

namespace {

// The floor's text clips that follow the language, below the scene.
// The mission pop-up's language frames; the frame's captions follow the language by themselves and the
// rack pop-up sets its own.
constexpr const char* languageClips[] = {
    "mc_missionpopup.mc_textclip",
    "mc_missionpopup.mc_useitemclip.mc_textclip",
};

void missionClothRemoveProc(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  if (g.isMissionClothNum != 1) return;
  floor.clip().at("mc_missionpopup.mc_clothdp").clearChildren();
  g.isMissionClothNum = 0;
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
  // Every scene's close button back to "leave", and a paused day leaves no mat over the next.
  widgets::dayFrameCloseButtonSet(g, 1);
  day::salesPauseLift(g);
  missionClothRemoveProc(floor);
  customersOutSet(floor);
  storeDecoRemoveProc(floor);
  storeRacksOutSet(floor);
  storeStaffOutSet(floor);
  // The pop-up ends the day shut and at rest, its slide detached and its pictures gone.
  rackPopupOutSet(floor);
  day::salesVarInitSet(g);
  day::salesStoreTimerRemove(g);
}

}  // namespace salesfloor
