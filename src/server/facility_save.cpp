#include "server/facility_save.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "server/counted.h"
#include "server/way_in.h"

namespace server {

namespace {

using game::mainclip;

// A shop upgrade bought in the shop or a day scene waits on its wait frame; a level-up of the day close
// that waits to be shown keeps it waiting.
bool upgradeWaits(const mainclip& game) {
  return game.dataShopInfoTypNum == 1 && game.isGameResultLevelUpNum == 0 &&
         (game::dayScene(game) || game.gameMenuNum == 5) && game::messageMCShows(game, "shopitembuying");
}

const CallKind& kind() {
  static const CallKind k = [] {
    CallKind c = blockSaveKind("func_No2", [](Link& link, const Json& reply, const Request& sent) {
      mainclip& game = link.game();
      upgradeSaveAnswered(game, reply, sent);
      if (!okReply(link, reply, sent)) return;
      if (upgradeWaits(game)) {
        game.messageMC->moveTo("shopitembuyend");
        game.dataShopInfoTypNum = 0;
      }
      countForAreaMove(game, AreaMoveSave::ShopInfo);
      if (game.isKeyChangeNum == 1) {
        game.isKeyChangeNum = 0;
        zgQuillaModeDataLoad(link);
      }
    });
    // The shop's wait frame and the title after a transfer would wait for ever on an unusable reply.
    c.waitedOn = [](const mainclip& game) { return upgradeWaits(game) || game.isKeyChangeNum == 1; };
    c.unusable = [](Link& link, const Request& sent) {
      mainclip& game = link.game();
      if (upgradeSaveUnanswered(game, sent) && upgradeWaits(game)) {
        game.messageMC->moveTo("shopitembuyend");
        game.dataShopInfoTypNum = 0;
      }
    };
    c.areaMoveCounts = AreaMoveSave::ShopInfo;
    return c;
  }();
  return k;
}

}  // namespace

void zgQuillaModeShopInfoSave(mainclip& game, const SaveValues& values, int tag) {
  sendBlockSave(*game.link, kind(), values, tag);
}

}  // namespace server
