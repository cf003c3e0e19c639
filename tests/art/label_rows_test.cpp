// Labels that stand side by side in a row of pills or cards: each fits its box at the size the art gives
// it, in both languages, so that one row is set at one size; and its box leaves room inside its pill, and
// where a row asks for it, the words leave room at both ends of their box too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/art_fixture.h"

namespace {

using stage::Clip;

struct LabelRows : testing_support::ArtFixture {
  // Every caption below `c`, as the clip stands.
  static void captions(Clip& c, std::vector<Clip*>& out) {
    if (c.textBox()) out.push_back(&c);
    for (auto& k : c.children()) captions(*k, out);
  }
  // Each caption of the text clips at `paths` in both languages fits at its own size, its widest line
  // leaving at least `room` px at both ends of its box.
  void expectWhole(Clip& root, const std::vector<std::string>& paths, double room = 0) {
    for (const std::string& path : paths) {
      Clip& words = path.empty() ? root : root.at(path);
      for (int language = 1; language <= 2; ++language) {
        words.gotoAndStop(language);
        std::vector<Clip*> found;
        captions(words, found);
        ASSERT_FALSE(found.empty()) << path;
        for (Clip* c : found) {
          const stage::TextBox& tb = *c->textBox();
          auto& measure = *st.textMeasure();
          const auto fit = stage::fitText(measure, tb.text, tb.style, tb.box);
          ASSERT_TRUE(fit) << path << " " << tb.text;
          EXPECT_EQ(fit->size, tb.style.size)
              << path << ": \"" << tb.text << "\" shrinks in a box of " << tb.box.w << " x " << tb.box.h;
          const double wide =
              measure.measure(tb.text, tb.style, fit->size, fit->wrapped ? tb.box.w : 0.0).width;
          EXPECT_LE(wide + 2 * room, tb.box.w)
              << path << ": \"" << tb.text << "\" is " << wide << " wide in a box of " << tb.box.w;
        }
      }
    }
  }
};

std::vector<std::string> numbered(const std::string& before, int from, int to, const std::string& after) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(before + std::to_string(k) + after);
  return out;
}

TEST_F(LabelRows, TheStaffPostsTabs) {
  auto screen = art.create("menuclip4");
  for (int place = 1; place <= 2; ++place)
    expectWhole(*screen, numbered("mc_menu" + std::to_string(place) + "_", 1, 5, ".mc_textclip"));
}

// The collection's tab words keep 6 px inside boxes 3 px inside their pills.
constexpr double tabRoom = 6;

TEST_F(LabelRows, TheCollectionTabs) {
  auto screen = art.create("menuclip9");
  expectWhole(*screen, numbered("mc_menu", 1, 8, ".mc_textclip"), tabRoom);
}

TEST_F(LabelRows, TheCollectionSetNames) {
  auto strip = art.create("collection.strip");
  const int sets[] = {3, 18, 8, 13, 18, 1, 1};
  for (int frame = 1; frame <= 7; ++frame) {
    SCOPED_TRACE(frame);
    strip->gotoAndStop(frame);
    expectWhole(*strip, numbered("mc_textclip", 1, sets[frame - 1], ""));
  }
}

TEST_F(LabelRows, TheDesignDeskCategories) {
  auto desk = art.create("menuclip22");  // the atelier scene, its desk shut aside
  expectWhole(*desk, numbered("mc_clothdeskclip.mc_clothcategory", 1, 7, ".mc_textclip"));
}

TEST_F(LabelRows, TheDeliveryBoardsRacksAndShelves) {
  auto board = art.create("menuclip7");
  expectWhole(*board, numbered("mc_menu", 1, 12, ".mc_textclip"));
}

TEST_F(LabelRows, TheDecorationKinds) {
  auto screen = art.create("menuclip3");
  expectWhole(*screen, numbered("mc_uimenuclip.mc_menu1_", 1, 6, ".mc_textclip"));
  expectWhole(*screen, numbered("mc_uimenuclip.mc_menu2_", 1, 4, ".mc_textclip"));
}

// The round menu buttons of the map, the day's side menu and the album screens, each over its tag.
TEST_F(LabelRows, TheMenuButtons) {
  for (const char* name : {"shop", "research", "overseas", "options", "visit", "workshop", "ranking",
                           "express", "magazine", "information", "record", "decorate", "mysteryhouse",
                           "achievements", "mailbox", "staff", "collection"}) {
    SCOPED_TRACE(name);
    auto button = art.create(std::string("menuslideclip_") + name);
    std::vector<Clip*> found;
    captions(*button, found);
    if (Clip* icon = button->find("mc_menuicon")) {
      expectWhole(*icon, {""});
    } else {
      for (Clip* c : found) {
        const stage::TextBox& tb = *c->textBox();
        for (const char* language : {"ko", "en"}) {
          const std::string text = st.words().get(tb.key, language);
          const auto fit = stage::fitText(*st.textMeasure(), text, tb.style, tb.box);
          ASSERT_TRUE(fit) << text;
          EXPECT_EQ(fit->size, tb.style.size) << "\"" << text << "\" shrinks";
        }
      }
    }
  }
}

}  // namespace
