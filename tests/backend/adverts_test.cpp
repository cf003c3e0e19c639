// The advert board: an advert runs for its kind's hours, the board and each player take so many a day, and
// the board lists only adverts still running.
#include <gtest/gtest.h>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

// Places adverts as a player and reads them back through a board call that names no player, so
// each test sees the one list everyone shares. Time moves only when a test assigns now; the end
// dates and daily limits are then checked against that clock. Refusals are told apart by their
// message, and the board is read afterwards to show what was kept.
class AdvertTest : public BackendTest {
 protected:
  Answer place(const Player& p, const std::string& kind, const std::string& text = "Come and see!") {
    return save(p, "func_No20", {{"pt", kind}, {"ino", text}});
  }
  Json board() { return call("func_No21", {}).body.at("Ad"); }
};

TEST_F(AdvertTest, AnAdvertRunsForItsKindsHours) {
  struct Case {
    const char* kind;
    const char* end;
  };
  // Counted from the starting clock of 2024-05-01 10:00:00, kind 1 runs 24 hours, kind 2 runs 72
  // and kind 3 runs 168.
  const Case cases[] = {
      {"1", "2024-05-02 10:00:00"}, {"2", "2024-05-04 10:00:00"}, {"3", "2024-05-08 10:00:00"}};
  std::vector<Player> players;
  for (const Case& c : cases) {
    players.push_back(newPlayer(std::string("Shop ") + c.kind, std::string("id") + c.kind));
    EXPECT_EQ(place(players.back(), c.kind, std::string("advert ") + c.kind).result(), "ok");
  }
  Json listed = board();
  ASSERT_EQ(listed.size(), 3u);
  // The comparison by index also pins the order: the board lists adverts as they were placed.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(listed[i].at("uid"), players[i].uid);
    EXPECT_EQ(listed[i].at("info"), std::string("advert ") + cases[i].kind);
    EXPECT_EQ(listed[i].at("enddate"), cases[i].end);
  }
  now = "2024-05-02 10:00:00";  // the first has just ended
  EXPECT_EQ(board().size(), 2u);
  now = "2024-05-08 09:59:59";
  EXPECT_EQ(board().size(), 1u);
  // The end is exclusive: one second earlier the last advert was still listed, at its end date it
  // is gone.
  now = "2024-05-08 10:00:00";
  EXPECT_EQ(board(), Json::array());
}

TEST_F(AdvertTest, AnAdvertNeedsAKindAndAText) {
  const Player player = newPlayer();
  for (const char* kind : {"0", "4", "-1", "", "x"})
    EXPECT_EQ(place(player, kind).message(), "NotInputParamter") << kind;
  // Texts that show as a blank or turned-around line on every board.
  for (const char* blank :
       {"", "   ", "\xE3\x85\xA4", "\xE2\x80\x8B", " \xE2\x80\x8B\xE3\x80\x80\xEF\xB8\x8F ",
        "Sale \xE2\x80\xAE!won", "\xE2\x81\xA7Sale", "ab\xC0\xAF"})
    EXPECT_EQ(place(player, "1", blank).message(), "NotInputParamter") << blank;
  EXPECT_EQ(place(player, "1", "line\nbreak").message(), "NotInputParamter");
  EXPECT_EQ(board(), Json::array());
  EXPECT_EQ(place(player, "1", "봄 신상 입고! <b>50%</b>").result(), "ok");
  EXPECT_EQ(board().at(0).at("info"), "봄 신상 입고! <b>50%</b>");  // kept as typed, shown as plain text
}

TEST_F(AdvertTest, TheBoardAndEachPlayerTakeSoManyADay) {
  const Player first = newPlayer();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(place(first, "1").result(), "ok");
  // Another kind does not help, because the three a day are counted over all kinds together.
  EXPECT_EQ(place(first, "3").message(), "OverFlow");
  // Nine more players with three each, on top of the first player's three, make the 30 that fill
  // the board.
  for (int p = 1; p < 10; ++p) {
    const Player player = newPlayer("Shop " + std::to_string(p), "id" + std::to_string(p));
    for (int i = 0; i < 3; ++i) ASSERT_EQ(place(player, "1").result(), "ok") << p;
  }
  // This player has placed nothing yet, so the refusal can only come from the board's own limit.
  const Player late = newPlayer("Late", "late");
  EXPECT_EQ(place(late, "1").message(), "OverFlow");
  EXPECT_EQ(board().size(), 30u);

  // Midnight frees both limits although the 30 adverts run until 10:00, so the limits count the
  // day's placings and not the adverts still listed.
  now = "2024-05-02 00:00:00";
  EXPECT_EQ(place(late, "1").result(), "ok");
  EXPECT_EQ(place(first, "1").result(), "ok");
}

}  // namespace
