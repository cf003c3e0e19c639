// The collection's shell: the opening (tutorial 11, the story of the whole collection), the tabs and what
// each shows, the set strip that drags on tabs 2, 4 and 6 and tells a tap from a drag, the language of every
// set name, and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "album/rewards_fixture.h"
#include "game/shell.h"
#include "stage/stage.h"
#include "widgets/drag_list.h"

namespace {

using stage::Clip;

class CollectionScreenTest : public testing_support::CollectionFixture {
 protected:
  void SetUp() override {
    CollectionFixture::SetUp();
    g().tutorialDataInfoArray.assign(40, 1);
    g().tutoMCOpen = [this](game::mainclip&, int n) { tutorials.push_back(n); };
    g().storyEventTyp2Proc = [this](game::mainclip&, int n) { stories.push_back(n); };
    g().mapStoreMenuNum = 1;
    g().gameMenuNum = 9;
    g().mc_menuloadclip->addChild(screen->clipPtr());
    screen->open(g());
  }
  Clip& strip() { return at("mc_menuclip"); }
  stage::Point middle(int set) {
    const stage::Rect b = strip().child("btn_blank" + std::to_string(set)).stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  // A press on set button `from`, the finger moved by dx, and the release where button `to` then stands.
  void pressDragRelease(int from, double dx, int to) {
    const stage::Point p = middle(from);
    app->stage.pointerDown(p);
    steps(1);
    app->stage.pointerMove({p.x + dx, p.y});
    steps(1);
    app->stage.pointerUp(middle(to));
    steps(1);
  }
  std::vector<int> tutorials, stories;
};

TEST_F(CollectionScreenTest, OpeningShowsTabOneSetOneAndOffersTutorialElevenOnTheFirstVisit) {
  EXPECT_EQ(screen->collectionMenuNum, 1);
  EXPECT_EQ(screen->collectionSubNum, 1);
  EXPECT_TRUE(tutorials.empty());
  screen->leave(g());
  g().tutorialDataInfoArray[10] = 0;
  screen->open(g());
  EXPECT_EQ(tutorials, std::vector<int>{11});
  // Not over a tutorial already running.
  g().isTutorialModeNum = 1;
  screen->leave(g());
  screen->open(g());
  EXPECT_EQ(tutorials, std::vector<int>{11});
}

TEST_F(CollectionScreenTest, TheWholeCollectionsStoryIsTriedAtEveryOpeningUntilItHasBeenTold) {
  for (int type : {2, 3, 4})
    server::clothHoldList(g(), type).assign(server::clothHoldList(g(), type).size(), 1);
  screen->leave(g());
  screen->open(g());
  screen->leave(g());
  screen->open(g());
  EXPECT_EQ(stories, (std::vector<int>{111, 111}));
  g().storyEventDoneArray[2][28] = 1;
  screen->leave(g());
  screen->open(g());
  EXPECT_EQ(stories.size(), 2u);
  // Types 1, 5, 6 and 7 do not count; one costume short of type 4 tries nothing.
  g().storyEventDoneArray[2][28] = 0;
  hold(4, {130}, 0);
  screen->leave(g());
  screen->open(g());
  EXPECT_EQ(stories.size(), 2u);
}

TEST_F(CollectionScreenTest, TheVisitorTabSwapsTheCostumeViewsForTheVisitorsAndBack) {
  const std::vector<std::string> costume = {"mc_clothviewclip", "mc_collectiondpclip", "mc_menuclip"};
  const std::vector<std::string> visitor = {"mc_visitorviewclip", "mc_collectionvisitordpclip",
                                            "mc_visitortext"};
  screen->mcMenuProc(3);
  screen->collectionClothDpViewProc(4);
  screen->mcMenuProc(5);
  for (const auto& c : costume) EXPECT_FALSE(at(c).visible()) << c;
  for (const auto& c : visitor) EXPECT_TRUE(at(c).visible()) << c;
  EXPECT_FALSE(at("mc_collectionrewardclip").visible());
  EXPECT_EQ(screen->collectionSubNum, 4);
  EXPECT_EQ(screen->clothClipRemoveNum, 5);
  screen->mcMenuProc(2);
  for (const auto& c : costume) EXPECT_TRUE(at(c).visible()) << c;
  for (const auto& c : visitor) EXPECT_FALSE(at(c).visible()) << c;
  EXPECT_EQ(screen->collectionSubNum, 1);
  EXPECT_EQ(screen->clothClipRemoveNum, 3);
  // Leaving from the visitor tab, the next opening shows tab 1 with its costume views.
  screen->mcMenuProc(5);
  screen->leave(g());
  EXPECT_EQ(screen->isCollectionVisitorLoadNum, 0);
  screen->open(g());
  for (const auto& c : costume) EXPECT_TRUE(at(c).visible()) << c;
  for (const auto& c : visitor) EXPECT_FALSE(at(c).visible()) << c;
}

TEST_F(CollectionScreenTest, ASetButtonTakesOnlyATapOnTheButtonPressedAndOnlyASetOfTheTab) {
  struct Case {
    int tab, press;
    double dx;
    int release, shown;  // the set shown afterwards (1: nothing new)
  };
  for (const Case& c : {Case{2, 5, -5, 5, 5}, Case{2, 5, -6, 5, 1}, Case{4, 7, 5, 7, 7}, Case{6, 9, -6, 9, 1},
                        Case{2, 3, 0, 4, 1}, Case{1, 3, 0, 3, 3}, Case{1, 4, 0, 4, 1}, Case{7, 1, 0, 1, 1},
                        Case{8, 2, 0, 2, 1}}) {
    SCOPED_TRACE(std::to_string(c.tab) + ": " + std::to_string(c.press) + " by " + std::to_string(c.dx));
    screen->mcMenuProc(c.tab);
    audio->calls.clear();
    pressDragRelease(c.press, c.dx, c.release);
    EXPECT_EQ(screen->collectionSubNum, c.shown);
    EXPECT_EQ(plays(4), c.shown == c.press ? 1 : 0);
  }
}

TEST_F(CollectionScreenTest, TheStripDragsOnlyOnTabsTwoFourAndSixWithinItsBoundsAndATabPutsItBack) {
  for (int tab = 1; tab <= 8; ++tab) {
    SCOPED_TRACE(tab);
    screen->mcMenuProc(tab);
    if (tab == 5) continue;
    EXPECT_EQ(strip().x(), 13);
    pressDragRelease(2, -1000, 2);
    const bool drags = tab == 2 || tab == 4 || tab == 6;
    EXPECT_EQ(strip().x(), drags ? -378 : 13);
    EXPECT_EQ(strip().y(), 411);
  }
  // Tab 1 after a dragged strip: shown where it was left until a tab is pressed, and its buttons still tap.
  screen->mcMenuProc(2);
  pressDragRelease(2, -100, 2);
  screen->leave(g());
  screen->open(g());
  EXPECT_EQ(strip().x(), -87);
  EXPECT_FALSE(screen->setStrip().listening());
  pressDragRelease(3, 0, 3);
  EXPECT_EQ(screen->collectionSubNum, 3);
  // The tutorial's tab shows tab 2 without making the strip drag.
  screen->collectionMenuSet(2);
  EXPECT_FALSE(screen->setStrip().listening());
}

TEST_F(CollectionScreenTest, EverySetNameOfTheStripFollowsTheLanguage) {
  struct Case {
    int tab, names;
  };
  for (const char* language : {"en", "ko"}) {
    g().gameLanguage = language;
    const int frame = std::string(language) == "ko" ? 1 : 2;
    for (const Case& c :
         {Case{1, 3}, Case{2, 18}, Case{3, 8}, Case{4, 13}, Case{6, 18}, Case{7, 1}, Case{8, 1}}) {
      SCOPED_TRACE(std::string(language) + " tab " + std::to_string(c.tab));
      screen->mcMenuProc(c.tab);
      for (int s = 1; s <= c.names; ++s)
        EXPECT_EQ(strip().child("mc_textclip" + std::to_string(s)).currentFrame(), frame) << s;
    }
    screen->gameLanguageCollectionSet();
    EXPECT_EQ(at("mc_menu5.mc_textclip").currentFrame(), frame);
    EXPECT_EQ(at("mc_textclip2").currentFrame(), frame);
  }
}

TEST_F(CollectionScreenTest, TheWaysOutPutEverythingAwayAndGoWhereTheScreenCameFrom) {
  // Over a day, the close button takes the screen away and clears the day's mark of the side menu.
  g().mapStoreMenuNum = 21;
  g().recordCollectionMenuNum = 1;
  screen->mcMenuProc(2);
  screen->btnMap();
  EXPECT_EQ(g().gameMenuNum, 0);
  EXPECT_EQ(g().recordCollectionMenuNum, 0);
  EXPECT_EQ(screen->clothClipRemoveNum, 0);
  EXPECT_FALSE(screen->setStrip().listening());
  EXPECT_EQ(plays(7), 1);
  EXPECT_EQ(screen->clip().parent(), nullptr);
  // The back key over a day does the same, without a sound.
  g().mc_menuloadclip->addChild(screen->clipPtr());
  g().gameMenuNum = 9;
  g().recordCollectionMenuNum = 1;
  screen->open(g());
  screen->mcMenuProc(5);
  audio->calls.clear();
  EXPECT_TRUE(screen->backOverDay(g()));
  EXPECT_EQ(g().gameMenuNum, 0);
  EXPECT_EQ(g().recordCollectionMenuNum, 0);
  EXPECT_EQ(screen->isCollectionVisitorLoadNum, 0);
  EXPECT_TRUE(audio->calls.empty());
  // An icon still sliding when the screen goes must not open the achievements afterwards.
  g().mc_menuloadclip->addChild(screen->clipPtr());
  g().gameMenuNum = 9;
  screen->open(g());
  screen->mcCategoryProc();
  EXPECT_EQ(at("mc_category1").currentFrame(), 2);
  screen->leave(g());
  EXPECT_EQ(at("mc_category1").currentFrame(), 1);
}

}  // namespace
