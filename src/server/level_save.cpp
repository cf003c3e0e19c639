#include "server/level_save.h"

#include "game/mainclip.h"
#include "server/block_save.h"
#include "server/counted.h"
#include "server/link.h"

namespace server {

namespace {

using game::mainclip;

// The day close's own save is the one that carries the day's experience; a level save that a level-up
// sends while the close waits neither holds up nor shortens the wait.
bool dayCloseOwnSave(const mainclip& game, const Request& sent) {
  return game.isGameResulting == 1 && !sentValue(sent, "qmGameExpNum").empty();
}

void bandExperience(mainclip& game) {
  if (game.gameExpProc) game.gameExpProc(game, game.qmGameExpNum);
}

const CallKind& levelExpSave();

void reply(Link& link, const Json& reply, const Request& sent) {
  mainclip& game = link.game();
  if (resultOf(reply) != "ok") {
    // The level check stays pending for the next "ok"; only a waiting day close cannot go on.
    if (dayCloseOwnSave(game, sent)) unusableReply(link, levelExpSave());
    return;
  }
  // The level moves only once the server holds the experience, straight to the band the total reaches.
  if (game.dataExpSaveIsNum == 1) {
    bandExperience(game);
    game.dataExpSaveIsNum = 0;
  }
  if (dayCloseOwnSave(game, sent)) {
    countForDayClose(game);
    bandExperience(game);
  }
}

const CallKind& levelExpSave() {
  static const CallKind kind = [] {
    CallKind k = blockSaveKind("func_No1", reply);
    // A reply that is no reply at all leaves a day close waiting for ever.
    k.waitedOn = [](const mainclip& game) { return game.isGameResulting == 1; };
    return k;
  }();
  return kind;
}

}  // namespace

void zgQuillaModeStoryEventLevelExpSave(mainclip& game, const std::string& level, const std::string& exp,
                                        const std::string& storyFlags) {
  sendBlockSave(*game.link, levelExpSave(),
                {{"qGameLevelNum", level}, {"qmGameExpNum", exp}, {"storyEventDoneArray", storyFlags}});
}

}  // namespace server
