// The people: every customer figure and staff clip has the frames, labels and children that the sales
// floor, the atelier and the staff screen drive, holds its pose, and draws without a stage error.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/game_assets.h"
#include "platform/renderer.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace {

// Creates the customer and staff clips from the loaded assets, drives them through their labels
// and checks frames, children and motion. PeopleTest gives every test its own stage, library and
// error list, while one renderer serves them all. A test makes a clip, poses it with show(), and
// puts a second clip in the same pose on the stage with placeCopy(), so that one draw() at the end
// covers every pose gathered. Stage errors collect in a list through the whole test and become
// failures in TearDown.
std::vector<int> customerKinds() {
  std::vector<int> kinds;
  for (int k = 1; k <= 6; ++k) kinds.push_back(k);
  for (int k = 101; k <= 121; ++k) kinds.push_back(k);
  for (int k = 501; k <= 521; ++k) kinds.push_back(k);
  return kinds;
}

// A post or seat with a selector mc_char on each staffed frame.
struct Selectors {
  // For example storestaffclip3 with 5 members must have 6 frames: the empty staff0, then staff1
  // to staff5.
  const char* symbol;
  int members;
};
constexpr Selectors selectorClips[] = {
    {"storestaffclip1", 1}, {"storestaffclip2", 1},   {"storestaffclip3", 5},   {"storestaffclip4", 4},
    {"storestaffclip5", 2}, {"atelierstaffclip4", 5}, {"atelierstaffclip5", 2},
};

struct PeopleTest : ::testing::Test {
  // Built on first use and kept until the program ends, so it outlives each test's stage, which
  // holds a pointer to it for measuring text.
  static platform::Renderer& renderer() {
    static platform::Renderer r;
    return r;
  }
  stage::Stage st;
  // Built from st, so it must stay declared after it: members are constructed in this order and
  // destroyed in reverse.
  stage::Library art{st};
  std::vector<std::string> errors;
  int placed = 0;

  void SetUp() override {
    st.setTextMeasure(&renderer());
    // The sink goes in before the assets load, so that what the stage reports during loading is
    // kept as well.
    st.setErrorSink([this](const std::string& m) { errors.push_back(m); });
    app::loadAssets(st, art);
  }
  void TearDown() override {
    for (auto& e : errors) ADD_FAILURE() << e;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) st.step();
  }
  // The symbol doubles as the clip's name, which placeCopy relies on to create the same symbol
  // again. The clip is not put under the root, so draw() does not show it; the caller's pointer
  // keeps it alive.
  std::shared_ptr<stage::Clip> make(const std::string& symbol) {
    EXPECT_TRUE(art.has(symbol)) << symbol;
    return art.create(symbol, symbol);
  }
  // The scenes show a pose by its label; the clip and the children that come fresh with that frame must
  // stay on it while the body moves.
  void show(stage::Clip& c, const std::string& label) {
    c.gotoAndStop(label);
    steps(3);
    EXPECT_EQ(c.currentFrame(), c.labelFrame(label)) << c.path() << " left " << label;
  }
  // A copy of c's symbol, put small on the stage for drawing.
  stage::Clip& placeCopy(const stage::Clip& c) {
    // A fresh clip takes over nothing of c's state, so callers must set its frame, and those of
    // its children, again.
    auto copy = art.create(c.name(), c.name());
    copy->setScale(0.2);
    // Forty to a row, 19 px apart, with rows 40 px apart: copy 45 has column 5 and row 1 and
    // stands at x 115, y 80.
    copy->setPos(20 + (placed % 40) * 19, 40 + (placed / 40) * 40);
    ++placed;
    st.root().addChild(copy);
    return *copy;
  }
  void draw() {
    // Nobody looks at the pixels; drawing matters for the errors it may send to the sink. The last
    // argument is the length of a row in bytes, four to a pixel.
    std::vector<std::uint32_t> pixels(800 * 480);
    renderer().draw(st, pixels.data(), 800, 480, 800 * 4);
  }
};

TEST_F(PeopleTest, EveryCustomerKindHasTwoFiguresAlikeWithTheFivePoses) {
  const auto kinds = customerKinds();
  ASSERT_EQ(kinds.size(), 48u);
  for (int k : kinds) {
    for (const char* layer : {"up", "down"}) {
      auto f = make("customer" + std::string(layer) + "clip" + std::to_string(k));
      // No label has been chosen yet, so staying on frame 1 must come from the clip itself.
      steps(3);
      EXPECT_EQ(f->currentFrame(), 1) << f->path() << " does not wait on its first pose";
      // the stop rules read the up figure's frame: 1 and 5 face the viewer, 3 and 5 end a stop, 5 buys
      EXPECT_EQ(f->labelFrame("front"), 1);
      EXPECT_EQ(f->labelFrame("front_stop"), 3);
      EXPECT_EQ(f->labelFrame("buy"), 5);
      // A back pose on frame 1, 3 or 5 would be taken for one that faces the viewer, ends a stop
      // or buys.
      for (const char* away : {"back", "back_stop"})
        EXPECT_FALSE(std::set<int>({1, 3, 5}).count(f->labelFrame(away))) << f->path() << " " << away;
      for (const char* pose : {"front", "back", "front_stop", "back_stop", "buy"}) {
        show(*f, pose);
        EXPECT_TRUE(f->child("mc_body").isPlaying()) << f->path() << " stands frozen on " << pose;
        placeCopy(*f).gotoAndStop(pose);
      }
    }
  }
  draw();
}

TEST_F(PeopleTest, PostsShowEveryMemberWithFourMotionsThatRestThenPlayToTheirLastFrame) {
  // the scenes' timings count on idle motions of 60 or 80 frames and reactions of 24 to 26
  const std::set<int> lengths = {24, 25, 26, 60, 80};
  for (const auto& s : selectorClips) {
    auto post = make(s.symbol);
    ASSERT_EQ(post->totalFrames(), s.members + 1) << s.symbol;
    post->gotoAndStop("staff0");
    EXPECT_EQ(post->currentFrame(), 1);
    EXPECT_EQ(post->find("mc_char"), nullptr) << s.symbol << " shows somebody on an empty post";
    for (int m = 1; m <= s.members; ++m) {
      const std::string frame = "staff" + std::to_string(m);
      show(*post, frame);
      EXPECT_EQ(post->currentFrame(), m + 1);
      // The comparison works both ways: the rest sign must be there on atelierstaffclip5 and
      // absent on every other post.
      const bool atelierManager = std::string(s.symbol) == "atelierstaffclip5";
      EXPECT_EQ(post->findAt("mc_rest.mc_textclip") != nullptr, atelierManager) << s.symbol;
      stage::Clip& selector = post->child("mc_char");
      for (const char* label : {"s1", "s2", "f1", "f2"}) {
        show(selector, label);
        // Two clips are called mc_char, one inside the other: the outer picks the motion by label,
        // the inner plays it. The inner one is fetched anew after each label because it comes
        // fresh with that frame.
        stage::Clip& motion = selector.child("mc_char");
        EXPECT_EQ(motion.currentFrame(), 1) << motion.path() << " does not rest on frame 1";
        EXPECT_TRUE(lengths.count(motion.totalFrames())) << motion.path() << " runs " << motion.totalFrames();
        motion.gotoAndPlay(2);
        // From frame 2 a motion of 24 frames has 22 to go, so 24 steps overrun its end, and one
        // that looped would be caught on an early frame.
        steps(motion.totalFrames());
        EXPECT_EQ(motion.currentFrame(), motion.totalFrames()) << motion.path();
        EXPECT_FALSE(motion.isPlaying()) << motion.path() << " does not stop on its last frame";
        EXPECT_NE(motion.findAt("mc_head.mc_face"), nullptr) << motion.path();
        stage::Clip& copy = placeCopy(*post);
        // From the outside in: each goto brings the child that the next line reaches for.
        copy.gotoAndStop(frame);
        copy.child("mc_char").gotoAndStop(label);
        copy.at("mc_char.mc_char").gotoAndStop(motion.totalFrames() / 3);
      }
    }
  }
  draw();
}

TEST_F(PeopleTest, LineSeatsKeepTheirGaugeAndSeatAWorkerWhoWorksRestsEatsAndSwoons) {
  for (int kind = 1; kind <= 3; ++kind) {
    auto seat = make("atelierstaffclip" + std::to_string(kind));
    ASSERT_EQ(seat->totalFrames(), 3);
    for (int n = 0; n <= 2; ++n) {
      const std::string frame = "staff" + std::to_string(n);
      show(*seat, frame);
      EXPECT_EQ(seat->currentFrame(), n + 1);
      stage::Clip& bar = seat->at("mc_vitalgage.mc_bar");
      const double bottom = bar.stageBounds().y + bar.stageBounds().h;
      // With its origin at the foot, the bar loses height only at the top and y + h stays put; an
      // origin at the top would lift the bottom edge by 70% of the height.
      bar.setScaleY(0.3);  // the stamina: the bar shrinks towards its foot
      EXPECT_NEAR(bar.stageBounds().y + bar.stageBounds().h, bottom, 0.01) << seat->path();
      if (n == 0) {
        EXPECT_EQ(seat->find("mc_staff"), nullptr);
        continue;
      }
      stage::Clip& worker = seat->child("mc_staff");
      EXPECT_EQ(worker.currentFrame(), 1);
      for (const char* pose : {"work", "rest", "eat", "swoon"}) {
        show(worker, pose);
        stage::Clip& copy = placeCopy(*seat);
        copy.gotoAndStop(frame);
        copy.child("mc_staff").gotoAndStop(pose);
        steps(5);
      }
    }
  }
  draw();
}

TEST_F(PeopleTest, TheStaffScreenHasACardOfEveryMemberUnderEachKind) {
  struct Panel {
    const char* symbol;
    const char* place;
    std::vector<std::pair<const char*, int>> kinds;  // name, members
  } panels[] = {
      {"staffdpclip1",
       "store",
       {{"entrance", 1}, {"coordinator", 1}, {"packing", 5}, {"cashier", 4}, {"manager", 2}}},
      {"staffdpclip2",
       "atelier",
       {{"cutting", 2}, {"sewing", 2}, {"decoration", 2}, {"cheering", 5}, {"manager", 2}}},
  };
  int people = 0;
  for (const auto& p : panels) {
    auto panel = make(p.symbol);
    for (int k = 1; k <= 5; ++k) {
      // Kinds stand in the order of the panel's frames, so frame 3 of the store panel is packing
      // with 5 members.
      const auto& [kind, members] = p.kinds[k - 1];
      panel->gotoAndStop(k);
      steps(5);
      EXPECT_EQ(panel->currentFrame(), k);
      stage::Clip& card = panel->child("mc_staff");
      for (int m = 1; m <= members; ++m, ++people) {
        show(card, "staff" + std::to_string(m));
        EXPECT_TRUE(art.hasPicture(std::string("staff.") + p.place + "." + kind + "." + std::to_string(m)));
        stage::Clip& copy = placeCopy(*panel);
        copy.gotoAndStop(k);
        copy.child("mc_staff").gotoAndStop("staff" + std::to_string(m));
      }
    }
  }
  // 1+1+5+4+2 in the store and 2+2+2+5+2 in the atelier make 13 each.
  EXPECT_EQ(people, 26);
  draw();
}

}  // namespace
