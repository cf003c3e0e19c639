// The costume info panel: which costume a position of a set is, its picture, name, made count and sale price
// or where it is found, its set's effect, and the slot taps that choose it.
#include <gtest/gtest.h>

#include <string>

#include "album/rewards_fixture.h"
#include "data/cloth.h"

namespace {

using stage::Clip;

// Calls the panel directly, without drawing the set's slots, and reads the texts and picture
// frames it leaves.
class RewardsInfoTest : public testing_support::CollectionFixture {
 protected:
  Clip& view() { return at("mc_clothviewclip"); }
  std::string text(const std::string& field) { return view().child(field).text(); }
  // Tab and set go in first: the panel is given a position alone and works out the costume from
  // these two.
  void panel(int tab, int set, int position) {
    screen->collectionMenuNum = tab;
    screen->collectionSubNum = set;
    screen->collectionClothInfoProc(position);
  }
};

TEST_F(RewardsInfoTest, APositionOfASetIsItsCostumeWithPictureNameAndEffect) {
  struct Case {
    int tab, set, position, type, number;
    const char* effect;
  };
  // The number is the set's first plus position - 1: tab 2's set 18 begins at 52, so position 3 is
  // 54. For tab 7 the type is 5, not 7, which both the picture and the name must follow.
  for (const Case& c :
       {Case{3, 6, 1, 3, 25, "-"}, Case{2, 18, 3, 2, 54, "-"}, Case{7, 1, 8, 5, 8, "No collection effects"},
        Case{8, 1, 9, 7, 9, "No collection effects"}, Case{1, 2, 1, 1, 12, "No collection effects"},
        Case{4, 1, 2, 4, 2, "Increase base price of Ancient Egyptian costumes by 10"}}) {
    SCOPED_TRACE(c.number);
    panel(c.tab, c.set, c.position);
    Clip& picture = view().child("mc_clothclip");
    // The picture is chosen in two levels: the outer clip's frame picks the type, and the clip
    // within it the number.
    EXPECT_EQ(picture.frameLabel(), "typ" + std::to_string(c.type));
    EXPECT_EQ(picture.child("mc_cloth").frameLabel(), "c" + std::to_string(c.number));
    EXPECT_EQ(text("txt_name"), g().stage.words().get(data::itemNameKey(c.type, c.number), "en"));
    EXPECT_EQ(text("txt_effect"), c.effect);
  }
  // The language is read whenever the panel is filled, so the same screen changes over without
  // being built again.
  g().gameLanguage = "ko";
  panel(6, 2, 1);
  EXPECT_EQ(text("txt_effect"), "1830 의상 기본금액 10 상승");
  EXPECT_EQ(text("txt_name"), g().stage.words().get(data::itemNameKey(6, 6), "ko"));
}

TEST_F(RewardsInfoTest, AHeldCostumeShowsItsCountAndThePriceOfItsTier) {
  const auto base = data::clothBaseAmount(2, 1);
  struct Case {
    int count;
    std::int64_t price;
  };
  // A tier spans a hundred costumes made: 100 still sells at base[0] and 101 at base[1]; 400 is
  // the last at base[3]. The cases sit on these edges, where an off-by-one would show.
  for (const Case& c :
       {Case{1, base[0]}, Case{100, base[0]}, Case{101, base[1]}, Case{400, base[3]}, Case{401, base[4]}}) {
    SCOPED_TRACE(c.count);
    hold(2, {1}, c.count);
    panel(2, 1, 1);
    EXPECT_EQ(text("txt_makenum"), std::to_string(c.count));
    EXPECT_EQ(text("txt_price"), std::to_string(c.price));
    EXPECT_TRUE(view().child("mc_coin").visible());
    EXPECT_FALSE(view().child("mc_obtain").visible());
  }
  // A complete type-6 set sells for 10 more.
  hold(6, {3}, 1);
  // Index 0 is set 1 of tab 6. With one made, the price is the first tier's plus 10.
  g().collectionDoneArray5[0] = 1;
  panel(6, 1, 3);
  EXPECT_EQ(text("txt_price"), std::to_string(data::clothBaseAmount(6, 3)[0] + 10));
}

TEST_F(RewardsInfoTest, ACostumeNotHeldSaysWhereItIsFoundAndThatNoneWasMade) {
  // Leaves a 5 in the count field, so that the first case below would show it if the panel did not
  // write its own 0.
  hold(3, {2}, 5);
  panel(3, 1, 2);
  EXPECT_EQ(text("txt_makenum"), "5");
  struct Case {
    int tab;
    const char* where;
  };
  for (const Case& c :
       {Case{2, "Obtainable through moving!"}, Case{3, "Craftable through research!"},
        Case{4, "Obtainable through costume draws!"}, Case{6, "Obtainable in the Mystery House!"},
        Case{7, "Obtainable through fashion magazines!"}, Case{8, "Obtainable in the Mystery House!"},
        Case{1, "Ready to make in the atelier!"}}) {
    SCOPED_TRACE(c.tab);
    // A new record holds all type-1 costumes, so this one has to be taken away before its text can
    // appear.
    if (c.tab == 1) hold(1, {1}, 0);
    panel(c.tab, 1, 1);
    // The price field serves both cases: an amount beside the coin, or the place to find the
    // costume beside the other mark.
    EXPECT_EQ(text("txt_price"), c.where);
    // Not the count of the costume shown before.
    EXPECT_EQ(text("txt_makenum"), "0");
    EXPECT_FALSE(view().child("mc_coin").visible());
    EXPECT_TRUE(view().child("mc_obtain").visible());
  }
  g().gameLanguage = "ko";
  panel(2, 1, 1);
  EXPECT_EQ(text("txt_price"), "이사가기를 통해서 획득 가능!");
}

TEST_F(RewardsInfoTest, ASlotTapShowsItsCostumeOnlyWithinTheCostumesShown) {
  // A theme set hides its tenth until its reward is received.
  panel(4, 1, 1);
  // Refused, so costume 1 stays on view and the tap makes no sound.
  screen->mcCollectiondpclipBtnBlankProc(10);
  EXPECT_EQ(view().at("mc_clothclip.mc_cloth").frameLabel(), "c1");
  EXPECT_EQ(plays(4), 0);
  screen->mcCollectiondpclipBtnBlankProc(9);
  EXPECT_EQ(view().at("mc_clothclip.mc_cloth").frameLabel(), "c9");
  EXPECT_EQ(plays(4), 1);
  // Its slot alone is highlighted.
  for (int k = 1; k <= 15; ++k)
    EXPECT_EQ(at("mc_collectiondpclip.mc_dpbg" + std::to_string(k)).currentFrame(), k == 9 ? 2 : 1) << k;
  // The set is not drawn again here: the tap itself asks how many costumes the set shows now, so
  // slot 10 answers at once.
  g().collectionDoneArray4[0] = 2;
  screen->mcCollectiondpclipBtnBlankProc(10);
  EXPECT_EQ(view().at("mc_clothclip.mc_cloth").frameLabel(), "c10");
  EXPECT_EQ(plays(4), 2);
  // A set of three ignores the slots past its third.
  panel(2, 4, 1);
  // Set 4 of tab 2 is costumes 10 to 12. Without the limit, slots 4 to 11 would reach into the
  // following sets, from costume 13 on.
  for (int slot = 4; slot <= 11; ++slot) screen->mcCollectiondpclipBtnBlankProc(slot);
  EXPECT_EQ(view().at("mc_clothclip.mc_cloth").frameLabel(), "c10");
  EXPECT_EQ(plays(4), 2);
}

}  // namespace
