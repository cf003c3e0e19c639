// The map's extras: the banner's path and stepping, the gift boxes' counts and card, and the event object's
// chance and reward, on the map screen's own clip.
#include "hub/map_extras.h"

#include <gtest/gtest.h>

#include <map>

#include "hub/map.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

TEST(MapBanner, ThePathPassesItsMarksAndTheButtonsWakeWhereTheyShould) {
  // The path runs leftwards from point 0: from point 0 to point 10 x goes from -104 to -188, which
  // is 84 px or about 8.4 a point. A change to the path must move these marks with it.
  const std::pair<int, hub::PathPoint> marks[] = {
      {0, {-104, -60}},   {10, {-188, -59}},  {20, {-265, -58}},   {30, {-347, -58}}, {40, {-428, -58}},
      {50, {-509, -59}},  {60, {-592, -59}},  {70, {-675, -58}},   {80, {-755, -57}}, {90, {-833, -56}},
      {100, {-915, -56}}, {110, {-998, -57}}, {115, {-1054, -57}}, {2, {-121, -60}},  {28, {-331, -58}},
      {55, {-550, -59}},  {96, {-882, -56}},
  };
  for (const auto& [point, want] : marks) {
    const hub::PathPoint p = hub::adverClipPos(point);
    // These four points lie between the marks, so only their height is held to a value here; their
    // x is bound by the check on neighbouring points below.
    if (point == 2 || point == 28 || point == 55 || point == 96) {
      EXPECT_EQ(p.y, want.y) << "point " << point;  // on a flat stretch
    } else {
      EXPECT_EQ(p.x, want.x) << "point " << point;
      EXPECT_EQ(p.y, want.y) << "point " << point;
    }
  }
  // The bob keeps to its lane between the current area's pin and the top row's labels.
  for (int i = 0; i <= hub::adverPathLastPoint; ++i) {
    EXPECT_GE(hub::adverClipPos(i).y, -60) << i;
    EXPECT_LE(hub::adverClipPos(i).y, -56) << i;
  }
  // Neighbouring points must lie 7 to 12 px apart and always further left, so the banner neither
  // stalls nor jumps. The whole way is 950 px in 115 steps, about 8.3 px each.
  for (int i = 1; i <= hub::adverPathLastPoint; ++i) {
    const int step = hub::adverClipPos(i - 1).x - hub::adverClipPos(i).x;
    EXPECT_GE(step, 7) << i;
    EXPECT_LE(step, 12) << i;
  }
  // Since x falls at every point, each limit is crossed just once on the way out: the first
  // between points 14 and 15, the second between 18 and 19. The earlier point may lie exactly on
  // its limit, because a button needs an x strictly below it.
  EXPECT_GE(hub::adverClipPos(14).x, hub::adverGoMaxX);
  EXPECT_LT(hub::adverClipPos(15).x, hub::adverGoMaxX);
  EXPECT_GE(hub::adverClipPos(18).x, hub::adverAdvertiseMaxX);
  EXPECT_LT(hub::adverClipPos(19).x, hub::adverAdvertiseMaxX);
}

TEST(MapBanner, StepsThereAndBackShowingEachEndOnce) {
  struct Row {
    int count, direction;
    hub::AdverStep want;
  };
  // A step returns the point to place now together with the count and direction for the next step.
  // Direction 1 counts up and 2 counts down, and the turn is made in the step before the end is
  // shown: 114 going up places 114 and returns 115 with direction 2, so the next step places 115
  // and already heads back.
  const Row rows[] = {
      {0, 1, {0, 1, 1}},       {113, 1, {113, 114, 1}}, {114, 1, {114, 115, 2}},
      {115, 2, {115, 114, 2}}, {2, 2, {2, 1, 2}},       {1, 2, {1, 0, 1}},
  };
  for (const Row& r : rows) {
    const hub::AdverStep s = hub::adverMoveStep(r.count, r.direction);
    EXPECT_EQ(s.placed, r.want.placed) << r.count << "/" << r.direction;
    EXPECT_EQ(s.count, r.want.count) << r.count << "/" << r.direction;
    EXPECT_EQ(s.direction, r.want.direction) << r.count << "/" << r.direction;
  }
  std::map<int, int> shown;
  hub::AdverStep s{0, 0, 1};
  // One round trip is 230 steps: points 0 to 114 going up, then 115 to 1 coming down, 115 steps
  // each way. The two ends once and the 114 points between them twice add up to the same 230.
  for (int i = 0; i < 230; ++i) {
    s = hub::adverMoveStep(s.count, s.direction);
    ++shown[s.placed];
  }
  EXPECT_EQ(s.count, 0);  // the round trip ends where it began
  // Reading a missing key of the map gives 0, so a point that was skipped fails here as well as
  // one shown too often.
  for (int p = 0; p <= hub::adverPathLastPoint; ++p) EXPECT_EQ(shown[p], p == 0 || p == 115 ? 1 : 2) << p;
}

// Runs the extras on a real map screen's clip, while the requests they send are recorded in
// `scripted` and stay open until the test answers them.
class MapExtrasTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    map = std::make_unique<hub::MapScreen>(g());
    g().stage.root().addChild(map->clipPtr());
    extras = std::make_unique<hub::MapExtras>(g(), map->clip());
    g().gameMenuNum = 1;
    g().mapStoreMenuNum = 1;
    // The game reaches the gift box count through this hook, so it has to lead to the extras under
    // test.
    g().giftBoxCountingSet = [this](game::mainclip&) { extras->giftBoxCountingSet(); };
  }
  void TearDown() override {
    // The extras work on the map's clip, so they go first; the clip then leaves the stage before
    // the map that owns it is destroyed.
    extras.reset();
    map->clip().removeFromParent();
    map.reset();
    ScriptedGame::TearDown();
  }
  stage::Clip& host() { return map->clip(); }
  stage::Clip& box() { return host().at("mc_giftboxclip.giftboxclip"); }
  stage::Clip& card() { return box().child("mc_receiveclip"); }
  void giftBoxes(int n) {
    // The gift boxes are the eighth entry. Refilling the whole array with zeros makes the saved
    // list predictable, for example "0,0,0,0,0,0,0,70".
    g().shopItemHoldInfoArray.assign(8, 0);
    g().shopItemHoldInfoArray[7] = n;
  }
  std::size_t sentTo(const std::string& endpoint) const {
    std::size_t n = 0;
    // The parameter hides the fixture's method of the same name, hence `this->`; each match adds
    // 1.
    for (std::size_t i = 0; i < scripted.sent.size(); ++i) n += this->endpoint(i) == endpoint;
    return n;
  }

  std::unique_ptr<hub::MapScreen> map;
  std::unique_ptr<hub::MapExtras> extras;
};

TEST_F(MapExtrasTest, OneHundredTwentyBoxesOpenFiftyAtATimeEachWithItsOwnRewards) {
  giftBoxes(120);
  extras->mapExtrasSet();
  ASSERT_TRUE(box().visible());
  EXPECT_EQ(box().child("txt_num").text(), "X120");
  struct Row {
    int left;
    bool shownAfter;
  };
  // 120 boxes go as 50, 50 and 20, leaving 70, 20 and 0. The last opening takes what is left, not
  // a full fifty.
  const Row rows[] = {{70, true}, {20, true}, {0, false}};
  for (const Row& r : rows) {
    const std::size_t before = scripted.sent.size();
    extras->giftBoxOpenProc();
    EXPECT_EQ(g().giftBoxUseNum, 1);
    ASSERT_GT(scripted.sent.size(), before);
    EXPECT_EQ(endpoint(before), "func_No22");
    // The save goes out with the press and already carries the lowered count, before the card is
    // shown.
    EXPECT_EQ(field(before, "shopItemHoldInfoArray"), "0,0,0,0,0,0,0," + std::to_string(r.left));
    EXPECT_EQ(field(before, "fashionMagazineItemInfoArray1"), "");
    const int taken = (r.left == 0 ? 20 : 50);
    EXPECT_EQ(extras->giftBoxReceiveCountTyp(), 2);
    EXPECT_EQ(extras->giftBoxReceiveNum1_1() + extras->giftBoxReceiveNum1_2() > 0, true);
    // A single box gives at most 30 of the one reward or 3 of the other, so fifty boxes stay
    // within 1500 and 150, and the last twenty within 600 and 60.
    EXPECT_LE(extras->giftBoxReceiveNum1_1(), 30 * taken);
    EXPECT_LE(extras->giftBoxReceiveNum1_2(), 3 * taken);
    extras->giftBoxOpenProc();  // a press while the box opens does nothing
    steps(25);
    ASSERT_EQ(box().currentFrame(), 20);
    EXPECT_TRUE(card().visible());
    EXPECT_EQ(card().child("txt_num").text(), "+" + std::to_string(extras->giftBoxReceiveNum1_1()));
    EXPECT_EQ(card().child("txt_num2").text(), "+" + std::to_string(extras->giftBoxReceiveNum1_2()));
    // The item save answers after the card came up: the card stays until it is tapped.
    while (!scripted.open.empty()) ok();
    steps(2);
    EXPECT_EQ(g().giftBoxUseNum, 0);
    EXPECT_TRUE(card().visible());
    EXPECT_EQ(box().currentFrame(), 20);
    // With the card up, the same call closes it instead of opening more boxes. The whole box clip
    // stays in sight only while some are left.
    extras->giftBoxOpenProc();
    EXPECT_EQ(box().currentFrame(), 1);
    EXPECT_EQ(box().visible(), r.shownAfter);
    if (r.shownAfter) {
      EXPECT_FALSE(card().visible());
      EXPECT_EQ(box().child("txt_num").text(), "X" + std::to_string(r.left));
    }
  }
  // Nine presses were made, three in each round, but only the one that opens boxes saves.
  EXPECT_EQ(sentTo("func_No22"), 3u);
}

TEST_F(MapExtrasTest, OneBoxGivesOneRewardOnOneIcon) {
  // The kind of reward is not fixed by the test, so several rounds are played and each is checked
  // against the range and icon of the kind it got.
  for (int round = 0; round < 6; ++round) {
    giftBoxes(1);
    extras->mapExtrasSet();
    extras->giftBoxOpenProc();
    steps(25);
    ASSERT_EQ(box().currentFrame(), 20);
    EXPECT_EQ(extras->giftBoxReceiveCountTyp(), 1);
    const int n = extras->giftBoxReceiveNum();
    if (extras->giftBoxReceiveTyp() == 0) {
      EXPECT_GE(n, 10);
      EXPECT_LE(n, 30);
      EXPECT_EQ(card().child("mc_icon").currentFrame(), 6);
    } else {
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 3);
      EXPECT_EQ(card().child("mc_icon").currentFrame(), 5);
    }
    EXPECT_FALSE(card().child("mc_icon2").visible());
    EXPECT_EQ(card().child("txt_num2").text(), "");
    // Here the card is closed while the item save is still unanswered, the reverse of the order in
    // the test above; the answers come after it.
    extras->giftBoxOpenProc();
    EXPECT_FALSE(box().visible());
    while (!scripted.open.empty()) ok();
  }
  // With no box left a call opens nothing and saves nothing.
  const std::size_t before = scripted.sent.size();
  extras->giftBoxOpenProc();
  EXPECT_EQ(scripted.sent.size(), before);
}

TEST_F(MapExtrasTest, TheEventObjectsChanceAndItsBrooch) {
  struct Row {
    int on, takenToday, draw;
    bool appears;
  };
  // The object needs the switch at exactly 1, a draw of 1 and a count of no more than 10. With 10
  // already taken it still appears, with 11 it does not.
  const Row rows[] = {
      {1, 0, 1, true},   {1, 10, 1, true}, {1, 11, 1, false}, {1, 0, 2, false},
      {1, 0, 10, false}, {0, 0, 1, false}, {2, 0, 1, false},
  };
  for (const Row& r : rows) {
    g().eventNum[1] = r.on;
    g().eventCountNum = r.takenToday;
    EXPECT_EQ(hub::eventObjectAppears(g(), r.draw), r.appears)
        << r.on << "/" << r.takenToday << "/" << r.draw;
  }
  // Over many openings about one in ten shows it, always inside the map.
  g().eventNum[1] = 1;
  g().eventCountNum = 0;
  stage::Clip& place = host().child("mc_eventclip");
  int shown = 0;
  for (int i = 0; i < 400; ++i) {
    // The clip is parked out of sight before each opening, so an x that has changed means the
    // object was placed.
    place.setPos(-1000, -1000);
    extras->mapExtrasSet();
    if (place.x() != -1000) {
      ++shown;
      EXPECT_GE(place.x(), 50);
      EXPECT_LE(place.x(), 680);
      EXPECT_GE(place.y(), 100);
      EXPECT_LE(place.y(), 260);
    }
  }
  // 400 openings at one in ten give about 40, with a standard deviation of 6. The wide bounds keep
  // an unlucky run from failing the test.
  EXPECT_GT(shown, 20);
  EXPECT_LT(shown, 70);

  // Taking it: one brooch with its reason and today's event count, then it goes out of sight.
  place.setPos(300, 200);
  const std::int64_t brooches = g().qmBroochNum;
  const std::size_t before = scripted.sent.size();
  extras->mcEventclip();
  EXPECT_EQ(g().qmBroochNum, brooches + 1);
  // The count was still 0 after all the openings above: only taking the object raises it, not
  // showing it.
  EXPECT_EQ(g().eventCountNum, 1);
  std::vector<std::string> sent;
  for (std::size_t i = before; i < scripted.sent.size(); ++i) sent.push_back(endpoint(i));
  EXPECT_EQ(sent, (std::vector<std::string>{"func_No10", "func_No55"}));
  EXPECT_EQ(field(before + 1, "ty"), "2");
  extras->mcEventclip();  // a second press during the pick-up takes nothing
  EXPECT_EQ(g().qmBroochNum, brooches + 1);
  steps(25);
  // After the pick-up the object is parked again and its inner clip rewound, ready for a later
  // appearance.
  EXPECT_EQ(place.x(), -1000);
  EXPECT_EQ(host().at("mc_eventclip.eventobjectclip").currentFrame(), 1);
  while (!scripted.open.empty()) ok();
}

TEST_F(MapExtrasTest, TheBannersVisitGoesToTheAdvertOnShowOrAnywhereWhenTheBoardIsEmpty) {
  std::vector<std::string> log;
  testing_support::LogScreen standIn(g().stage, 11, log);
  game::Screen* const visit = g().menuMC[11];
  g().menuMC[11] = &standIn;
  std::vector<std::string> loads;
  g().gotoStoreDataLoad = [&loads](game::mainclip&, int kind, const std::string& uid) {
    std::string load = std::to_string(kind);
    load.append(1, ':').append(uid);
    loads.push_back(load);
  };
  struct Row {
    int adverts, count;
    const char* load;
  };
  // The rotation index names the next advert, so the one on show is the one before it.
  const Row rows[] = {{3, 0, "2:30"}, {3, 2, "2:20"}, {3, 1, "2:10"}, {3, 3, "2:30"}, {0, 0, "1:"}};
  for (const Row& r : rows) {
    g().adVerUserUidInfo.clear();
    for (int k = 1; k <= r.adverts; ++k) g().adVerUserUidInfo.push_back(std::to_string(10 * k));
    g().adverOutputExpCount = r.count;
    g().gameMenuNum = 1;
    // One pixel below the limit is the nearest place where the button answers; on the limit itself
    // it does not, as checked at the end.
    host().at("mc_adveroutput.mc_move").setX(hub::adverGoMaxX - 1);
    loads.clear();
    extras->btnGo();
    EXPECT_EQ(loads, std::vector<std::string>{r.load}) << r.adverts << "/" << r.count;
    EXPECT_EQ(g().gameMenuNum, 11);
    standIn.clip().removeFromParent();
  }
  // Too far along its path the banner's button visits nobody.
  g().gameMenuNum = 1;
  host().at("mc_adveroutput.mc_move").setX(hub::adverGoMaxX);
  loads.clear();
  extras->btnGo();
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(g().gameMenuNum, 1);
  g().menuMC[11] = visit;
}

}  // namespace
