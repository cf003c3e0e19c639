// The furnishing, materials, currencies and shop items: every picture and labelled frame that the
// floor, the atelier, the decoration screen, the shop and the dialogs ask for, and that they draw.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/game_assets.h"
#include "platform/renderer.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/game_fixture.h"

namespace {

class DecoArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    st = new stage::Stage;
    st->setTextMeasure(&testing_support::sharedRenderer());
    art = new stage::Library(*st);
    app::loadAssets(*st, *art);
  }
  static void TearDownTestSuite() {
    delete art;
    delete st;
  }
  void SetUp() override {
    errors.clear();
    st->setErrorSink([this](const std::string& m) { errors.push_back(m); });
  }
  static stage::Stage* st;
  static stage::Library* art;
  std::vector<std::string> errors;
};
stage::Stage* DecoArt::st = nullptr;
stage::Library* DecoArt::art = nullptr;

// Numbered families: the placers build "stem" + n for n = 1 .. count and nothing else.
struct Family {
  const char* stem;
  int count;
};
constexpr Family kFamilies[] = {
    {"floor", 28},      {"wallpaper", 28},  {"clothrack", 28},    {"clothracktop", 28},
    {"sundryrack", 28}, {"dressroom", 28},  {"packingstand", 28}, {"counter", 28},
    {"afloor", 18},     {"awallpaper", 18}, {"materialbox", 10},  {"designdesk", 10},
};

// Clips that show one design per labelled frame; a label ending in 0 shows nothing.
struct Labelled {
  const char* clip;
  const char* prefix;
  int first, last;
};
constexpr Labelled kLabelled[] = {
    {"decofloorclip", "fl", 0, 28},
    {"decowallpaperclip", "wa", 0, 28},
    {"decorackclip", "ra", 1, 28},
    {"decodressroomclip", "dr", 1, 28},
    {"decopackingstandclip", "ps", 1, 28},
    {"decocounterclip", "co", 1, 28},
    {"atelierfloorclip", "fl", 0, 18},
    {"atelierwallpaperclip", "wa", 0, 18},
    {"materialboxclip", "mb", 1, 10},
    {"designdeskclip", "cd", 1, 10},
    {"materialclip", "m", 1, 14},
    // the shop's tabs and their rows (tab 7, the costume draw, has none)
    {"shopitemclip", "dp2_", 1, 3},
    {"shopitemclip", "dp3_", 1, 3},
    {"shopitemclip", "dp4_", 1, 5},
    {"shopitemclip", "dp5_", 1, 8},
    {"shopitemclip", "dp6_", 1, 9},
    {"shopitemclip", "dp8_", 1, 3},
};

void collectPictures(const stage::Clip& c, std::vector<std::shared_ptr<const stage::Picture>>& out) {
  if (c.picture()) out.push_back(c.picture());
  for (auto& k : c.children()) collectPictures(*k, out);
}

TEST_F(DecoArt, EveryNumberedFamilyHasExactlyItsDesigns) {
  for (const auto& f : kFamilies) {
    for (int n = 1; n <= f.count; ++n) EXPECT_TRUE(art->has(f.stem + std::to_string(n))) << f.stem << n;
    EXPECT_FALSE(art->has(f.stem + std::string("0"))) << f.stem;
    EXPECT_FALSE(art->has(f.stem + std::to_string(f.count + 1))) << f.stem;
  }
}

TEST_F(DecoArt, EachLabelShowsItsOwnDesignAndZeroShowsNone) {
  for (const auto& l : kLabelled) {
    auto clip = art->create(l.clip);
    std::set<int> frames;
    for (int n = l.first; n <= l.last; ++n) {
      const std::string label = l.prefix + std::to_string(n);
      ASSERT_TRUE(clip->hasLabel(label)) << l.clip << " " << label;
      clip->gotoAndStop(label);
      frames.insert(clip->currentFrame());
      std::vector<std::shared_ptr<const stage::Picture>> pics;
      collectPictures(*clip, pics);
      EXPECT_EQ(pics.empty(), n == 0) << l.clip << " " << label;
    }
    EXPECT_EQ(frames.size(), static_cast<std::size_t>(l.last - l.first + 1)) << l.clip;
  }
  auto materials = art->create("materialclip");  // its first frame is blank, with the count text
  std::vector<std::shared_ptr<const stage::Picture>> pics;
  collectPictures(*materials, pics);
  EXPECT_TRUE(pics.empty());
  EXPECT_NO_THROW(materials->child("txt_num").setText("3"));
}

TEST_F(DecoArt, PricesShowBroochOnFrameOneAndGoldOnFrameTwo) {
  auto price = art->create("pricetyp");
  const auto pictureOn = [&](int frame) {
    price->gotoAndStop(frame);
    std::vector<std::shared_ptr<const stage::Picture>> pics;
    collectPictures(*price, pics);
    return pics.size() == 1 ? pics[0] : nullptr;
  };
  EXPECT_EQ(pictureOn(1), art->picture("cur.brooch"));
  EXPECT_EQ(pictureOn(2), art->picture("cur.gold"));
}

TEST_F(DecoArt, TheFittingRoomDoorOpensFromFrameTwoAndComesBackToRest) {
  auto room = art->create("dressroom12");
  room->gotoAndStop(1);
  std::vector<std::shared_ptr<const stage::Picture>> shut, open;
  collectPictures(*room, shut);
  room->gotoAndPlay(2);
  for (int i = 0; i < 8; ++i) st->step();
  collectPictures(*room, open);
  EXPECT_NE(shut, open);  // the curtain has moved
  for (int i = 0; i < 40; ++i) st->step();
  EXPECT_EQ(room->currentFrame(), 1);
  EXPECT_FALSE(room->isPlaying());
}

// Every frame of every piece is drawn without a complaint, and every pattern or clip that a
// picture refers to is in that picture: a missing one would draw nothing and say nothing.
TEST_F(DecoArt, EveryPieceDrawsAndFindsWhatItRefersTo) {
  std::vector<std::string> symbols;
  for (const auto& f : kFamilies)
    for (int n = 1; n <= f.count; ++n) symbols.push_back(f.stem + std::to_string(n));
  for (const auto& l : kLabelled) symbols.push_back(l.clip);
  symbols.push_back("pricetyp");
  symbols.push_back("rewardtypclip");
  const std::regex ref(R"(url\(#([A-Za-z0-9_-]+)\))");
  std::set<std::uint64_t> checked;
  std::vector<std::uint32_t> pixels(200 * 120);
  for (const auto& name : symbols) {
    auto clip = art->create(name);
    st->root().addChild(clip);
    clip->setScale(0.5);
    for (int f = 1; f <= clip->totalFrames(); ++f) {
      clip->gotoAndStop(f);
      std::vector<std::shared_ptr<const stage::Picture>> pics;
      collectPictures(*clip, pics);
      for (const auto& p : pics) {
        if (!checked.insert(p->id).second) continue;
        std::set<std::string> missing;
        for (std::sregex_iterator it(p->svg().begin(), p->svg().end(), ref), end; it != end; ++it)
          if (p->svg().find("id=\"" + (*it)[1].str() + "\"") == std::string::npos) missing.insert((*it)[1]);
        EXPECT_TRUE(missing.empty()) << p->name << " refers to #" << *missing.begin();
      }
      testing_support::sharedRenderer().draw(*st, pixels.data(), 200, 120, 200 * 4);
    }
    clip->removeFromParent();
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
