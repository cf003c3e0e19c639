// Calls that arrive together share a transaction: a reply leaves only once its call is committed, and a call
// that fails undoes none of the others in it.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <thread>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

using SharedCommitTest = BackendTest;

// Eight threads each send a refused call and then a gain, 25 times over, and after every gain's
// reply look into the database file through a connection of their own.
TEST_F(SharedCommitTest, ARepliedGainIsCommittedAndARefusedCallUndoesNoOther) {
  constexpr int players = 8, rounds = 25;
  std::vector<Player> boutiques;
  for (int p = 0; p < players; ++p)
    boutiques.push_back(newPlayer("Boutique " + std::to_string(p), "id-" + std::to_string(p)));
  // Read after the players are made, so that the commits of their creation stay out of the count.
  const std::uint64_t commitsBefore = server->commits();

  std::vector<std::thread> threads;
  for (const Player& player : boutiques)
    threads.emplace_back([&, player] {
      // Another connection sees only what was committed.
      SQLite::Database reader(databaseFile().string(), SQLite::OPEN_READONLY);
      reader.setBusyTimeout(5000);
      SQLite::Statement gold(reader, "SELECT value FROM record WHERE uid = ? AND key = 'qmGoldNum'");
      const std::string uid = std::to_string(player.uid);
      for (int r = 1; r <= rounds; ++r) {
        // An amount that is no number is refused, and it is sent amid the other threads' gains,
        // where a failure could undo one of them.
        const backend::Response refused =
            server->handle({"func_No16", {{"ud", uid}, {"gd", "x"}}, player.cookie, {}});
        EXPECT_EQ(Json::parse(refused.body).value("result", ""), "error");
        const backend::Response gained =
            server->handle({"func_No16", {{"ud", uid}, {"gd", "1"}}, player.cookie, {}});
        // The total equals the round only if every earlier gain of this player stood. A failed
        // ASSERT leaves this thread's lambda alone; the others run on.
        ASSERT_EQ(Json::parse(gained.body).value("Gold", -1), r) << gained.body;
        // Bindings can change only after a reset, which also ends the previous read, so the next
        // step sees the newest commit.
        gold.reset();
        gold.bind(1, player.uid);
        ASSERT_TRUE(gold.executeStep());
        EXPECT_EQ(gold.getColumn(0).getString(), std::to_string(r)) << "a reply left before its commit";
      }
    });
  for (std::thread& thread : threads) thread.join();
  // The threads made 2 * 8 * 25 = 400 calls, so the counter must have risen by 399 at most.
  EXPECT_LT(server->commits() - commitsBefore, 2U * players * rounds) << "no call shared a transaction";

  open();
  for (const Player& player : boutiques) EXPECT_EQ(loaded(load(player), "qmGoldNum"), rounds);
}

}  // namespace
