// The visitor tab: the entries that an area opens, the figure and words of an entry, and the list that drags
// up and down and takes a tap only on the entry pressed, with the list still and the entry open.
#include <gtest/gtest.h>

#include <string>

#include "album/rewards_fixture.h"
#include "data/visitors.h"
#include "stage/stage.h"
#include "stage/symbol.h"
#include "widgets/drag_list.h"

namespace {

using stage::Clip;

class VisitorsTabTest : public testing_support::CollectionFixture {
 protected:
  void SetUp() override {
    CollectionFixture::SetUp();
    // As the screen shows its visitor tab over the map.
    g().mc_menuloadclip->addChild(screen->clipPtr());
    list().setVisible(true);
    view().setVisible(true);
    screen->menuClipMoveListerStart();
  }
  Clip& list() { return at("mc_collectionvisitordpclip"); }
  Clip& view() { return at("mc_visitorviewclip"); }
  Clip& holder() { return view().child("mc_visitorclip"); }
  Clip& lock(int e) { return list().at("mc_entry" + std::to_string(e) + ".mc_lock" + std::to_string(e)); }
  stage::Point middle(int e) {
    const stage::Rect b =
        list().at("mc_entry" + std::to_string(e) + ".btn_blank" + std::to_string(e)).stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  // A press on entry `from`, the finger moved by dy, and the release over entry `to` (moved as well).
  void pressDragRelease(int from, double dy, int to) {
    const stage::Point p = middle(from);
    app->stage.pointerDown(p);
    steps(1);
    app->stage.pointerMove({p.x, p.y + dy});
    steps(1);
    const stage::Point q = middle(to);
    app->stage.pointerUp(q);
    steps(1);
  }
  std::string figure() {
    return holder().children().empty() ? "" : holder().children().front()->symbol()->name;
  }
};

TEST_F(VisitorsTabTest, TheAreaOpensItsEntriesAndTheTabShowsTheFirst) {
  struct Case {
    int area, open;
  };
  for (const Case& c : {Case{1, 13}, Case{2, 15}, Case{5, 21}, Case{18, 47}, Case{0, 0}, Case{19, 0}}) {
    SCOPED_TRACE(c.area);
    g().mapAreaNum = c.area;
    screen->collectionVisitorNum = 9;
    screen->collectionVisitorDpViewProc();
    for (int e = 1; e <= data::visitorCount; ++e) ASSERT_EQ(lock(e).visible(), e > c.open) << e;
    EXPECT_EQ(screen->collectionVisitorNum, 1);
    EXPECT_EQ(figure(), "customerdownclip4");
    EXPECT_EQ(holder().children().size(), 1u);
  }
}

TEST_F(VisitorsTabTest, AnEntryShowsItsKindsFigureAndWordsWithOneFigureInTheHolder) {
  struct Case {
    int entry;
    const char* figure;
  };
  for (const Case& c :
       {Case{13, "customerdownclip504"}, Case{46, "customerdownclip121"}, Case{1, "customerdownclip4"},
        Case{47, "customerdownclip521"}, Case{6, "customerdownclip101"}}) {
    SCOPED_TRACE(c.entry);
    screen->collectionVisitorInfoProc(c.entry);
    EXPECT_EQ(figure(), c.figure);
    EXPECT_EQ(holder().children().size(), 1u);
    EXPECT_EQ(screen->isCollectionVisitorLoadNum, 1);
    const auto row = data::visitorRow(c.entry);
    EXPECT_EQ(view().child("txt_name").text(), g().stage.words().get(row->nameKey, "en"));
    EXPECT_EQ(view().child("txt_exp").text(), g().stage.words().get(row->expKey, "en"));
    EXPECT_EQ(view().child("txt_effect").text(), g().stage.words().get(row->wishKey, "en"));
  }
  screen->collectionVisitorDpRemoveChild();
  EXPECT_TRUE(holder().children().empty());
  EXPECT_EQ(screen->isCollectionVisitorLoadNum, 0);
  screen->collectionVisitorDpRemoveChild();  // fine on an empty holder
}

TEST_F(VisitorsTabTest, ATapIsTheEntryPressedWithTheListMovedByLessThanSix) {
  g().mapAreaNum = 5;
  screen->collectionVisitorDpViewProc();
  pressDragRelease(20, -5, 20);
  EXPECT_EQ(list().y(), 101);
  EXPECT_EQ(screen->visitorList().pressedSlot(), 20);
  EXPECT_EQ(figure(), "customerdownclip108");
  EXPECT_EQ(plays(3), 1);
  // Six is a drag, not a tap.
  pressDragRelease(21, -6, 21);
  EXPECT_EQ(figure(), "customerdownclip108");
  // Another entry than the one pressed, with the list stopped at its bound.
  screen->visitorList().moveTo(106);
  pressDragRelease(20, 80, 21);
  EXPECT_EQ(figure(), "customerdownclip108");
  EXPECT_EQ(plays(3), 1);
}

TEST_F(VisitorsTabTest, ALockedEntryTakesNoTap) {
  g().mapAreaNum = 1;
  screen->collectionVisitorDpViewProc();
  pressDragRelease(14, 0, 14);
  EXPECT_EQ(figure(), "customerdownclip4");
  EXPECT_EQ(plays(3), 0);
  pressDragRelease(13, 0, 13);
  EXPECT_EQ(figure(), "customerdownclip504");
  EXPECT_EQ(plays(3), 1);
}

TEST_F(VisitorsTabTest, TheListDragsUpAndDownWithinItsBoundsAndKeepsItsPlace) {
  EXPECT_EQ(list().x(), 415);
  EXPECT_EQ(list().y(), 106);
  pressDragRelease(1, -2000, 1);
  EXPECT_EQ(list().y(), -265);
  EXPECT_EQ(list().x(), 415);
  // The bottom row is in the window at the far end.
  EXPECT_GE(middle(47).y, 106);
  EXPECT_LE(middle(47).y + 30, 472);
  const stage::Point p = middle(46);
  app->stage.pointerDown(p);
  app->stage.pointerMove({p.x + 300, p.y + 5000});
  app->stage.pointerUp({p.x + 300, p.y + 5000});
  steps(1);
  EXPECT_EQ(list().y(), 106);
  // Showing the tab again keeps the list where the player left it, and shows entry 1 afresh.
  screen->visitorList().moveTo(-40);
  screen->collectionVisitorInfoProc(9);
  screen->collectionVisitorDpViewProc();
  EXPECT_EQ(list().y(), -40);
  EXPECT_EQ(figure(), "customerdownclip4");
  // Switched off, the list stays put under the finger.
  screen->menuClipRemoveLister();
  pressDragRelease(12, 200, 12);
  EXPECT_EQ(list().y(), -40);
}

}  // namespace
