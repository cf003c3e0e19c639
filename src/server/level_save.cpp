#include "server/level_save.h"

#include "game/mainclip.h"
#include "server/block_save.h"
#include "server/counted.h"
#include "server/link.h"

namespace server {

namespace {

using game::mainclip;

void bandExperience(mainclip& game) {
  if (game.gameExpProc) game.gameExpProc(game, game.qmGameExpNum);
}

void reply(Link& link, const Json& reply, const Request& sent) {
  mainclip& game = link.game();
  // The level check stays pending for the next "ok"; only a day close waiting on this save cannot go on.
  if (!okReply(link, reply, sent)) return;
  // The level moves only once the server holds the experience, straight to the band the total reaches.
  if (game.dataExpSaveIsNum == 1) {
    bandExperience(game);
    game.dataExpSaveIsNum = 0;
  }
  // The close's experience save counts once the level-up it brings is marked; a level save that a level-up
  // sends meanwhile is not the close's own and counts for nothing.
  if (countForDayClose(game, sent)) bandExperience(game);
}

const CallKind& levelExpSave() {
  static const CallKind kind = blockSaveKind("func_No1", reply);
  return kind;
}

}  // namespace

void zgQuillaModeStoryEventLevelExpSave(mainclip& game, const std::string& level, const std::string& exp,
                                        const std::string& storyFlags) {
  sendBlockSave(*game.link, levelExpSave(),
                {{"qGameLevelNum", level}, {"qmGameExpNum", exp}, {"storyEventDoneArray", storyFlags}});
}

}  // namespace server
