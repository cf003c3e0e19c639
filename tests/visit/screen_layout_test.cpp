// The visited room: its layout by size, the owner's facts, the furnishing's theme rules and the staff.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "visit/screen_fixture.h"

namespace {

using testing_support::Boutique;

// Each test feeds a boutique reply through the visit's load and then reads the room it built: what
// is visible, which picture a holder has and which label a post stands at. Choice 3 of mcMenuProc
// asks for the next boutique, so it comes before each later answer.
class VisitLayout : public testing_support::VisitFixture {
 protected:
  bool shown(const std::string& path) { return room(path).visible(); }
  std::string n(int k) { return std::to_string(k); }
};

TEST_F(VisitLayout, ASmallBoutiqueAfterALargeOneHidesWhatOnlyTheLargeOneHas) {
  Boutique big;
  big.size = 3;
  visitBoutique(big);
  EXPECT_TRUE(shown("mc_floor64"));
  EXPECT_TRUE(shown("mc_sundryrack2"));
  EXPECT_EQ(picture("mc_floor64.mc_load"), "floor2");
  EXPECT_EQ(picture("mc_sundryrack2.mc_load"), "sundryrack5");
  visit->mcMenuProc(3);
  // The tear-down took the large store's pieces before the next one is built.
  EXPECT_EQ(picture("mc_floor64.mc_load"), "");
  EXPECT_EQ(picture("mc_wallpaper16.mc_load"), "");
  EXPECT_EQ(picture("mc_clothrack3.mc_load"), "");
  EXPECT_EQ(picture("mc_sundryrack2.mc_load"), "");
  answer({});
  // Size 1 uses 36 floor tiles and 12 wall pieces. The default reply still lists 64 floors and 16
  // walls, so it is the size, not the length of the lists, that hides the rest.
  for (int k = 37; k <= 64; ++k) EXPECT_FALSE(shown("mc_floor" + n(k))) << k;
  for (int k = 13; k <= 16; ++k) EXPECT_FALSE(shown("mc_wallpaper" + n(k))) << k;
  for (int k = 1; k <= 28; ++k) EXPECT_FALSE(shown("mc_defaultfloor" + n(k))) << k;
  EXPECT_FALSE(shown("mc_clothrack3"));
  EXPECT_FALSE(shown("mc_sundryrack2"));
  EXPECT_EQ(room("mc_defaultround").currentFrame(), 1);
  EXPECT_EQ(picture("mc_floor36.mc_load"), "floor2");
}

TEST_F(VisitLayout, TheOwnersCardShowsLevelAreaNameAndThePickUpsOfTheDay) {
  Boutique b;
  b.receiveCount = 12;
  b.area = 2;
  visitBoutique(b);
  EXPECT_EQ(at("txt_level").text(), "12");
  EXPECT_EQ(at("txt_shopname").text(), "Rosie");
  EXPECT_EQ(at("txt_area").text(), g().stage.words().get("area.2.name", "ko"));
  EXPECT_EQ(at("txt_receivecount").text(), "12 / 30");
  EXPECT_EQ(at("mc_textclip1").currentFrame(), 1);
  // The card takes its language when a boutique is loaded, so the change is followed by another
  // load.
  g().gameLanguage = "en";
  visit->mcMenuProc(3);
  answer(b);
  EXPECT_EQ(at("txt_area").text(), g().stage.words().get("area.2.name", "en"));
  EXPECT_EQ(at("btn_move3.mc_textclip").currentFrame(), 2);
  // Another player's name is drawn as it stands, and a long one still fits the card.
  b.name = "<b>La Maison</b> &amp; Fils, Couture et Chapeaux de Paris";
  visit->mcMenuProc(3);
  answer(b);
  steps(2);
  EXPECT_EQ(at("txt_shopname").text(), b.name);
}

// Only the first entry of the floor (wall) list decides between the owner's themes and theme 1; each
// fixture falls back to theme 1 unless its entry is a number of at most 28, and 0 draws nothing.
TEST_F(VisitLayout, TheFurnishingFollowsTheThemeTest) {
  // In the first row the list starts with 3, so it is used, and its third entry, 0, leaves tile 3
  // bare. In the second, 29 is above 28, so tile 3 gets theme 1 even though its own entry is 3. In
  // the last, 2.5 passes as a number, so tile 3 follows its entry 4, while tile 1 stays bare for
  // want of a picture.
  struct Case {
    const char* floors;
    // The entries stand for rack, dressing room, packing stand and counter, each judged alone. In
    // "9,2.5,-1,28" the rack gets 9 and the counter 28, the highest theme allowed, while 2.5 and
    // -1 pass as numbers but draw nothing. In "40,x" both entries fail and the last two are
    // missing, so all four get theme 1.
    const char* decos;
    const char* tile1;
    const char* tile3;
    const char* rack;
    // Expected only in the row whose racks have theme 6.
    bool mask;
    const char* dressroom;
    const char* stand;
    const char* counter;
  } cases[] = {
      {"3,3,0,5", "6,2,0,31", "floor3", "", "clothrack6", true, "dressroom2", "", "counter1"},
      {"29,3,3", "40,x", "floor1", "floor1", "clothrack1", false, "dressroom1", "packingstand1", "counter1"},
      {"x,4", "", "floor1", "floor1", "clothrack1", false, "dressroom1", "packingstand1", "counter1"},
      {"2.5,4,4", "9,2.5,-1,28", "", "floor4", "clothrack9", false, "", "", "counter28"},
  };
  bool first = true;
  for (const Case& c : cases) {
    Boutique b;
    b.floors = c.floors;
    b.decos = c.decos;
    // Only the first case opens the menu; the later ones move on from the boutique already shown.
    if (first) {
      visitBoutique(b);
      first = false;
    } else {
      visit->mcMenuProc(3);
      answer(b);
    }
    EXPECT_EQ(picture("mc_floor1.mc_load"), c.tile1) << c.floors;
    EXPECT_EQ(picture("mc_floor3.mc_load"), c.tile3) << c.floors;
    EXPECT_EQ(picture("mc_clothrack2.mc_load"), c.rack) << c.decos;
    EXPECT_EQ(room("mc_clothrack1.mc_mask").visible(), c.mask) << c.decos;
    EXPECT_EQ(picture("mc_dressroom1.mc_load"), c.dressroom) << c.decos;
    EXPECT_EQ(picture("mc_packingstand1.mc_load"), c.stand) << c.decos;
    EXPECT_EQ(picture("mc_counter1.mc_load"), c.counter) << c.decos;
  }
}

TEST_F(VisitLayout, APostShowsItsPersonOrPersonOneWhenItCannotAndIsEmptyOtherwise) {
  // One frame is the empty post, staff0, so the number of persons is one less than the frames.
  // Adding 1 below names the first person that does not exist: with five frames there would be
  // four persons, and entry 5 falls back to person 1.
  const int cashiers = room("mc_staff4").totalFrames() - 1;
  Boutique b;
  b.staff = "0,1,2," + std::to_string(cashiers + 1);  // no fifth entry
  visitBoutique(b);
  EXPECT_EQ(room("mc_staff1").currentLabel(), "staff0");
  EXPECT_EQ(room("mc_staff2").currentLabel(), "staff1");
  EXPECT_EQ(room("mc_staff3").currentLabel(), "staff2");
  EXPECT_EQ(room("mc_staff4").currentLabel(), "staff1");
  EXPECT_EQ(room("mc_staff5").currentLabel(), "staff0");
  // The list is indexed by post number, and it keeps the person actually shown, not the number
  // from the reply.
  EXPECT_EQ(visit->storeStaffNum[4], 1);
}

TEST_F(VisitLayout, EveryBoutiqueLoadedCountsAsAVisitUpTo900) {
  g().achieveProgressNumArray.assign(20, 0);
  std::vector<int> stories;
  g().storyEventTyp2Proc = [&](game::mainclip&, int id) { stories.push_back(id); };
  visitBoutique({});
  EXPECT_EQ(g().achieveProgressNumArray[15], 1);
  EXPECT_EQ(stories, std::vector<int>{112});
  EXPECT_EQ(endpoints().back(), "func_No25") << "the counters are saved";
  // The next visit makes 30, which sets off the second story.
  g().achieveProgressNumArray[15] = 29;
  visit->mcMenuProc(3);
  answer({});
  EXPECT_EQ(stories, (std::vector<int>{112, 113}));
  // At the cap the counter stays as it is and no save follows, so the load is the only new
  // request.
  g().achieveProgressNumArray[15] = 900;
  const std::size_t sent = scripted.sent.size();
  visit->mcMenuProc(3);
  answer({});
  EXPECT_EQ(g().achieveProgressNumArray[15], 900);
  EXPECT_EQ(scripted.sent.size(), sent + 1) << "only the load went out";
}

TEST_F(VisitLayout, TheOwnBoutiqueOffersNoPickUpsAndNeitherDoesAFullDay) {
  Boutique own;
  // The same name as the player's own in the fixture. The reply's count is 4, well under the
  // limit, so the name alone hides the bubbles.
  own.name = "My Shop";
  visitBoutique(own);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(shown("mc_receiveclip" + n(k))) << k;
  Boutique full;
  full.receiveCount = 30;
  visit->mcMenuProc(3);
  answer(full);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(shown("mc_receiveclip" + n(k))) << k;
  EXPECT_EQ(at("txt_receivecount").text(), "30 / 30");
}

TEST_F(VisitLayout, TheAtelierRacksAreTakenAsSavedTexts) {
  g().atelierClothRackInfoArray1 = {"41", "42"};
  g().atelierClothRackPriceArray1 = {"100", "120"};
  // An empty rack is held as the text "EMPTY", while a filled one is its entries joined by commas.
  g().atelierClothRackInfoArray2.clear();
  g().atelierClothRackPriceArray2.clear();
  visitBoutique({});
  EXPECT_EQ(visit->tempAtelierClothRackString1, "41,42");
  EXPECT_EQ(visit->tempAtelierClothRackPriceString1, "100,120");
  EXPECT_EQ(visit->tempAtelierClothRackString2, "EMPTY");
  EXPECT_EQ(visit->tempAtelierClothRackPriceString2, "EMPTY");
}

}  // namespace

namespace {

class VisitSetUp : public testing_support::VisitFixture {};

TEST_F(VisitSetUp, TheWalkthroughOpensAtTheFirstVisitUnlessAnotherOneShows) {
  std::vector<int> opened;
  g().tutoMCOpen = [&](game::mainclip&, int n) { opened.push_back(n); };
  // Walkthrough n has its flag at entry n - 1, so entry 13 belongs to 14. The fixture sets all
  // flags to 1, and 0 makes this one due.
  g().tutorialDataInfoArray[13] = 0;
  g().isTutorialModeNum = 1;
  visitBoutique({});
  // Being held back does not use the walkthrough up: it opens at the next boutique once the other
  // one is gone.
  EXPECT_TRUE(opened.empty());
  g().isTutorialModeNum = 0;
  visit->mcMenuProc(3);
  answer({});
  EXPECT_EQ(opened, std::vector<int>{14});
}

TEST_F(VisitSetUp, TheVisitMusicStartsWithTheBoutiqueAndStopsWhenThePlayerLeaves) {
  g().qmGameBgSoundNum = 1;
  g().isBgSoundNum = 0;  // the map's closing has stopped the hub's music
  visitBoutique({});
  // 2 stands for the visit's music and 0 for none. Choice 3 keeps it playing through the change of
  // boutique, and choice 1, which leaves the visit, stops it.
  EXPECT_EQ(g().isBgSoundNum, 2);
  visit->mcMenuProc(3);  // the next boutique keeps it going
  answer({});
  EXPECT_EQ(g().isBgSoundNum, 2);
  visit->mcMenuProc(1);
  EXPECT_EQ(g().isBgSoundNum, 0);
}

}  // namespace
