// The screens' tutorials page by page: the map's (16 the next area, 17 the gift box, 18 the branch, 33 the
// second page of the map), the atelier's (4 the full rack, 20 to 24 its items and the material box, 30 a
// collapsed worker), the sales floor's (22 the day's boosts, 29 the mission, 32 the mannequins) and the
// options screen's (13). The result's tutorial (3) only talks.
#include "guidance/screen_steps.h"

#include "atelier/atelier.h"
#include "atelier/desk.h"
#include "atelier/production.h"
#include "atelier/racks.h"
#include "day/mission.h"
#include "floor/sales_floor.h"
#include "floor/scene_bar.h"
#include "game/clip_path.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "guidance/screen_action.h"
#include "hub/map.h"
#include "hub/options.h"
#include "rules/shop_purchase.h"
#include "stage/clip.h"

namespace guidance {

namespace {

using game::mainclip;

template <auto Op, auto... Args>
constexpr auto onMap = onScreen<hub::MapScreen, 1, Op, Args...>;

// ---- The map

// The signpost goes and the map slides on to the areas beyond the ninth.
void slideToPage2(mainclip& g) {
  auto* m = dynamic_cast<hub::MapScreen*>(g.menuMC[1]);
  if (!m) return;
  m->clip().child("mc_nextarea").setVisible(false);
  game::gameEffectSound(g, 1);
  m->stageMoveStart(2);
}

// Aunt Margot's three gift boxes, on top of any the player holds.
constexpr int giftBoxItem = 8;
void giveGiftBoxes(mainclip& g) {
  rules::shopItemPlusProc(g, giftBoxItem, 3);
  if (g.giftBoxCountingSet) g.giftBoxCountingSet(g);
}
void openGiftBoxes(mainclip& g) {
  if (g.giftBoxOpenProc) g.giftBoxOpenProc(g);
}
// The card is put away; a player quick on Next may come here while the boxes are still opening, and sees
// the card come up at once so that it can go.
void closeGiftBoxes(mainclip& g) {
  stage::Clip* box = game::clipAt(g, "menuMC1.mc_giftboxclip.giftboxclip");
  if (box && box->currentFrame() > 1 && box->currentFrame() < 20) box->gotoAndStop(20);
  openGiftBoxes(g);
}

constexpr const char* area1 = "menuMC1.mc_mapclip.mc_area1";
constexpr const char* area2 = "menuMC1.mc_mapclip.mc_area2";
constexpr const char* giftBox = "menuMC1.mc_giftboxclip.giftboxclip.btn_blank";

constexpr PageStep nextArea[] = {
    {.page = 0, .highlight = 3, .spot = area2},
    {.page = 2, .pointer = Point::Upright, .at = area2, .text = Text::Raised},
    {.page = 3,
     .highlight = 32,
     .spot = "messageMC.mc_checkview1_1|messageMC.txt_areagold1",
     .text = Text::Raised,
     .action = onMap<&hub::MapScreen::mcAreaProc, 2>},
    // The hand under Close leaves no room at the foot: the words speak from the band over the top bar, so
    // that the dialog's lists and the conditions to move stay whole.
    {.page = 4, .pointer = Point::Up, .at = "messageMC.btn_no1", .text = Text::Head},
    {.page = 5, .action = game::messageMCClose},
};

constexpr PageStep giftBoxes[] = {
    {.page = 0, .highlight = 8, .spot = giftBox, .action = giveGiftBoxes},
    {.page = 1, .highlight = 8, .spot = giftBox},
    {.page = 2, .pointer = Point::Up, .at = giftBox},
    {.page = 3, .action = openGiftBoxes},
    // The opened box's card hangs below it: the hand points down at the box, clear of the card.
    {.page = 4, .pointer = Point::Upright, .at = giftBox},
    {.page = 5, .action = closeGiftBoxes},
};

constexpr PageStep branch[] = {
    {.page = 0, .text = Text::Raised},
    {.page = 1, .highlight = 14, .spot = area1, .text = Text::Raised},
    {.page = 2, .highlight = 14, .spot = area1, .text = Text::Raised},
    {.page = 3, .pointer = Point::Upright, .at = area1, .text = Text::Raised},
    {.page = 4, .text = Text::Down, .action = onMap<&hub::MapScreen::mcAreaProc, 1>},
    // Over the branch's dialog the words stand above its title; the hand points up at OK from below, clear
    // of the lines above it.
    {.page = 5, .pointer = Point::Up, .at = "messageMC.btn_yes3", .text = Text::Head},
    {.page = 6, .text = Text::Down, .action = game::messageMCClose},
};

constexpr PageStep beyondNinth[] = {
    {.page = 2, .pointer = Point::Upright, .at = "menuMC1.mc_nextarea", .text = Text::Raised},
    {.page = 3, .text = Text::Raised, .action = slideToPage2},
    {.page = 4, .text = Text::Down},
};

// ---- The options screen

// The tab's page names the tab and its coupon button besides the name and the two ways to change it that
// it lights: the words stand over the top bar, clear of them all. The screen's panels fill the card below
// the tabs, so a box anywhere on the card would cut a button or a note: the words stay on the band, and the
// hand points up at the settings tab from below it.
constexpr PageStep options[] = {
    {.page = 1,
     .highlight = 14,
     .spot = "menuMC10.mc_menuclip1.txt_name|menuMC10.mc_menuclip1.btn_broochnamechange|"
             "menuMC10.mc_menuclip1.btn_goldnamechange",
     .keep = "menuMC10.mc_menu1|menuMC10.mc_menuclip1.btn_coupon",
     .text = Text::Head},
    {.page = 2, .pointer = Point::Up, .at = "menuMC10.mc_menu2", .text = Text::Head},
    {.page = 3,
     .text = Text::Head,
     .action = onScreen<hub::OptionsScreen, 10, &hub::OptionsScreen::optionMenuSet, 2>},
};

// ---- The atelier

constexpr const char* rack1 = "menuMC22.mc_atelierclip.mc_clothrack1.btn_blank";
constexpr const char* raru8 = "menuMC22.mc_shopitem2";
constexpr const char* potion = "menuMC22.mc_shopitem3";
constexpr const char* atelierRackPanel = "menuMC22.mc_clothrackclip";  // its pages leave it whole

constexpr PageStep fullRack[] = {
    {.page = 1, .pointer = Point::Upright, .at = rack1},
    {.page = 2,
     .highlight = 10,
     .spot = "menuMC22.mc_clothrackclip.btn_blank1",
     .keep = atelierRackPanel,
     .text = Text::Raised,
     .hold = Hold::Wait,
     .action = onAtelier<atelier::clothrackMoveStart, 2, 1, 1>},
    {.page = 3, .keep = atelierRackPanel, .text = Text::Raised},
    {.page = 4,
     .pointer = Point::Upright,
     .at = "menuMC22.mc_clothrackclip.btn_x",
     .keep = atelierRackPanel,
     .text = Text::Down,
     .hold = Hold::Back},
    {.page = 5, .action = onAtelier<atelier::clothrackMoveStart, 1, 0, 0>},
};

constexpr PageStep stamina[] = {
    {.page = 2, .highlight = 8, .spot = "menuMC22.mc_atelierclip.mc_staff11.mc_vitalgage"},
    {.page = 3, .highlight = 8, .spot = raru8},
    {.page = 5, .highlight = 34, .spot = raru8, .face = Face::Shown},
};

constexpr PageStep superPotion[] = {
    {.page = 1, .highlight = 8, .spot = potion},
    {.page = 2, .highlight = 8, .spot = potion},
    {.page = 5, .highlight = 35, .spot = potion, .face = Face::Shown},
};

constexpr PageStep fullOfMaterials[] = {
    {.page = 4, .highlight = 37, .face = Face::Shown},
};

constexpr PageStep materialBox[] = {
    {.page = 1, .pointer = Point::Upright, .at = "menuMC22.mc_atelierclip.mc_materialbox"},
    // The box's rows fill it down to the screen's foot: its page speaks from the band over the top bar.
    {.page = 2, .text = Text::Head, .action = onAtelier<atelier::materialboxMoveStart, 2>},
    {.page = 3, .pointer = Point::Upright, .at = "menuMC22.mc_materialboxclip.btn_x", .text = Text::Down},
    {.page = 4, .action = onAtelier<atelier::materialboxMoveStart, 1>},
};

constexpr PageStep collapsed[] = {
    {.page = 3, .highlight = 8, .spot = raru8},
    // In tutorial mode the Raru8 wakes the collapsed worker without one being held or spent.
    {.page = 4, .highlight = 8, .spot = raru8, .action = onAtelier<atelier::mcShopitemProc, 2>},
};

// ---- The sales floor

constexpr PageStep boosts[] = {
    {.page = 6, .highlight = 36, .face = Face::Shown},
};

// The mission's counter waits under the pop-up until the day starts: for the page that talks of it, it
// shows above the pop-up, and goes back under it afterwards.
void missionViewShown(mainclip& g, bool shown) {
  auto* floor = dynamic_cast<salesfloor::SalesFloor*>(g.menuMC[21]);
  if (!floor) return;
  stage::Clip& scene = floor->clip();
  stage::Clip& view = scene.child("mc_missionview");
  stage::Clip& popup = scene.child("mc_missionpopup");
  if (shown) day::salesMissionNumSet(g, scene);
  view.setVisible(shown);
  if ((scene.childIndex(view) > scene.childIndex(popup)) != shown) scene.swapChildren(view, popup);
}
void missionViewShow(mainclip& g) {
  missionViewShown(g, true);
}
void missionViewHide(mainclip& g) {
  missionViewShown(g, false);
}

constexpr const char* mission = "menuMC21.mc_missionpopup.mc_clothdp|menuMC21.mc_missionpopup.txt_mission";

// The pop-up fills the middle of the stage down to its Let's Go: the words speak from the band over the top
// bar, above its title.
constexpr PageStep dayMission[] = {
    {.page = 0, .highlight = 38, .spot = mission, .text = Text::Head},
    {.page = 1, .highlight = 38, .spot = mission},
    {.page = 2,
     .highlight = 38,
     .spot = "menuMC21.mc_missionpopup.mc_ptyp1|menuMC21.mc_missionpopup.txt_num2"},
    {.page = 3,
     .highlight = 38,
     .spot = "menuMC21.mc_missionpopup.mc_clothdp|menuMC21.mc_missionpopup.txt_name"},
    {.page = 4, .highlight = 46, .spot = "menuMC21.mc_missionview", .action = missionViewShow},
    {.page = 5, .keep = "menuMC21.mc_missionpopup.btn_ok", .action = missionViewHide},
};

// The first design chosen, and the mannequin button in the look that invites the press.
void chooseForMannequin(atelier::Atelier& a) {
  atelier::mcClothdeskclipBtnBlankProc(a, 1);
  atelier::clothdeskMannequinBtnFrameSet(a, 4);
}
void closeDeskIdle(atelier::Atelier& a) {
  atelier::clothdeskMannequinBtnFrameSet(a, 1);
  atelier::clothdeskMoveStart(a, 1);
}

constexpr const char* mannequinButton = TUTORIAL_DESK ".btn_mannequin";
constexpr const char* mannequinDesk = TUTORIAL_DESK_HEAD;
constexpr const char* mannequinDesigns = TUTORIAL_DESK_HEAD "|" TUTORIAL_DESK_DESIGNS;

constexpr PageStep mannequins[] = {
    {.page = 0, .text = Text::Raised},
    {.page = 1, .text = Text::Raised},
    {.page = 2, .text = Text::Raised},
    {.page = 3, .pointer = Point::Upright, .at = "menuMC21.btn_move3", .text = Text::Raised},
    {.page = 4,
     .pointer = Point::Upright,
     .at = "menuMC22.mc_atelierclip.mc_clothdesk",
     .text = Text::Raised,
     .action = onScreen<salesfloor::SalesFloor, 21, salesfloor::mcMenuProc, 22>},
    {.page = 5,
     .pointer = Point::Upright,
     .at = TUTORIAL_DESK ".btn_blank1",
     .keep = mannequinDesigns,
     .text = Text::Raised,
     .action = onAtelier<atelier::clothdeskMoveStart, 2>},
    {.page = 6,
     .pointer = Point::Upright,
     .at = mannequinButton,
     .keep = mannequinDesk,
     .text = Text::Raised,
     .action = onAtelier<chooseForMannequin>},
    {.page = 7,
     .pointer = Point::Upright,
     .at = mannequinButton,
     .keep = mannequinDesk,
     .text = Text::Raised},
    {.page = 8,
     .pointer = Point::Upright,
     .at = TUTORIAL_DESK ".btn_x",
     .keep = mannequinDesk,
     .text = Text::Down},
    {.page = 9, .action = onAtelier<closeDeskIdle>},
};

}  // namespace

std::span<const PageStep> screenSteps(int n) {
  switch (n) {
    case 4:
      return fullRack;
    case 5:
      return staffTutorialSteps();
    case 6:
      return decoTutorialSteps();
    case 7:
      return shopTutorialSteps();
    case 8:
      return researchTutorialSteps();
    case 9:
    case 10:
    case 34:
      return deliveryTutorialSteps(n);
    case 11:
      return collectionTutorialSteps();
    case 12:
      return achieveTutorialSteps();
    case 13:
      return options;
    case 14:
      return visitTutorialSteps();
    case 15:
      return mailboxTutorialSteps();
    case 19:
      return advertTutorialSteps();
    case 26:
    case 27:
      return workshopTutorialSteps(n);
    case 28:
      return magazineTutorialSteps();
    case 31:
      return mysteryTutorialSteps();
    case 25:
      return warehouseTutorialSteps();
    case 16:
      return nextArea;
    case 17:
      return giftBoxes;
    case 18:
      return branch;
    case 20:
      return stamina;
    case 21:
      return superPotion;
    case 22:
      return boosts;
    case 23:
      return fullOfMaterials;
    case 24:
      return materialBox;
    case 29:
      return dayMission;
    case 30:
      return collapsed;
    case 32:
      return mannequins;
    case 33:
      return beyondNinth;
    default:
      return {};
  }
}

}  // namespace guidance
