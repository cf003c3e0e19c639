#include "server/deco_staff_save.h"

#include <initializer_list>
#include <string>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/shell.h"
#include "stage/clip.h"

namespace server {

namespace {

using game::mainclip;

// A purchase waits on its wait frame for the save; the fixture purchase shares the floor's wait frame.
const char* decoWaitFrame(int decoBuyTypNum) {
  return decoBuyTypNum == 1 || decoBuyTypNum == 4 ? "floorwallpaperitemallbuying" : nullptr;
}

bool decoWaits(const mainclip& game) {
  const char* wait = decoWaitFrame(game.decoBuyTypNum);
  return wait && game::messageMCShows(game, wait);
}

// The floor (1) or wallpaper (2) command of the decoration screen takes its buttons back.
void commandButtonsIdle(mainclip& game, int sub, std::initializer_list<const char*> buttons) {
  game::Screen* deco = game.menuMC[3];
  stage::Clip* command =
      deco ? deco->clip().findAt("mc_viewclip1.mc_commandclip" + std::to_string(sub)) : nullptr;
  if (!command) return;
  for (const char* name : buttons)
    if (stage::Clip* button = command->find(name)) button->gotoAndStop(1);
}

void redrawDesign(mainclip& game) {
  if (game.decoInfoViewProc) game.decoInfoViewProc(game);
}

void closeCommand(mainclip& game, int sub) {
  if (game.commandclipBack) game.commandclipBack(game, sub);
}

void decoFollowUp(mainclip& game) {
  const int sub = game.decoItemSub;
  const bool floorOrWall = sub == 1 || sub == 2;
  switch (game.decoBuyTypNum) {
    case 1:
      if (decoWaits(game)) game.messageMC->moveTo("floorwallpaperitemallbuyend");
      break;
    case 4:
      if (decoWaits(game)) game.messageMC->moveTo("decoitembuyend");
      break;
    case 11:
      if (!floorOrWall) break;
      commandButtonsIdle(game, sub, {"btn_all"});
      redrawDesign(game);
      closeCommand(game, sub);
      break;
    case 2:
    case 3:
      if (!floorOrWall) break;
      if (game.decoInstallTypNum == 1) {
        // Laid here: the command goes on to the next tile or panel that does not show the design yet.
        commandButtonsIdle(game, sub, {"btn_oneplus"});
        redrawDesign(game);
        if (game.floorWallpaperCommandView) game.floorWallpaperCommandView(game);
      } else if (game.decoInstallTypNum == 2) {
        commandButtonsIdle(game, sub, {"btn_oneplus", "btn_one"});
        redrawDesign(game);
        closeCommand(game, sub);
      }
      break;
    default:
      break;
  }
}

void decoReply(Link& link, const Json& reply, const Request& sent) {
  mainclip& game = link.game();
  // The decoration screen takes its command buttons back whatever the answer.
  if (game.decoSaveAnswered) game.decoSaveAnswered(game);
  // A purchase on its wait frame shows the refusal's notice there (okReply), and a refused one goes back;
  // so does a tile or panel bought and laid, which has no wait.
  const bool refused = resultOf(reply) != "ok" && (decoWaits(game) || game.decoBuyTypNum == 2);
  if (!okReply(link, reply, sent)) {
    if (refused && game.decoPurchaseRefusedProc) game.decoPurchaseRefusedProc(game);
    return;
  }
  decoFollowUp(game);
  game.decoInstallTypNum = 0;
  game.decoBuyTypNum = 0;
}

const CallKind& decoKind() {
  static const CallKind kind = [] {
    CallKind k = blockSaveKind(
        "func_No5", [](Link& link, const Json& reply, const Request& sent) { decoReply(link, reply, sent); });
    k.waitedOn = decoWaits;
    return k;
  }();
  return kind;
}

bool dayMounted(const mainclip& game) {
  return game.mapStoreMenuNum != 0 && game.mapStoreMenuNum != 1;
}

bool saves(const SaveValues& values, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : values)
    for (std::string_view k : keys)
      if (key == k && !value.empty()) return true;
  return false;
}

// The kind that a story event offers to hire at the pending hire's place; 0 none, which no hire matches.
int offeredKind(const mainclip& game) {
  if (game.staffEmployTyp == 1) return game.storyEventStoreStaffEmployNum;
  if (game.staffEmployTyp == 2) return game.storyEventAtelierStaffEmployNum;
  return 0;
}

// The hire of the kind on trial: the one the story window's saving page waits for, or one made on the
// staff screen during the trial, which the trial takes all the same.
bool trialHire(const mainclip& game) {
  const int offer = offeredKind(game);
  return offer != 0 && game.staffEmploySub == offer;
}

bool staffWaits(const mainclip& game) {
  if (game.atelierStaffLineAddimg == 0)
    return game::messageMCShows(game, "staffemploying") || (game.isStoryModeNum == 1 && trialHire(game));
  if (game.atelierStaffLineAddimg == 1) return game::messageMCShows(game, "atelierlineadding");
  return false;
}

void hireAnswered(mainclip& game) {
  if (trialHire(game)) {
    // Read before the window moves on: its end page ends the trial.
    const bool store = game.storyEventStoreStaffEmployNum != 0;
    const bool atelier = game.storyEventAtelierStaffEmployNum != 0;
    if (game.isStoryModeNum == 1 && game.storyMCMove) game.storyMCMove(game, "storyend");
    if (store && !atelier && game.passionPlusProc) game.passionPlusProc(game, 30);
    if (!store && atelier && game.luckPlusProc) game.luckPlusProc(game, 30);
    game.storyEventStaffEmploy = 1;
    // Hired on the staff screen: no end dialog. The wait goes, the trial is over (the person is held and
    // the bonus paid), and the screen's own end of a hire follows, which also asks for the follow-up story.
    if (game::messageMCShows(game, "staffemploying")) {
      game::messageMCClose(game);
      if (game.staffEmployTyp == 1)
        game.storyEventStoreStaffEmployNum = game.storyEventStoreStaffTryNum =
            game.storyEventStoreStaffTrySubNum = 0;
      else
        game.storyEventAtelierStaffEmployNum = game.storyEventAtelierStaffTryNum =
            game.storyEventAtelierStaffTrySubNum = 0;
      game.storyEventStaffEmploy = 0;
      if (game.staffEmployEndProc) game.staffEmployEndProc(game);
    }
  } else if (game::messageMCShows(game, "staffemploying")) {
    game.messageMC->moveTo("staffemployend");
  }
  // An atelier hire made over a day takes its seat in the atelier at once.
  if (game.staffEmployTyp == 2 && dayMounted(game) && game.atelierStaffReSet) game.atelierStaffReSet(game);
}

void staffReply(Link& link, const Json& reply, const Request& sent) {
  mainclip& game = link.game();
  purchaseSaveAnswered(game, reply, sent);
  if (!okReply(link, reply, sent)) return;
  switch (game.atelierStaffLineAddimg) {
    case 0:
      hireAnswered(game);
      break;
    case 1:
      if (game.staffInfoSet) game.staffInfoSet(game, 2);
      if (game::messageMCShows(game, "atelierlineadding")) game.messageMC->moveTo("atelierlineadddone");
      game.atelierStaffLineAddimg = 0;
      break;
    default:
      game.atelierStaffLineAddimg = 0;
      break;
  }
}

const CallKind& staffKind() {
  static const CallKind kind = [] {
    CallKind k = blockSaveKind("func_No6", [](Link& link, const Json& reply, const Request& sent) {
      staffReply(link, reply, sent);
    });
    k.waitedOn = staffWaits;
    return k;
  }();
  return kind;
}

}  // namespace

void zgQuillaModeDecoInfoSave(mainclip& game, const SaveValues& values) {
  sendBlockSave(*game.link, decoKind(), values);
  // The atelier's layout saved over a day: its room is drawn again at once.
  const bool atelierLayout = saves(values, {"atelierFloorApplyNum", "atelierWallpaperApplyNum",
                                            "atelierMaterialBoxApplyNum", "atelierClothDeskApplyNum"});
  if (atelierLayout && dayMounted(game) && game.atelierDecoReSet) game.atelierDecoReSet(game);
}

void zgQuillaModeStaffInfoSave(mainclip& game, const SaveValues& values, int tag) {
  sendBlockSave(*game.link, staffKind(), values, tag);
  // A line-up saved over a day: the atelier takes its seats again at once.
  if (game.atelierStaffLineAddimg == 2 && saves(values, {"atelierStaffEmployArray"}) && dayMounted(game) &&
      game.atelierStaffReSet)
    game.atelierStaffReSet(game);
}

}  // namespace server
