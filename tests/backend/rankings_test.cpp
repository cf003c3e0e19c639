// The seven rankings: best first, level values sharing a place, 50 rows and the caller's own place.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

// Each test makes its players with newPlayer(), gives them their standings through the ordinary
// save calls, and then reads a ranking as one of them.
class RankingsTest : public BackendTest {
 protected:
  // Sent through save(), so the call carries the player's own uid and session; the last check of
  // OnlySevenRankingsAreKept shows that uid alone is refused.
  Answer ranking(const Player& player, const std::string& tp) {
    return save(player, "func_No51", {{"tp", tp}});
  }
};

// Only players are ranked: the fresh database's neighbour boutiques (levels up to 86) are in none.
TEST_F(RankingsTest, EachRankingOrdersThePlayersBoutiquesByItsMeasure) {
  // Strings, because each value goes out as a form field: sc, sa, ca and pa to func_No46, level
  // and exp to func_No1, sp to func_No18 and gd to func_No16.
  struct Standing {
    std::string name, sc, sa, ca, pa, level, exp, sp, gd;
  };
  // The values force the tie and floor cases. Rose and Mint tie on ca 3, Rose and Lilac on sp 40;
  // Rose and Mint share level 5, so exp 90 against 10 decides. Lilac's sc of -20 never beats the 0
  // of a new game, so her best day's profit is listed as 0.
  const Standing standings[] = {
      {"Rose", "500", "900", "3", "0", "5", "10", "40", "1000"},
      {"Mint", "800", "700", "3", "2", "5", "90", "0", "20000"},
      {"Lilac", "-20", "100", "1", "7", "2", "0", "40", "0"},
  };
  std::vector<Player> players;
  for (const Standing& s : standings) {
    const Player player = newPlayer(s.name, s.name + "-id");
    save(player, "func_No46", {{"sc", s.sc}, {"sa", s.sa}, {"ca", s.ca}, {"pa", s.pa}});
    save(player, "func_No1",
         {{"qGameLevelNum", s.level}, {"qmGameExpNum", s.exp}, {"storyEventDoneArray", ""}});
    save(player, "func_No18", {{"sp", s.sp}});
    save(player, "func_No16", {{"gd", s.gd}});
    players.push_back(player);
  }
  struct Row {
    int rank;
    std::string name;
    std::int64_t value;
  };
  struct Case {
    std::string tp;
    std::vector<Row> rows;
    // The caller is Rose throughout, so myrank must be her place in the rows.
    int roseRank;
  };
  // A shared place uses up the next one: two boutiques at 1 are followed by 3. Within a tie the
  // boutique made first is expected first. For tp 4 the value shows the level alone, so Mint and
  // Rose both read 5 yet take places 1 and 2.
  const Case cases[] = {
      {"0", {{1, "Mint", 800}, {2, "Rose", 500}, {3, "Lilac", 0}}, 2},     // best day's profit
      {"1", {{1, "Rose", 900}, {2, "Mint", 700}, {3, "Lilac", 100}}, 1},   // best day's takings
      {"2", {{1, "Rose", 3}, {1, "Mint", 3}, {3, "Lilac", 1}}, 1},         // theme costumes
      {"3", {{1, "Lilac", 7}, {2, "Mint", 2}, {3, "Rose", 0}}, 3},         // era costumes
      {"4", {{1, "Mint", 5}, {2, "Rose", 5}, {3, "Lilac", 2}}, 2},         // level, then experience
      {"5", {{1, "Rose", 40}, {1, "Lilac", 40}, {3, "Mint", 0}}, 1},       // shop points
      {"6", {{1, "Mint", 20000}, {2, "Rose", 1000}, {3, "Lilac", 0}}, 2},  // gold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tp " + c.tp);
    const Answer answer = ranking(players[0], c.tp);
    ASSERT_EQ(answer.result(), "ok") << answer.body;
    // The whole array is compared at once, so a wrong order, an extra row or an extra field fails
    // as well as a wrong value.
    Json rows = Json::array();
    for (const Row& row : c.rows)
      rows.push_back({{"rank", row.rank}, {"shopname", row.name}, {"value", row.value}});
    EXPECT_EQ(answer.body.at("rank"), rows);
    EXPECT_EQ(answer.body.at("myrank"), c.roseRank);
  }
}

TEST_F(RankingsTest, TheListStopsAtFiftyAndStillTellsTheCallersPlace) {
  std::vector<Player> players;
  // Boutique i holds i * 100 gold, from 100 to 5500, so no two tie and the place of boutique i is
  // 56 - i.
  for (int i = 1; i <= 55; ++i) {
    players.push_back(newPlayer("Boutique " + std::to_string(i), "id-" + std::to_string(i)));
    save(players.back(), "func_No16", {{"gd", std::to_string(i * 100)}});
  }
  const Answer answer = ranking(players.front(), "6");
  const Json& rows = answer.body.at("rank");
  ASSERT_EQ(rows.size(), 50U);
  EXPECT_EQ(rows.front().at("shopname"), "Boutique 55");
  EXPECT_EQ(rows.back().at("rank"), 50);
  // Place 50 belongs to boutique 6, hence 600 gold.
  EXPECT_EQ(rows.back().at("value"), 600);
  // The caller is boutique 1 with 100 gold: last of 55 and absent from the rows, yet told the true
  // place.
  EXPECT_EQ(answer.body.at("myrank"), 55);
}

// A server of thousands of players shows a ranking as it was read a moment ago, and reads it again soon.
TEST_F(RankingsTest, AManyPlayerRankingCatchesUpWithinSeconds) {
  const Player rose = newPlayer();
  save(rose, "func_No16", {{"gd", "500"}});
  {
    // A second connection writes the crowd straight into the server's database; the block closes
    // it before the ranking is asked for.
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement crowd(
        db,
        "INSERT INTO accounts(player, name, transfer_key, created)"
        " VALUES(randomblob(32), 'Crowd ' || ?, hex(randomblob(8)), '2024-05-01 09:00:00')");
    for (int i = 0; i < 2500; ++i) {
      crowd.bind(1, i);
      crowd.exec();
      // SQLite takes no new binding on a statement that has been stepped until it is reset.
      crowd.reset();
    }
    // Without the commit the transaction rolls back when it leaves the block, and there is no
    // crowd.
    transaction.commit();
  }
  Answer answer = ranking(rose, "6");
  EXPECT_EQ(answer.body.at("rank").at(0), Json({{"rank", 1}, {"shopname", "Rose Boutique"}, {"value", 500}}));
  // Rose alone has gold, so the whole crowd ties behind her and even row 50 has place 2.
  EXPECT_EQ(answer.body.at("rank").at(49).at("rank"), 2);
  EXPECT_EQ(answer.body.at("myrank"), 1);

  save(rose, "func_No16", {{"gd", "100"}});
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Gold is now 500 + 100, but an answer may still show the earlier read. Asking goes on until 600
  // appears or 20 seconds pass, and the check after the loop tells the two endings apart.
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    answer = ranking(rose, "6");
  } while (answer.body.at("rank").at(0).at("value") != 600 && std::chrono::steady_clock::now() < until);
  EXPECT_EQ(answer.body.at("rank").at(0).at("value"), 600);
}

TEST_F(RankingsTest, OnlySevenRankingsAreKept) {
  const Player rose = newPlayer();
  // A whole number outside the rankings gets NotValueScope; an empty value or one that is no
  // number gets NotInputParameter.
  for (const auto& [tp, message] :
       std::vector<std::pair<std::string, std::string>>{{"7", "NotValueScope"},
                                                        {"-1", "NotValueScope"},
                                                        {"", "NotInputParameter"},
                                                        {"0 OR 1", "NotInputParameter"}}) {
    SCOPED_TRACE(tp);
    EXPECT_EQ(ranking(rose, tp).message(), message);
  }
  EXPECT_EQ(call("func_No51", {{"ud", std::to_string(rose.uid)}, {"tp", "0"}}).result(), "error");
}

// A ranking asked for more than ten times in a second is shown as it was read within that second; once the
// asking slows, each is read afresh.
TEST_F(RankingsTest, ARankingAskedForManyTimesASecondIsShownAsReadWithinIt) {
  // Fixes the server's clock, so that the calls below fall at one instant however slowly the
  // machine runs.
  seconds = 0;
  open();
  const Player rose = newPlayer();
  save(rose, "func_No16", {{"gd", "500"}});
  const auto gold = [&] { return ranking(rose, "6").body.at("rank").at(0).at("value").get<int>(); };
  // Eleven calls at second 0 go past the ten a second that are read afresh.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(gold(), 500);
  save(rose, "func_No16", {{"gd", "100"}});
  // Half a second on, the stored gold is 600 but the 500 read at second 0 is still shown. At 1.2
  // more than a second has passed, so the ranking is read again.
  seconds = 0.5;
  EXPECT_EQ(gold(), 500);
  seconds = 1.2;
  EXPECT_EQ(gold(), 600);
  EXPECT_EQ(ranking(rose, "5").body.at("rank").at(0).at("value"), 0);  // another ranking counts apart
}

}  // namespace
