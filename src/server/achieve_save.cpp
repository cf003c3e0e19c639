#include "server/achieve_save.h"

#include "game/mainclip.h"
#include "server/counted.h"

namespace server {

namespace {

using game::mainclip;

const CallKind& collectionKind() {
  static const CallKind k = blockSaveKind("func_No24", [](Link&, const Json&, const Request&) {});
  return k;
}

const CallKind& achieveKind() {
  // Nothing waits on it but the day close and an area move, which the link watches.
  static const CallKind k = [] {
    CallKind c = blockSaveKind("func_No25", [](Link& link, const Json& reply, const Request& sent) {
      mainclip& game = link.game();
      if (!okReply(link, reply, sent)) return;
      if (game.dataAchieveSaveTypNum > 0) {
        const int kind = game.dataAchieveSaveTypNum;
        game.dataAchieveSaveTypNum = 0;
        if (game.achieveMenuSet) game.achieveMenuSet(game, kind);
      }
      // One answer may count for both steps.
      countForDayClose(game, sent);
      countForAreaMove(game, AreaMoveSave::Achieve);
    });
    c.areaMoveCounts = AreaMoveSave::Achieve;
    return c;
  }();
  return k;
}

}  // namespace

void zgQuillaModeCollectionInfoSave(mainclip& game, const SaveValues& values) {
  sendBlockSave(*game.link, collectionKind(), values);
}

void zgQuillaModeAchieveInfoSave(mainclip& game, const SaveValues& values) {
  sendBlockSave(*game.link, achieveKind(), values);
}

}  // namespace server
