// The advert board and the mailbox loads: both replace what they held, and a reply that cannot be read
// changes nothing.
#include "server/board_loads.h"

#include <gtest/gtest.h>

#include "game/fields.h"
#include "game/mainclip.h"
#include "support/scripted_game.h"

namespace {

// Each load sends one request through the scripted link, and nothing is stored until reply()
// answers it, so every check on the lists follows a reply.
class BoardLoads : public testing_support::ScriptedGame {};

TEST_F(BoardLoads, TheBoardAndTheMailboxReplaceWhatTheyHeld) {
  int banners = 0, mailboxes = 0;
  g().adverExpOutputStart = [&](game::mainclip&) { ++banners; };
  g().mailboxListSet = [&](game::mainclip&) { ++mailboxes; };

  server::zgQuillaModeAdDataLoad(g());
  EXPECT_EQ(endpoint(0), "func_No21");
  EXPECT_EQ(scripted.sent[0].form.size(), 0u) << "the board's load sends no field";
  const std::string board = R"({"result":"ok","Ad":[{"uid":7,"info":"Spring sale","enddate":"2027-01-02"}]})";
  reply(board);
  // Both loads get the same body, so appending would leave "7,7"; the menu number changes in
  // between, and only the second reply counts a banner restart.
  g().gameMenuNum = 1;
  server::zgQuillaModeAdDataLoad(g());
  reply(board);
  EXPECT_EQ(game::joinList(g().adVerUserUidInfo), "7") << "an advert is listed once";
  EXPECT_EQ(g().adVerTextExpInfo[0], "Spring sale");
  EXPECT_EQ(banners, 1) << "the banner restarts only on the map";

  server::zgQuillaModeGiftboxDataLoad(g());
  // Index 2, because the two board loads took requests 0 and 1.
  EXPECT_EQ(field(2, "ud"), "42");
  // Numbers may come quoted or bare: "11" and 12 both end up in the list.
  reply(R"({"result":"ok","mail":[{"sn":"11","typ":"1","subtyp":"4","reward":"300","title":"Hi"},
                                   {"sn":12,"typ":100,"subtyp":1,"reward":1,"title":"Thanks"}]})");
  EXPECT_EQ(game::joinList(g().mailboxSNArray), "11,12");
  EXPECT_EQ(game::joinList(g().mailboxTypArray), "1,100");
  EXPECT_EQ(mailboxes, 1);
  server::zgQuillaModeGiftboxDataLoad(g());
  // An empty list is a readable answer, so it clears the mailbox.
  reply(R"({"result":"ok","mail":[]})");
  EXPECT_TRUE(g().mailboxSNArray.empty());

  // Replies it cannot read: nothing changes.
  g().mailboxSNArray = {"5"};
  // In turn: an entry lacking its other fields, a mail value that is no list, and a refusal.
  for (const char* bad : {R"({"result":"ok","mail":[{"sn":"1"}]})", R"({"result":"ok","mail":"x"})",
                          R"({"result":"error","message":"NotValueScope"})"}) {
    server::zgQuillaModeGiftboxDataLoad(g());
    reply(bad);
    EXPECT_EQ(game::joinList(g().mailboxSNArray), "5") << bad;
  }
  server::zgQuillaModeAdDataLoad(g());
  reply(R"({"result":"ok","Ad":[{"uid":8}]})");
  EXPECT_EQ(g().adVerUserUidInfo.size(), 1u);
}

TEST_F(BoardLoads, AShorterBoardBringsTheBannersIndexBackWithinIt) {
  struct Case {
    int count, ads, after;
  };
  // An index from 0 to ads - 1 stays, as 2 of 3 does; 3 of 3, -1 or an empty board gives 0.
  const Case cases[] = {{2, 3, 2}, {3, 3, 0}, {5, 1, 0}, {1, 0, 0}, {-1, 2, 0}, {0, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.ads));
    g().adverOutputExpCount = c.count;
    std::string list;
    for (int k = 0; k < c.ads; ++k)
      list += (k ? "," : "") + std::string(R"({"uid":1,"info":"a","enddate":"b"})");
    server::zgQuillaModeAdDataLoad(g());
    reply(R"({"result":"ok","Ad":[)" + list + "]}");
    EXPECT_EQ(g().adverOutputExpCount, c.after);
    // Adverts sharing uid 1 within one reply are all kept.
    EXPECT_EQ(static_cast<int>(g().adVerTextExpInfo.size()), c.ads);
  }
}

}  // namespace
