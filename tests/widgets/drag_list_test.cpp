// A dragged strip of buttons tells a tap from a drag.
#include "widgets/drag_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace {

const char* kArt = R"(<art>
  <symbol name="strip" length="1">
    <shape box="0 0 300 40"><rect width="300" height="40" fill="#fff8ee"/></shape>
    <repeat var="k" from="1" to="3">
      <clip name="btn_blank${k}" x="${(k-1)*100}" length="1" hit="0 0 90 40"/>
    </repeat>
  </symbol>
</art>)";

struct DragListTest : ::testing::Test {
  stage::Stage st;
  stage::Library lib{st};
  std::shared_ptr<stage::Clip> strip;
  std::vector<int> taps;
  std::unique_ptr<widgets::DragList> list;
  void SetUp() override {
    lib.addFile("test.xml", kArt);
    lib.build();
    strip = lib.create("strip", "strip");
    st.rootPtr()->addChild(strip);
    list = std::make_unique<widgets::DragList>(*strip, widgets::DragList::Axis::Horizontal, -200, 0, 20);
    for (int k = 1; k <= 3; ++k)
      list->armSlot(strip->child("btn_blank" + std::to_string(k)), k, [this](int s) { taps.push_back(s); });
  }
  // Press at x, move the finger by dx, let go there.
  void gesture(double x, double dx) {
    st.pointerDown({x, 25});
    st.pointerMove({x + dx / 2, 25});
    st.pointerMove({x + dx, 25});
    st.pointerUp({x + dx, 25});
  }
};

TEST_F(DragListTest, AReleaseIsATapOnlyOnThePressedButtonWithTheStripMovedLessThanSix) {
  strip->setPos(0, 20);
  list->listen();
  gesture(150, -5);  // button 2, moved 5: a tap
  EXPECT_EQ(taps, std::vector<int>{2});
  EXPECT_DOUBLE_EQ(strip->x(), -5);
  EXPECT_DOUBLE_EQ(strip->y(), 20);  // the other axis stays
  gesture(150, -6);                  // moved 6: a drag
  EXPECT_EQ(taps, std::vector<int>{2});
  gesture(150, -60);  // onto button 3 after a press on button 2: nothing
  EXPECT_EQ(taps, std::vector<int>{2});
  gesture(30, -500);  // held inside its bounds
  EXPECT_DOUBLE_EQ(strip->x(), -200);
  EXPECT_DOUBLE_EQ(list->pressedAt(), -71);
}

TEST_F(DragListTest, AStripThatDoesNotDragTakesEveryReleaseOnThePressedButton) {
  gesture(50, 30);  // not listening: the strip stays, the finger's way does not count
  EXPECT_DOUBLE_EQ(strip->x(), 0);
  EXPECT_EQ(taps, std::vector<int>{1});
  list->listen();
  list->stop();
  gesture(250, -40);
  EXPECT_EQ(taps, (std::vector<int>{1, 3}));
}

}  // namespace
