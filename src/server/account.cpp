/*
 * Takes a player with no account to one, by transfer or by creation, and turns each reply into the
 * next step. A missing account starts in memberNotFound, which tries the kept transfer key or
 * opens the intro. On the intro's naming page a name check leads to the creation, and a creation
 * that succeeds leads to the key check. The call kinds match values to fields by position, so each
 * send must list its values in the order of the kind's `fields`.
 */
#include "server/account.h"

#include "game/fields.h"
#include "game/launch.h"
#include "game/local_store.h"
#include "game/mainclip.h"
#include "game/naming.h"
#include "game/screen.h"
#include "game/shell.h"
#include "record/record.h"
#include "server/board_loads.h"
#include "server/facility_save.h"
#include "server/link.h"
#include "server/way_in.h"

namespace server {

namespace {

// Takes only keys the record table holds: the result of the lookup is dereferenced as it comes.
std::string_view formOf(std::string_view recordKey) {
  return record::find(recordKey)->formName();
}

// The progress this device kept goes to the account it has just been given.
void transferredProgressSave(game::mainclip& game) {
  zgQuillaModeShopInfoSave(
      game, {{formOf("qmGameDairyBonusTypNum"), std::to_string(game.qmGameDairyBonusTypNum)},
             {formOf("qmGameDairyBonusLevelNum"), std::to_string(game.qmGameDairyBonusLevelNum)},
             {formOf("storyEventDoneArray2"), game::joinList(game.storyEventDoneArray[2])},
             {formOf("storyEventDoneArray3"), game::joinList(game.storyEventDoneArray[3])},
             {formOf("storyEventDoneArray4"), game::joinList(game.storyEventDoneArray[4])},
             {formOf("questDoneArray"), game::joinList(game.questDoneArray)},
             {formOf("tutorialDataInfoArray"), game::joinList(game.tutorialDataInfoArray)}});
}

const CallKind keyChange{
    .endpoint = "Change_key",
    .fields = {"lk", "mk"},
    .sendsUid = false,
    .waited = true,
    .reply =
        [](Link& link, const Json& reply, const Request&) {
          game::mainclip& game = link.game();
          const std::string result = resultOf(reply);
          if (result == "ok") {
            // A reply accountFound turns down ends here: nothing is saved and the kept key stays.
            if (!accountFound(game, reply)) return;
            game.isKeyChangeNum = 1;
            transferredProgressSave(game);
            // Only a completed transfer empties the key; the two refusals below leave it as it
            // was.
            game::saveQuillaModeKeyInfo(game, "");
          } else if (result == "error" &&
                     (hasMessage(reply, "MemberNotFound") || hasMessage(reply, "KeyNotFound"))) {
            game::introMCOpen(game);
            // memberNotFound has already asked for the board once; a second answer replaces the
            // list, so the adverts don't double.
            zgQuillaModeAdDataLoad(game);
          } else {
            game::connectionErrorProc(game);  // the title would wait for ever
          }
        },
};

// Null when no intro is open or it is of another type; the replies below then do nothing.
game::NamingPage* namingPage(game::mainclip& game) {
  return dynamic_cast<game::NamingPage*>(game.introMC);
}

const CallKind idMake{
    .endpoint = "New_Make_id",
    .fields = {"un", "mk"},
    .sendsUid = false,
    .waited = true,
    .reply =
        [](Link& link, const Json& reply, const Request&) {
          game::mainclip& game = link.game();
          game::NamingPage* page = namingPage(game);
          if (!page) return;
          const std::string result = resultOf(reply);
          // Both parts are needed: an "ok" with "Exist_Uname" still means a taken name, and an
          // "ok" with any other message ends the naming.
          if (result == "ok" && hasMessage(reply, "success")) {
            game::zgQuillaModeInitSaveData(game);
            zgQuillaModeMyKeyCheck(link, game.googlePlayIDString);
            page->accountMade();
          } else if ((result == "ok" || result == "error") && hasMessage(reply, "Exist_Uname")) {
            page->nameTaken();
          } else if (result == "error" && hasMessage(reply, "TryLater")) {
            page->namingLater();
          } else {
            page->namingEnded();  // whatever else it says, the page must not wait for ever
          }
        },
    // A lost creation goes out again as it was, with the name the player was shown.
    .lost = {},
    .countsOnlyOk = true,
};

const CallKind idCheck{
    .endpoint = "Chk_Uname",
    .fields = {"un"},
    .sendsUid = false,
    .waited = true,
    .reply =
        [](Link& link, const Json& reply, const Request& sent) {
          game::mainclip& game = link.game();
          game::NamingPage* page = namingPage(game);
          if (!page) return;
          const std::string result = resultOf(reply);
          // The name comes from the request, not from the page, so the one created is exactly the
          // one checked. A taken name is the result "Exist" here, but a message in the creation's
          // reply.
          if (result == "ok")
            zgQuillaModeIDMake(game, sentValue(sent, "un"), game.googlePlayIDString);
          else if (result == "Exist")
            page->nameTaken();
          else
            page->namingEnded();
        },
    // A lost check goes straight on to the creation, which refuses a taken name itself.
    .lost =
        [](Link& link, const Request& lost) {
          // Needs no naming page, unlike the reply above; the creation's own reply looks for it.
          zgQuillaModeIDMake(link.game(), sentValue(lost, "un"), link.game().googlePlayIDString);
        },
};

}  // namespace

void zgQuillaModeChangeKeyCheck(game::mainclip& game, const std::string& key, const std::string& playerId) {
  game.link->send(keyChange, {key, playerId});
}

void memberNotFound(game::mainclip& game) {
  // With a key kept, the intro opens only if the server doesn't know the member or the key.
  if (!game.qmGameKeyInfo.empty()) {
    zgQuillaModeChangeKeyCheck(game, game.qmGameKeyInfo, game.googlePlayIDString);
  } else {
    game::introMCOpen(game);
  }
  zgQuillaModeAdDataLoad(game);
}

void zgQuillaModeIDCheck(game::mainclip& game, const std::string& name) {
  game.link->send(idCheck, {name});
}

void zgQuillaModeIDMake(game::mainclip& game, const std::string& name, const std::string& playerId) {
  game.link->send(idMake, {name, playerId});
}

void tutorialFlagsSave(game::mainclip& game) {
  zgQuillaModeShopInfoSave(game,
                           {{formOf("tutorialDataInfoArray"), game::joinList(game.tutorialDataInfoArray)}});
}

}  // namespace server
