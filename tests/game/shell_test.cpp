// The router, the overlays, the back key and the start-up rules.
#include "game/shell.h"

#include <gtest/gtest.h>

#include "game/device_events.h"
#include "game/launch.h"
#include "game/popup.h"
#include "game/sound.h"
#include "game/title.h"
#include "platform/device.h"
#include "support/game_fixture.h"

using testing_support::GameFixture;

namespace {

// The parts are joined as digits, so "1.2.0" gives 120, less than the 119-to-1113 range of some
// earlier versions would suggest. Numbers can be compared for equality but not for which is newer.
// Fewer than three parts, or a part that is no number, gives no value.
TEST(Version, NumberJoinsThePartsAndIsNoOrdering) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> number;
  } cases[] = {{"1.1.12", 1112},      {"1.1.13", 1113},        {"1.1.9", 119},    {"1.2.0", 120},
               {"1.2", std::nullopt}, {"1.x.3", std::nullopt}, {"", std::nullopt}};
  for (auto& c : cases) EXPECT_EQ(game::versionNumber(c.text), c.number) << c.text;
}

TEST(Clock, DateTimeTextHasLeadingZeros) {
  EXPECT_EQ(game::dateTimeText({2026, 12, 31, 23, 59, 59}), "2026-12-31 23:59:59");
  EXPECT_EQ(game::dateTimeText({2027, 1, 1, 0, 0, 0}), "2027-01-01 00:00:00");
  EXPECT_EQ(game::dateTimeText({2027, 3, 5, 9, 5, 7}), "2027-03-05 09:05:07");
}

TEST(Helpers, TrimAndJoin) {
  EXPECT_EQ(game::trim("  CODE1 "), "CODE1");
  EXPECT_EQ(game::trim("|"), "");
  // The bar and the blanks next to the line break go, while the break itself and the blank between
  // a and b stay.
  EXPECT_EQ(game::trim(" a b |\n| c "), "a b\nc");
  EXPECT_EQ(game::arrayToStringProc({"1", "0", "12"}), "1,0,12");
  EXPECT_EQ(game::arrayToStringProc({}), "");
}

TEST_F(GameFixture, LaunchSetsVersionClockAndOpensTheTitleWithItsSound) {
  EXPECT_EQ(g().tempTotalLocalGameVersionNumber, 1112);
  EXPECT_EQ(g().currentTimeNum, "2027-01-01 12:00:00");
  EXPECT_EQ(g().titleMC->clip().parent(), g().mc_menuloadclip);
  // Stops the test on an empty list, since front() below needs at least one call.
  ASSERT_FALSE(audio->calls.empty());
  EXPECT_EQ(audio->calls.front().name, "efs_intro");
  // More steps than the title has to play: it comes to rest on frame 131 and stays there. Other
  // tests wait the same 140 steps before they use the title.
  steps(140);
  EXPECT_EQ(g().titleMC->clip().currentFrame(), 131);
  // The message is built only when the expectation fails, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameFixture, RouterReplacesOnTheMapAndAddsOverADayScene) {
  game::menuProc(g(), 1);
  EXPECT_EQ(g().mapStoreMenuNum, 1);
  game::menuProc(g(), 5);
  EXPECT_FALSE(attached(1));
  EXPECT_TRUE(attached(5));
  EXPECT_EQ(g().gameMenuNum, 5);
  game::menuProc(g(), 5);  // the open screen is brought up to date
  EXPECT_EQ(log, (std::vector<std::string>{"open 1", "open 5", "open 5"}));
  // Over a day scene a menu is added, and the pair flags let 3 and 4 replace each other.
  g().mapStoreMenuNum = 21;
  // The 21 set above stands for a day scene, so menu 3 is put on top and 5 stays attached, where
  // on the map 5 would have been replaced.
  game::menuProc(g(), 3);
  g().salesDecoStaffMenuNum = 1;
  EXPECT_TRUE(attached(5));
  game::menuProc(g(), 4);
  EXPECT_FALSE(attached(3));
  EXPECT_TRUE(attached(4));
  // 0 is what gameMenuNum holds while no menu is open, so a close with it has to pass without
  // effect.
  game::menuMCClose(g(), 0);  // harmless
  game::menuMCClose(g(), 4);
  EXPECT_EQ(g().gameMenuNum, 0);
}

TEST_F(GameFixture, APopupReplacesTheOneShownAndItsMotionEndsOnTheNameOfThatMoment) {
  game::messageMCOpen(g(), "connectionerror");
  // Two steps leave the first popup in the middle of its opening motion, which is the moment the
  // second one has to take over.
  steps(2);
  game::messageMCOpen(g(), "event");
  EXPECT_EQ(g().isMessageFrame, "event");
  // A flag and not a count: two opens in a row still leave it at 1.
  EXPECT_EQ(g().isMessageNum, 1);
  EXPECT_EQ(g().messageMC->clip().currentLabel(), "readyevent");
  steps(20);
  EXPECT_EQ(g().messageMC->frameName(), "event");
  game::messageMCClose(g());
  EXPECT_EQ(g().isMessageFrame, "");
  EXPECT_EQ(g().messageMC->clip().currentFrame(), 1);
  EXPECT_EQ(g().messageMC->clip().parent(), nullptr);
  // A close during the motion leaves the host closed for good.
  game::messageMCOpen(g(), "versionup");
  game::messageMCClose(g());
  // Enough steps for the opening motion to have ended. Had the close left it running, the clip
  // would no longer be on frame 1.
  steps(20);
  EXPECT_EQ(g().messageMC->clip().currentFrame(), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameFixture, BackKeyTogglesTheQuitDialogOnTheMapAndTheRestingTitle) {
  game::_onKeyDown(g(), game::Key::Back);  // the title is still animating
  EXPECT_EQ(g().isEndPopupNum, 0);
  steps(140);
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().isEndPopupNum, 1);
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().isEndPopupNum, 0);
  game::menuProc(g(), 1);
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().isEndPopupNum, 1);
  // A tutorial above everything takes the key and does nothing.
  g().isTutorialModeNum = 1;
  // The quit dialog is open at this point, so without the tutorial this press would close it and
  // the value would drop to 0.
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().isEndPopupNum, 1);
}

// A dialog of the server's state opens above every layer a finger could be held by (the story, the daily
// bonus, the quit question) and gives them their places back when it closes.
TEST_F(GameFixture, TheConnectionErrorComesAboveEveryLayer) {
  game::mainclip& game = g();
  // The index is the place among the root's children, where a higher one is drawn further in
  // front.
  auto index = [&game](stage::Clip* c) { return game.root->childIndex(*c); };
  stage::Clip* layers[] = {game.mc_storyloadclip, game.mc_dailybonusloadclip, game.mc_gameendloadclip};
  std::vector<std::size_t> before;
  // Noted before any dialog opens. Moving one child to the front shifts those that were above it
  // down by one, so the close has to restore the places of these layers too, not just that of the
  // message layer.
  for (stage::Clip* layer : layers) before.push_back(static_cast<std::size_t>(index(layer)));
  const auto messageBefore = index(game.mc_messageloadclip);
  game::gameendMCOpen(game);
  game::connectionErrorProc(game);
  for (stage::Clip* layer : layers) EXPECT_GT(index(game.mc_messageloadclip), index(layer));
  game::messageMCClose(game);
  EXPECT_EQ(index(game.mc_messageloadclip), messageBefore);
  for (std::size_t i = 0; i < std::size(layers); ++i)
    EXPECT_EQ(static_cast<std::size_t>(index(layers[i])), before[i]);
}

TEST_F(GameFixture, BackKeyLeavesAMenuOverTheMapAndAsksToEndTheDayOverAScene) {
  game::menuProc(g(), 1);
  game::menuProc(g(), 6);
  // Drops the entries of the two openings, so that the log shows only what the key does: menu 6 is
  // left first, then the map opens again.
  log.clear();
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(log, (std::vector<std::string>{"leave 6", "open 1"}));
  g().mapStoreMenuNum = 21;
  // With no menu over the scene there is nothing to leave, so the key asks its question instead.
  g().gameMenuNum = 0;
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().isMessageFrame, "salesend");
}

TEST_F(GameFixture, BackKeyOnSystemDialogs) {
  for (const char* still : {"versionup", "servermaintenance"}) {
    game::messageMCOpen(g(), still);
    // The key is ignored during the opening motion, so without these steps the check would pass
    // for any dialog and say nothing about these two.
    steps(12);
    game::_onKeyDown(g(), game::Key::Back);
    EXPECT_EQ(g().isMessageNum, 1) << still;
  }
  game::messageMCOpen(g(), "event");
  game::_onKeyDown(g(), game::Key::Back);  // during the opening motion: nothing
  EXPECT_EQ(g().isMessageNum, 1);
  steps(12);
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().isMessageNum, 0);
  game::messageMCOpen(g(), "connectionerror");
  steps(12);
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_TRUE(device->quitted);
}

TEST_F(GameFixture, LinksFromTheServerOpenOnlyWhenTheyAreWebAddresses) {
  game::messageMCOpen(g(), "event");
  steps(12);
  // Measured after the opening motion, when the link has reached its final place.
  const stage::Rect b = g().messageMC->clip().child("mc_eventlink40").stageBounds();
  const stage::Point centre{b.x + b.w / 2, b.y + b.h / 2};
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", ""}) {
    g().eventLinkUrl = bad;
    app->stage.pointerDown(centre);
    app->stage.pointerUp(centre);
  }
  EXPECT_TRUE(device->opened.empty());
  g().eventLinkUrl = "https://example.org/event";
  // The press alone opens the link; no release is sent before the check.
  app->stage.pointerDown(centre);
  ASSERT_EQ(device->opened.size(), 1u);
  EXPECT_EQ(device->opened[0], "https://example.org/event");
  EXPECT_EQ(g().isMessageNum, 1);  // the dialog stays open
}

// The version notice's update button follows the store page the build sets: without one it shows as
// unavailable and a press does nothing; with one it opens it.
TEST_F(GameFixture, ALinkButtonWithoutItsLinkShowsAsUnavailable) {
  for (const std::string store : {"", "https://store.example/boutique"}) {
    g().links.store = store;
    // The device is shared by both rounds, so addresses opened in the first must not count in the
    // second.
    device->opened.clear();
    game::messageMCOpen(g(), "versionup");
    steps(12);
    stage::Clip& update = g().messageMC->clip().child("btn_yes28");
    // Comparing the two truths covers both rounds: full alpha with a link, anything else without
    // one.
    EXPECT_EQ(update.alpha() == 1.0, !store.empty()) << store;
    const stage::Rect b = update.stageBounds();
    app->stage.pointerDown({b.x + b.w / 2, b.y + b.h / 2});
    // Gives the button a step to show its squeeze, which is checked while the finger is still
    // down.
    steps(1);
    EXPECT_EQ(update.scaleX() < 1.0, !store.empty()) << "the squeeze only on a link that opens: " << store;
    EXPECT_EQ(device->opened, store.empty() ? std::vector<std::string>{} : std::vector<std::string>{store});
    app->stage.pointerUp({b.x + b.w / 2, b.y + b.h / 2});
    game::messageMCClose(g());
    // Lets the closing settle, so the next round starts from a dialog at rest.
    steps(12);
  }
}

TEST_F(GameFixture, DeactivationRemembersTheTrackAndActivationRestartsIt) {
  game::gameBgSoundPlay(g(), 1);
  game::onDeactivate(g());
  EXPECT_EQ(g().prevSoundNum, 1);
  EXPECT_EQ(g().isBgSoundNum, 0);
  EXPECT_EQ(g().isActiveNum, 0);
  game::onDeactivate(g());  // a second one finds nothing playing
  // The second deactivation overwrites the remembered track with 0, which is why the test puts 1
  // back by hand before it activates.
  EXPECT_EQ(g().prevSoundNum, 0);
  g().prevSoundNum = 1;
  game::onActivate(g());
  EXPECT_EQ(g().isBgSoundNum, 1);
  EXPECT_EQ(g().isActiveNum, 1);
}

TEST_F(GameFixture, AnOtherDeviceLanguageShowsEnglish) {
  relaunch("ja");
  EXPECT_EQ(g().gameLanguage, "ja");
  EXPECT_EQ(g().serverMaintenanceLink, "");
  // The field keeps the device's "ja", while the stage, which decides the words shown, falls back
  // to English.
  EXPECT_EQ(app->stage.language(), "en");
  steps(140);
  EXPECT_EQ(g().titleMC->clip().child("mc_logo").currentFrame(), 2);
  game::messageMCOpen(g(), "connectionerror");
  steps(12);
  EXPECT_EQ(g().messageMC->clip().child("mc_textclip26").currentFrame(), 2);
}

}  // namespace

namespace {

TEST(Helpers, TrimTakesTheBlanksThatKoreanKeyboardsType) {
  EXPECT_EQ(game::trim("\xE3\x80\x80"
                       "쿠폰 123\xC2\xA0 |"),
            "쿠폰 123");
}

TEST_F(GameFixture, AFailedSignInOffersTheSignInButtonWhichTriesAgain) {
  signIn->failSignIn = true;
  app.reset();  // launch afresh with a sign-in that fails
  relaunchKeepingSignIn();
  steps(140);
  // Taken after the relaunch, because the clips of the earlier app went with it.
  auto& title = g().titleMC->clip();
  ASSERT_EQ(title.currentFrame(), 131);
  EXPECT_EQ(title.child("btn_continue").currentFrame(), 3);
  // Has to be cleared before the press, or the new attempt would fail like the first.
  signIn->failSignIn = false;
  const stage::Rect b = title.child("btn_continue").stageBounds();
  app->stage.pointerDown({b.x + b.w / 2, b.y + b.h / 2});
  EXPECT_EQ(title.child("btn_continue").currentFrame(), 1);
  EXPECT_EQ(audio->calls.back().name, "efs_5");
  // The press changes the button at once, but the sign-in is given a few steps before its result
  // is checked.
  steps(5);
  EXPECT_EQ(g().googlePlayIDString, "0123456789abcdef0123456789abcdef");
}

}  // namespace

namespace {

// Every caption that a clip shows on its current frame, joined.
std::string shownWords(const stage::Clip& c) {
  std::string out;
  // Looks at direct children only and joins their texts with nothing between them, so words inside
  // a nested clip are not found.
  for (const auto& child : c.children())
    if (child->visible() && child->textBox()) out += child->text();
  return out;
}

TEST_F(GameFixture, TheContinueButtonSaysWhetherItSignsInOrOut) {
  const struct {
    const char *lang, *signIn, *signOut;
  } rows[] = {{"ko", "로그인", "로그아웃"}, {"en", "Sign in", "Sign out"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.lang);
    relaunch(r.lang);
    steps(140);
    stage::Clip& button = g().titleMC->clip().child("btn_continue");
    // The enum's value is the button's frame number, so the cast picks the caption directly,
    // without a real sign-in.
    button.gotoAndStop(static_cast<int>(game::Continue::SignIn));
    EXPECT_EQ(shownWords(button), r.signIn);
    button.gotoAndStop(static_cast<int>(game::Continue::SignOut));
    EXPECT_EQ(shownWords(button), r.signOut);
  }
}

}  // namespace
