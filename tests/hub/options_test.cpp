// The options screen: the rename's price check, its request and answers, the sound settings, the
// language, the guide's drag and the sign-out that leaves the options only when it succeeds.
#include "hub/options.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/title.h"
#include "hub/name_change.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using stage::Clip;

// Taps at the middle of a clip, as a finger would.
void tap(stage::Stage& st, Clip& c) {
  // The bounds are taken in stage coordinates because the pointer works in them. Press and release
  // fall on the same point with no frame between, so the tap can't turn into a drag.
  const stage::Rect b = c.stageBounds();
  const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
  st.pointerDown(p);
  st.pointerUp(p);
}

// Opens the options as menu 10 with a named account and recorded requests, so a test decides what
// the server answers and when.
class OptionsTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    options = std::make_unique<hub::OptionsScreen>(g());
    g().menuMC[10] = options.get();
    g().qmGameIdInfoString = "Maison Rose";
    g().qmGameKeyInfo = "KEY123456789";
    g().mapStoreMenuNum = 1;
    g().tutorialDataInfoArray[12] = 1;  // the options' own tutorial is seen: its test opens it itself
    // The screen must be registered and the account's name set before this call, as opening goes
    // through the menu table and the screen shows what it finds then.
    game::menuProc(g(), 10);
    steps(2);
  }
  void TearDown() override {
    // The game's pointer is cleared before the base fixture tears the game down, and the screen
    // itself is destroyed last.
    g().menuMC[10] = nullptr;
    ScriptedGame::TearDown();
    options.reset();
  }
  Clip& screen() { return options->clip(); }
  Clip& at(const std::string& path) { return screen().at(path); }
  Clip& host() { return g().messageMC->clip(); }
  void tapAt(const std::string& path) {
    tap(app->stage, at(path));
    // One frame lets the press take effect, yet is too short for a button's squeeze to end; tests
    // that press the same button again must step further.
    steps(1);
  }
  void tapHost(const std::string& child) {
    tap(app->stage, host().child(child));
    steps(1);
  }
  // From the account tab to the wait of a rename for `name`.
  void renameAsked(const std::string& button, const std::string& name) {
    // The balance must cover the button's price, or a shortage dialog opens and the check below
    // fails. A failed ASSERT returns from this helper only, not from the calling test.
    tapAt("mc_menuclip1." + button);
    ASSERT_EQ(popup(), "namechange");
    host().child("txt_naem41").setText(name);
    tapHost("btn_yes41");
  }
  // The app starts again on this device: the screen made for the one before goes first.
  void relaunchDevice() {
    // The old game must not keep a pointer to the screen destroyed here. TearDown copes with the
    // screen being gone, since resetting an empty pointer does nothing.
    g().menuMC[10] = nullptr;
    g().link = nullptr;
    options.reset();
    relaunchKeepingSignIn();
  }
  // Looks the key up in the language the game has at the moment of the call, so expected words
  // follow a change of language.
  std::string words(const std::string& key) { return app->stage.words().get(key, g().gameLanguage); }

  std::unique_ptr<hub::OptionsScreen> options;
};

TEST_F(OptionsTest, TheRenameOpensOnlyWhenTheBalanceCoversItsPrice) {
  struct Case {
    const char* button;
    std::int64_t gold, brooches;
    const char* dialog;
    int priceTyp;
  };
  // Each price is tried at its edge: 29999 gold is refused and 30000 accepted, 29 brooches refused
  // and 30 accepted. The other balance is ample when a case is refused and empty when it is
  // accepted, which shows that each button looks only at its own currency.
  const Case cases[] = {
      {"btn_goldnamechange", 29999, 500, "goldshortage", 0},
      {"btn_goldnamechange", 30000, 0, "namechange", hub::renameByGold},
      {"btn_broochnamechange", 1000000, 29, "broochshortage", 0},
      {"btn_broochnamechange", 0, 30, "namechange", hub::renameByBrooch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.dialog);
    g().qmGoldNum = c.gold;
    g().qmBroochNum = c.brooches;
    // Cleared each time, so that a price kind left by the case before can't pass for this one's.
    g().boutiqueNameChangePriceTyp = 0;
    tapAt(std::string("mc_menuclip1.") + c.button);
    EXPECT_EQ(popup(), c.dialog);
    EXPECT_EQ(g().boutiqueNameChangePriceTyp, c.priceTyp);
    game::messageMCClose(g());
  }
  EXPECT_TRUE(scripted.sent.empty());  // nothing is charged or sent before a name is given
}

TEST_F(OptionsTest, AnEmptyNameIsRefusedInTheDialogAndABlankOneIsSentAsItIs) {
  g().qmBroochNum = 30;
  renameAsked("btn_broochnamechange", "");
  EXPECT_EQ(popup(), "namechange");
  EXPECT_EQ(host().child("txt_error41").text(), words("options.rename.empty"));
  EXPECT_TRUE(scripted.sent.empty());

  // The refused dialog is still open and takes a second try. Only a name of no characters is
  // stopped here; a single space counts as a name and goes to the server.
  host().child("txt_naem41").setText(" ");
  tapHost("btn_yes41");
  EXPECT_EQ(popup(), "namechanging");
  ASSERT_EQ(endpoints(), std::vector<std::string>{"func_No50"});
  EXPECT_EQ(field(0, "ud"), "42");
  EXPECT_EQ(field(0, "ky"), "KEY123456789");
  EXPECT_EQ(field(0, "nm"), " ");
  // The new name is kept aside while the request is out. The boutique takes it over only on
  // acceptance, as the next test shows.
  EXPECT_EQ(g().boutiqueNameChangeNewName, " ");
}

TEST_F(OptionsTest, TheServersAnswerChargesAndNamesOrSaysWhyNot) {
  struct Case {
    const char* button;
    const char* reply;
    const char* frame;
    const char* errorKey;       // the refusal's words, "" when accepted
    const char* charge;         // the spend that follows, "" for none
    const char* chargedAmount;  // its signed amount
  };
  // An accepted rename is followed by a spend in the currency of the button pressed. "Exist" has
  // words of its own, while the other refusals, even one the game has no name for, ask the player
  // to try again.
  const Case cases[] = {
      {"btn_goldnamechange", R"({"result":"ok"})", "namechangedone", "", "func_No17", "-30000"},
      {"btn_broochnamechange", R"({"result":"ok"})", "namechangedone", "", "func_No11", "-30"},
      {"btn_goldnamechange", R"({"result":"error","message":"Exist"})", "namechange", "options.rename.taken",
       "", ""},
      {"btn_broochnamechange", R"({"result":"error","message":"NotMatch"})", "namechange",
       "options.rename.again", "", ""},
      {"btn_goldnamechange", R"({"result":"error","message":"Surprise"})", "namechange",
       "options.rename.again", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // An accepted rename changes the name, a balance and the offer of the gold button, so all of
    // them are put back before each case; opening the screen again then shows them.
    g().qmGoldNum = 30000;
    g().qmBroochNum = 30;
    g().isShopNameChangeNum = 0;
    g().qmGameIdInfoString = "Maison Rose";
    options->open(g());
    const std::size_t sent = scripted.sent.size();
    renameAsked(c.button, "Atelier Lune");
    reply(c.reply);
    steps(1);
    EXPECT_EQ(popup(), c.frame);
    const bool accepted = std::string(c.errorKey).empty();
    if (accepted) {
      // Two requests and no more: the rename itself, then its charge. The charge is sent only
      // after the rename was accepted, so a refused name costs nothing.
      ASSERT_EQ(scripted.sent.size(), sent + 2);
      EXPECT_EQ(endpoint(sent), "func_No50");
      EXPECT_EQ(endpoint(sent + 1), c.charge);
      // Gold travels in "gd" and brooches in "bh", both as a signed change, so a spend is
      // negative.
      EXPECT_EQ(field(sent + 1, endpoint(sent + 1) == "func_No17" ? "gd" : "bh"), c.chargedAmount);
      EXPECT_EQ(g().qmGameIdInfoString, "Atelier Lune");
      EXPECT_EQ(host().child("txt_naem42").text(), "Atelier Lune");
      EXPECT_EQ(at("mc_menuclip1.txt_name").text(), "Atelier Lune");
      // The balance falls before the server has answered the spend. From 30000 gold and 30
      // brooches, a gold rename leaves 0 + 30 = 30 and a brooch rename 30000 + 0 = 30000.
      EXPECT_EQ(g().qmGoldNum + g().qmBroochNum, std::string(c.charge) == "func_No17" ? 30 : 30000);
      tapHost("btn_yes42");
      EXPECT_EQ(popup(), "");
      ok();  // the spend's answer
    } else {
      EXPECT_EQ(scripted.sent.size(), sent + 1);  // nothing charged
      EXPECT_EQ(g().qmGoldNum, 30000);
      EXPECT_EQ(g().qmBroochNum, 30);
      EXPECT_EQ(g().qmGameIdInfoString, "Maison Rose");
      EXPECT_EQ(host().child("txt_error41").text(), words(c.errorKey));
      // The button is back after the wait, so the player can send a corrected name from the same
      // dialog.
      EXPECT_TRUE(host().child("btn_yes41").visible());
      EXPECT_EQ(host().child("txt_naem41").text(), "Atelier Lune");  // to mend, not to type again
      game::messageMCClose(g());
    }
    // The gold rename is offered until the first rename, and stays away when the screen opens again.
    EXPECT_EQ(at("mc_menuclip1.btn_goldnamechange").visible(), !accepted);
    // The label goes together with its button. A rename paid in brooches ends the gold offer too,
    // as the second case shows.
    EXPECT_EQ(at("mc_menuclip1.mc_goldnametextclip").visible(), !accepted);
    options->open(g());
    EXPECT_EQ(at("mc_menuclip1.btn_goldnamechange").visible(), !accepted);
  }
}

TEST_F(OptionsTest, TheRenamesMessagesReadAsThePlayerIsToldThem) {
  struct Case {
    const char* language;
    const char* reply;  // "" for the empty name, refused before anything is sent
    const char* shown;
  };
  // The texts are written out instead of looked up by key, so a changed or swapped entry in the
  // word table is noticed here.
  const Case cases[] = {
      {"ko", "", "변경할 이름을 입력해 주세요!"},
      {"en", "", "Please enter the name you want to change to!"},
      {"ko", R"({"result":"error","message":"NotFound"})", "다시 진행해 주세요!"},
      {"en", R"({"result":"error","message":"NotInputParamter"})", "Please proceed again!"},
      {"ko", R"({"result":"error","message":"Exist"})",
       "동일한 상점이름이 있습니다! 다른 이름을 만들어 주세요!"},
      {"en", R"({"result":"error","message":"Exist"})",
       "The same store name already exists! Please create a different name!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.reply);
    g().gameLanguage = c.language;
    g().qmBroochNum = 30;
    // The empty name never leaves the dialog, so there is no request to answer in those cases.
    const bool typed = *c.reply != '\0';
    renameAsked("btn_broochnamechange", typed ? "Atelier Lune" : "");
    if (typed) {
      reply(c.reply);
      steps(1);
    }
    EXPECT_EQ(popup(), "namechange");
    EXPECT_EQ(host().child("txt_error41").text(), c.shown);
    game::messageMCClose(g());
    steps(1);
  }
}

TEST_F(OptionsTest, VolumeStepsKeepToTheTenStepsAndTheirClickIsHeardAtTheNewVolume) {
  tapAt("mc_menu2");
  EXPECT_FALSE(at("mc_menuclip2.mc_volumeplus").visible());  // music at 1.0
  tapAt("mc_menuclip2.mc_volumeminus");
  // The stored setting and the volume in use move together in one press.
  EXPECT_DOUBLE_EQ(g().qmGameSoundVolumeNum, 0.9);
  EXPECT_DOUBLE_EQ(g().soundTrans, 0.9);
  EXPECT_TRUE(at("mc_menuclip2.mc_volumeplus").visible());
  const std::size_t clicks = audio->calls.size();
  tapAt("mc_menuclip2.mc_volumeminus");  // still squeezing: nothing changes, but it clicks
  EXPECT_DOUBLE_EQ(g().qmGameSoundVolumeNum, 0.9);
  EXPECT_EQ(audio->calls.size(), clicks + 1);

  // From 1.0 down to 0.1 takes nine presses, so twelve rounds are enough to run into the lower
  // end. The eight frames let the squeeze finish, without which the next press would change
  // nothing, and the button is hidden once 0.1 is reached.
  for (int i = 0; i < 12; ++i) {  // down to the lowest step, never to silence
    steps(8);
    if (at("mc_menuclip2.mc_effectvolumeminus").visible()) tapAt("mc_menuclip2.mc_effectvolumeminus");
  }
  EXPECT_DOUBLE_EQ(g().qmGameEffectSoundVolumeNum, 0.1);
  EXPECT_FALSE(at("mc_menuclip2.mc_effectvolumeminus").visible());
  steps(8);
  tapAt("mc_menuclip2.mc_effectvolumeplus");
  EXPECT_DOUBLE_EQ(g().qmGameEffectSoundVolumeNum, 0.2);
  EXPECT_EQ(audio->calls.back().name, "efs_17");
  // The new volume has to be in place before the click is played: going from 0.1 to 0.2, the click
  // already sounds at 0.2.
  EXPECT_DOUBLE_EQ(audio->calls.back().volume, 0.2);
  // 0.2 is the second of the ten steps, shown by the second frame.
  EXPECT_EQ(at("mc_menuclip2.mc_effectsoundvolumeclip").currentFrame(), 2);

  // A new visit shows what the device keeps.
  relaunchDevice();
  EXPECT_DOUBLE_EQ(g().qmGameEffectSoundVolumeNum, 0.2);
  EXPECT_DOUBLE_EQ(g().qmGameSoundVolumeNum, 0.9);
}

TEST_F(OptionsTest, SwitchesLanguageAndLinksActAtOnce) {
  // Only the English community address is given, so the same button is unavailable in one language
  // and works in the other.
  g().links.communityEn = "https://community.example/en";
  tapAt("mc_menu2");
  tapAt("mc_menuclip2.mc_bgsoundclip");
  EXPECT_EQ(g().qmGameBgSoundNum, 0);
  EXPECT_EQ(at("mc_menuclip2.mc_bgsoundclip").currentLabel(), "sound0");
  tapAt("mc_menuclip2.mc_soundclip");
  EXPECT_EQ(g().qmGameSoundNum, 0);
  tapAt("mc_menu1");
  tapAt("mc_menu2");  // the tab shows what is stored
  EXPECT_EQ(at("mc_menuclip2.mc_bgsoundclip").currentLabel(), "sound0");
  EXPECT_EQ(at("mc_menuclip2.mc_soundclip").currentLabel(), "sound0");

  ASSERT_EQ(g().gameLanguage, "ko");
  // A link the build left empty shows its button as unavailable: faded, and a press moves nothing.
  EXPECT_LT(at("mc_menuclip2.btn_community").alpha(), 1.0) << "no Korean community page is set";
  tapAt("mc_menuclip2.btn_languageselect");
  // A change of language chooses the links anew: the community button lights up, while the video
  // guide stays faded because it has no address in English either.
  EXPECT_EQ(at("mc_menuclip2.btn_community").alpha(), 1.0);
  EXPECT_LT(at("mc_menuclip2.btn_videoguide").alpha(), 1.0);
  EXPECT_EQ(g().gameLanguage, "en");
  EXPECT_EQ(at("mc_menuclip2.btn_languageselect.mc_languageselectclip").currentFrame(), 2);
  // Texts on the tabs out of sight have to turn as well, or they would still be in the old
  // language when their tab is opened.
  for (const char* text : {"mc_menu1.mc_textclip", "mc_menuclip2.mc_textclip8",
                           "mc_menuclip1.mc_goldnametextclip", "mc_menuclip3.mc_textpanel.mc_textclip"})
    EXPECT_EQ(at(text).currentFrame(), 2) << text;
  tapAt("mc_menuclip2.btn_community");
  EXPECT_EQ(device->opened, std::vector<std::string>{"https://community.example/en"});
  tapAt("mc_menuclip2.btn_videoguide");  // no address set for it: nothing opens
  EXPECT_EQ(device->opened.size(), 1u);
  EXPECT_EQ(at("mc_menuclip2.btn_videoguide").scaleX(), 1.0) << "an unavailable button gives no squeeze";

  // The language and both sound switches must come back after a restart, so each change has to be
  // stored on the device and not just kept in the running game.
  relaunchDevice();
  EXPECT_EQ(g().gameLanguage, "en");
  EXPECT_EQ(g().qmGameBgSoundNum, 0);
  EXPECT_EQ(g().qmGameSoundNum, 0);
}

TEST_F(OptionsTest, TheGuideIsDraggedUpAndDownWithinItsPageOnlyOnItsTab) {
  Clip& page = at("mc_menuclip3.mc_textpanel");
  tapAt("mc_menu3");
  const stage::Rect b = page.stageBounds();
  const stage::Point grab{b.x + 300, 300};
  app->stage.pointerDown(grab);
  // The finger goes far past the end and 80 px sideways. The page stops at its lowest y of -374,
  // and its x stays at 52, as only the vertical movement counts.
  app->stage.pointerMove({grab.x + 80, grab.y - 2000});
  EXPECT_EQ(page.x(), 52);
  EXPECT_EQ(page.y(), -374);
  app->stage.pointerMove({grab.x, grab.y + 2000});
  EXPECT_EQ(page.y(), 137);
  // The page follows the distance from where the finger went down, not from the last move: 137 -
  // 100 = 37. Adding up single moves would have given a different place after the two overshoots.
  app->stage.pointerMove({grab.x, grab.y - 100});
  app->stage.pointerUp({grab.x, 470});  // let go below the window: the drag ends all the same
  EXPECT_EQ(page.y(), 37);
  app->stage.pointerMove({grab.x, 200});
  EXPECT_EQ(page.y(), 37);

  // The guide is made the tab on show again before leaving, so it is the leaving that must stop
  // the drag and not a change of tab.
  tapAt("mc_menu1");
  tapAt("mc_menu3");
  options->leave(g());  // as the map button and the back key leave
  app->stage.pointerDown(grab);
  app->stage.pointerMove({grab.x, grab.y - 100});
  // The page is still where the first drag left it, since changing tabs does not send it back to
  // the top.
  EXPECT_EQ(page.y(), 37);
  app->stage.pointerUp({grab.x, grab.y - 100});
}

TEST_F(OptionsTest, TheOptionsTutorialOpensWhileItIsUnseenAndNoOtherRuns) {
  std::vector<int> opened;
  // The hook only notes the number and does not mark a tutorial as running, so the test sets that
  // state itself before the second opening.
  g().tutoMCOpen = [&opened](game::mainclip&, int step) { opened.push_back(step); };
  g().tutorialDataInfoArray[12] = 0;
  options->open(g());
  g().isTutorialModeNum = 1;
  options->open(g());
  g().isTutorialModeNum = 0;
  g().tutorialDataInfoArray[12] = 1;
  options->open(g());
  // Of the three openings only the first meets both conditions. Tutorial 13 has its mark at index
  // 12, one below its number.
  EXPECT_EQ(opened, std::vector<int>{13});
}

TEST_F(OptionsTest, TheBackKeyLeavesForTheMapAndTheDialogsCloseOnIt) {
  tapAt("mc_menuclip1.btn_googlelogout");
  ASSERT_EQ(popup(), "googlelogout");
  // The key serves the topmost thing first: with a dialog open it closes just that, and only the
  // next press leaves the screen.
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(popup(), "");
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().gameMenuNum, 1);
  EXPECT_EQ(screen().parent(), nullptr);
}

TEST_F(OptionsTest, ASignOutThatDoesNotHappenLeavesTheOptionsWhereTheyWere) {
  // The sign-out must fail for this test to mean anything, and with nobody signed in there is
  // nothing to sign out of.
  ASSERT_FALSE(signIn->isSignedIn());
  tapAt("mc_menuclip1.btn_googlelogout");
  ASSERT_EQ(popup(), "googlelogout");
  tapHost("btn_yes46");
  steps(5);
  EXPECT_EQ(popup(), "");
  // The dialog is gone, but the screen is still attached and still the current menu: it may leave
  // only once the sign-out has succeeded.
  EXPECT_EQ(screen().parent(), g().mc_menuloadclip);
  EXPECT_EQ(g().gameMenuNum, 10);
}

// Against the built-in server: a signed-in player signs out and meets the title.
class OptionsSignOutTest : public testing_support::GameFixture {};

TEST_F(OptionsSignOutTest, ASignOutThatSucceedsTakesTheGameFromTheOptionsToTheTitle) {
  g().tutoMCOpen = nullptr;  // the new account's first-day walkthrough is not under test here
  // The account is made under the id of this device's sign-in, so the game finds it while the
  // title runs.
  const auto made = server->handle({"New_Make_id", {{"un", "Mint"}, {"mk", signIn->id()}}, ""});
  // Today's bonus is taken, so that Start leads straight to the map.
  const std::string cookie = made.setCookie.substr(0, made.setCookie.find(';'));
  // The answer holds the uid as a number, while request fields are text, hence the conversion. The
  // cookie above keeps only its first part, without the attributes after the semicolon.
  const auto uid = std::to_string(nlohmann::json::parse(made.body).at("uid").get<std::int64_t>());
  server->handle({"func_No38", {{"ud", uid}}, cookie});
  // Gives the title time to come to rest and the sign-in and record load time to finish; Start
  // can't lead to the map before that.
  steps(200);
  ASSERT_TRUE(signIn->isSignedIn());
  hub::OptionsScreen options(g());
  g().menuMC[10] = &options;
  tap(app->stage, g().titleMC->clip().child("btn_continue"));
  ASSERT_EQ(g().gameMenuNum, 1);
  game::menuProc(g(), 10);
  steps(2);
  tap(app->stage, options.clip().at("mc_menuclip1.btn_googlelogout"));
  // The dialog gets time to come to rest, so that the tap lands on its button.
  steps(30);
  tap(app->stage, g().messageMC->clip().child("btn_yes46"));
  steps(5);
  EXPECT_EQ(g().isMessageNum, 0);
  // The success takes down the dialog and the options, and menu 0 means that no screen is open;
  // the title then rests on the same frame as after its opening run.
  EXPECT_EQ(options.clip().parent(), nullptr);
  EXPECT_EQ(g().gameMenuNum, 0);
  EXPECT_EQ(g().titleMC->clip().parent(), g().mc_menuloadclip);
  EXPECT_EQ(g().titleMC->clip().currentFrame(), 131);
  // The screen is a local of this test, so the game must let go of it before it is destroyed.
  g().menuMC[10] = nullptr;
}

}  // namespace
