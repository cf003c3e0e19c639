// Our own rewarded video: watched to the end it pays 2, skipped it pays nothing.
#include "platform/advert.h"

#include <gtest/gtest.h>

#include "stage/clip.h"
#include "support/game_fixture.h"

using testing_support::GameFixture;

namespace {

TEST_F(GameFixture, TheAdvertPanelPaysTwoWhenWatchedAndNothingWhenSkipped) {
  platform::StageAdvert ad(app->stage, app->art);
  int reward = 0, closed = 0, loaded = 0;
  platform::Advert::Listener l;
  l.loaded = [&] { ++loaded; };
  l.reward = [&](int amount) { reward += amount; };
  l.closed = [&] { ++closed; };
  ad.listen(l);
  ad.load("unit");
  EXPECT_EQ(loaded, 0);  // never inside the call
  steps(2);
  ASSERT_TRUE(ad.isLoaded());
  // Taps the middle of a named child of the panel, reading its bounds afresh at each call. The
  // panel must exist, so it is used only after show() and before the advert ends.
  auto press = [&](const char* name) {
    const stage::Rect b = ad.panel()->child(name).stageBounds();
    app->stage.pointerDown({b.x + b.w / 2, b.y + b.h / 2});
    app->stage.pointerUp({b.x + b.w / 2, b.y + b.h / 2});
  };
  ad.show();
  EXPECT_FALSE(ad.panel()->child("btn_collect").visible());
  steps(5 * 24 + 1);
  EXPECT_TRUE(ad.panel()->child("btn_collect").visible());
  press("btn_collect");
  // The panel goes within the press itself; the reward and the closing are looked for two steps
  // later.
  EXPECT_EQ(ad.panel(), nullptr);
  steps(2);
  EXPECT_EQ(reward, 2);
  EXPECT_EQ(closed, 1);

  // The same object is loaded again and the counters run on, so a skip must leave reward at 2 and
  // take closed from 1 to 2.
  ad.load("unit");
  steps(2);
  ad.show();
  steps(24);
  press("btn_skip");
  steps(2);
  EXPECT_EQ(reward, 2);
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
