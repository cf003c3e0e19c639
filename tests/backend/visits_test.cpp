// Visits: the neighbours of a fresh database, the boutique drawn for a visitor, the advertiser's boutique,
// the pick-ups' daily limits, the visit log and the visitors' gift.
#include "backend/visits.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

class VisitTest : public BackendTest {
 protected:
  Answer draw(const Player& p) { return save(p, "func_No61", {}); }
  std::int64_t drawnOwner(const Player& p) {
    const Answer a = draw(p);
    EXPECT_EQ(a.result(), "ok") << a.body;
    return a.body.at("data").at("qmGameUserNum").get<std::int64_t>();
  }
  Answer pick(const Player& p, std::int64_t owner) {
    return call("func_No27", {{"wd", std::to_string(owner)}, {"td", std::to_string(p.uid)}}, p.cookie);
  }
  Answer logVisit(const Player& p, std::int64_t owner) {
    return save(p, "func_No42", {{"fd", std::to_string(owner)}});
  }
  Answer advertiser(const Player& p, std::int64_t owner) {
    return call("func_No54", {{"rd", std::to_string(p.uid)}, {"ud", std::to_string(owner)}}, p.cookie);
  }
  // The owner's shop items saved with `boxes` gift boxes and nothing else.
  Answer saveGiftBoxes(const Player& p, int boxes) {
    backend::Form items = unchangedForm("func_No22");
    items["shopItemHoldInfoArray"] = "0,0,0,0,0,0,0," + std::to_string(boxes) + ",0,0";
    return save(p, "func_No22", items);
  }
  static std::int64_t neighbour(int k) { return backend::firstNeighbour + k - 1; }  // k = 1 .. 12
};

TEST_F(VisitTest, AFreshDatabaseHasADozenFurnishedNeighbours) {
  const Player player = newPlayer();
  EXPECT_EQ(player.uid, 1);  // they are not players
  std::set<std::int64_t> areas, sizes;
  for (int k = 1; k <= backend::neighbourCount; ++k) {
    const Json data = advertiser(player, neighbour(k)).body.at("data");
    EXPECT_FALSE(data.at("qmGameIdInfoString").get<std::string>().empty());
    const auto area = data.at("mapAreaNum").get<int>(), size = data.at("storeSizeTypNum").get<int>();
    EXPECT_TRUE(area >= 1 && area <= 18 && size >= 1 && size <= 3) << data;
    areas.insert(area);
    sizes.insert(size);
    const auto entries = [&](const char* key) {
      const std::string text = data.at(key).get<std::string>();
      return std::count(text.begin(), text.end(), ',') + 1;
    };
    EXPECT_EQ(entries("storeFloorApplyArray"), 64);
    EXPECT_EQ(entries("storeWallpaperApplyArray"), 16);
    EXPECT_EQ(entries("storeDecoApplyArray"), 10);
    EXPECT_EQ(entries("storeStaffEmployArray"), 10);
    EXPECT_NE(data.at("storeStaffEmployArray").get<std::string>().substr(0, 9), "0,0,0,0,0");
  }
  EXPECT_GE(areas.size(), 8u);
  EXPECT_EQ(sizes.size(), 3u);

  // A restart opens no second dozen; the draw finds only them and the other player.
  open();
  const Player second = newPlayer("Second", "e5f6");
  std::set<std::int64_t> seen;
  for (int i = 0; i < 60; ++i) seen.insert(drawnOwner(second));
  EXPECT_GE(seen.size(), 10u);
  EXPECT_LE(seen.size(), backend::neighbourCount + 1u);
  EXPECT_TRUE(seen.contains(player.uid));
}

// A database made before named four neighbours in Hangul; the next start renames them once, except one whose
// new name a player has taken since.
TEST_F(VisitTest, ADatabaseMadeBeforeRenamesItsHangulNeighboursOnce) {
  const Player player = newPlayer();
  const Player other = newPlayer("Second", "e5f6");
  const auto nameOf = [&](int k) {
    return advertiser(player, neighbour(k)).body.at("data").at("qmGameIdInfoString").get<std::string>();
  };
  EXPECT_EQ(nameOf(2), "Clair de Lune");
  server.reset();
  {
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READWRITE);
    db.exec("UPDATE meta SET value = '1' WHERE key = 'neighbours'");
    SQLite::Statement name(db, "UPDATE record SET value = ?2 WHERE uid = ?1 AND key = 'qmGameIdInfoString'");
    for (const auto& [k, former] : {std::pair{2, "달빛 양장점"}, {5, "봄날의 옷장"}, {8, "하늘 드레스룸"}}) {
      name.bind(1, neighbour(k));
      name.bind(2, former);
      name.exec();
      name.reset();
    }
    SQLite::Statement taken(db, "UPDATE accounts SET name = 'Robe du Ciel' WHERE uid = ?");
    taken.bind(1, other.uid);
    taken.exec();
  }
  open();
  EXPECT_EQ(nameOf(2), "Clair de Lune");
  EXPECT_EQ(nameOf(5), "Maison Printemps");
  EXPECT_EQ(nameOf(8), "하늘 드레스룸") << "a player's name is never given to a neighbour";
  EXPECT_EQ(nameOf(1), "Petite Rose");
  EXPECT_EQ(call("Chk_Uname", {{"un", "Maison Printemps"}}).result(), "Exist");
  EXPECT_EQ(call("Chk_Uname", {{"un", "봄날의 옷장"}}).result(), "ok") << "the former name is free again";
}

TEST_F(VisitTest, TheDrawSendsTheVisitorElsewhereEachTime) {
  const Player player = newPlayer();
  std::set<std::int64_t> seen;
  std::int64_t last = 0;
  for (int i = 0; i < 40; ++i) {
    const std::int64_t owner = drawnOwner(player);
    EXPECT_NE(owner, player.uid);
    EXPECT_NE(owner, last);
    last = owner;
    seen.insert(owner);
  }
  EXPECT_GE(seen.size(), 8u);

  // Boutiques with pick-ups left come first.
  for (int k = 1; k <= 10; ++k)
    for (int i = 0; i < 3; ++i) ASSERT_EQ(pick(player, neighbour(k)).result(), "ok");
  for (int i = 0; i < 6; ++i) EXPECT_GT(drawnOwner(player), neighbour(10));

  // A boutique opened since the list was read is drawn too.
  const Player newcomer = newPlayer("Mint Corner", "newcomer-id");
  bool drawn = false;
  for (int i = 0; i < 30 && !drawn; ++i) drawn = drawnOwner(player) == newcomer.uid;
  EXPECT_TRUE(drawn);
}

TEST_F(VisitTest, PickUpsAreLimitedByDayAndBoutique) {
  const Player player = newPlayer();
  EXPECT_EQ(draw(player).body.at("receiveCount"), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pick(player, neighbour(1)).result(), "ok");
  EXPECT_EQ(pick(player, neighbour(1)).message(), "TodayExist");
  EXPECT_EQ(draw(player).body.at("receiveCount"), 3);
  for (int k = 2; k <= 10; ++k)
    for (int i = 0; i < 3; ++i) ASSERT_EQ(pick(player, neighbour(k)).result(), "ok") << k;
  EXPECT_EQ(pick(player, neighbour(11)).message(), "TodayMaxOverFlow");
  EXPECT_EQ(advertiser(player, neighbour(11)).body.at("receiveCount"), 30);

  now = "2024-05-02 00:00:01";
  EXPECT_EQ(draw(player).body.at("receiveCount"), 0);
  EXPECT_EQ(pick(player, neighbour(1)).result(), "ok");
}

TEST_F(VisitTest, APickUpNeedsTheCallersOwnNumberAndAnotherBoutique) {
  const Player player = newPlayer();
  const Player other = newPlayer("Other", "e5f6");
  struct Case {
    std::string wd, td, message;
  };
  const Case cases[] = {
      {std::to_string(neighbour(1)), std::to_string(other.uid), "NotMember"},
      {std::to_string(player.uid), std::to_string(player.uid), "NotInputParamter"},
      {"999", std::to_string(player.uid), "NotInputParamter"},
      {"", std::to_string(player.uid), "NotInputParamter"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(call("func_No27", {{"wd", c.wd}, {"td", c.td}}, player.cookie).message(), c.message) << c.wd;
  EXPECT_EQ(draw(player).body.at("receiveCount"), 0);
}

TEST_F(VisitTest, TheAdvertisersBoutique) {
  const Player player = newPlayer();
  const Player advertiser1 = newPlayer("Chez Lune", "e5f6");
  const Answer visit = advertiser(player, advertiser1.uid);
  EXPECT_EQ(visit.body.at("data").at("qmGameIdInfoString"), "Chez Lune");
  EXPECT_EQ(visit.body.at("data").at("storeSizeTypNum"), 1);
  EXPECT_EQ(visit.body.at("receiveCount"), 0);
  // One's own advert shows one's own boutique, with nothing to pick up.
  EXPECT_EQ(advertiser(player, player.uid).body.at("receiveCount"), 30);
  EXPECT_EQ(advertiser(player, 999).message(), "NotFound");
  EXPECT_EQ(call("func_No54", {{"rd", std::to_string(advertiser1.uid)}, {"ud", std::to_string(neighbour(1))}},
                 player.cookie)
                .message(),
            "NotMember");
}

TEST_F(VisitTest, VisitorsAreCountedOnceADayUntilTheirGift) {
  const Player owner = newPlayer("Chez Lune", "e5f6");
  const Player visitor = newPlayer();
  EXPECT_EQ(logVisit(visitor, owner.uid).message(), "NotInputParamter");  // nothing picked up there yet
  ASSERT_EQ(pick(visitor, owner.uid).result(), "ok");
  EXPECT_EQ(logVisit(visitor, owner.uid).result(), "ok");
  EXPECT_EQ(logVisit(visitor, owner.uid).message(), "OverFlow");
  EXPECT_EQ(logVisit(visitor, visitor.uid).message(), "NotInputParamter");
  now = "2024-05-02 09:00:00";
  ASSERT_EQ(pick(visitor, owner.uid).result(), "ok");
  EXPECT_EQ(logVisit(visitor, owner.uid).result(), "ok");
  EXPECT_EQ(loaded(load(owner), "visitUserNum"), 2);
  // A log that reaches the server just after midnight counts for the visit of the day before, once.
  const Player late = newPlayer("Late", "c3d4");
  ASSERT_EQ(pick(late, owner.uid).result(), "ok");
  now = "2024-05-03 00:00:02";
  EXPECT_EQ(logVisit(late, owner.uid).result(), "ok");
  EXPECT_EQ(logVisit(late, owner.uid).message(), "OverFlow");
  now = "2024-05-04 00:00:02";
  EXPECT_EQ(logVisit(late, owner.uid).message(), "NotInputParamter");  // two days on, no visit stands
  EXPECT_EQ(loaded(load(owner), "visitUserNum"), 3);

  // A save of the items that is not the gift keeps the count; the gift's save clears it.
  EXPECT_EQ(saveGiftBoxes(owner, 1).result(), "ok");
  EXPECT_EQ(loaded(load(owner), "visitUserNum"), 3);
  EXPECT_EQ(saveGiftBoxes(owner, 4).result(), "ok");
  const Json after = load(owner);
  EXPECT_EQ(loaded(after, "visitUserNum"), 0);
  EXPECT_EQ(loaded(after, "shopItemHoldInfoArray"), "0,0,0,0,0,0,0,4,0,0");
}

// The gift hands out the visitors its load showed; one who came between that load and the gift's save is
// not lost with them but waits for the next gift.
TEST_F(VisitTest, AVisitorWhoCameAfterTheLoadWaitsForTheNextGift) {
  const Player owner = newPlayer("Chez Lune", "e5f6");
  std::vector<Player> visitors;
  for (int v = 0; v < 3; ++v)
    visitors.push_back(newPlayer("Visitor " + std::to_string(v), "v" + std::to_string(v)));
  for (int v = 0; v < 2; ++v) {
    ASSERT_EQ(pick(visitors[v], owner.uid).result(), "ok");
    ASSERT_EQ(logVisit(visitors[v], owner.uid).result(), "ok");
  }
  ASSERT_EQ(loaded(load(owner), "visitUserNum"), 2);
  ASSERT_EQ(pick(visitors[2], owner.uid).result(), "ok");
  ASSERT_EQ(logVisit(visitors[2], owner.uid).result(), "ok");
  ASSERT_EQ(saveGiftBoxes(owner, 2).result(), "ok");
  EXPECT_EQ(loaded(load(owner), "visitUserNum"), 1);
  // That next gift is one box, and then the count is empty.
  ASSERT_EQ(saveGiftBoxes(owner, 3).result(), "ok");
  EXPECT_EQ(loaded(load(owner), "visitUserNum"), 0);
}

TEST_F(VisitTest, AFullCountOfVisitorsWaitsForTheGift) {
  const Player owner = newPlayer("Chez Lune", "e5f6");
  for (int v = 0; v < 100; ++v) {
    const Player visitor = newPlayer("Visitor " + std::to_string(v), "id" + std::to_string(v));
    ASSERT_EQ(pick(visitor, owner.uid).result(), "ok");
    EXPECT_EQ(logVisit(visitor, owner.uid).message(), v < 99 ? "" : "MaxGet") << v;
  }
  EXPECT_EQ(loaded(load(owner), "visitUserNum"), 99);
}

}  // namespace
