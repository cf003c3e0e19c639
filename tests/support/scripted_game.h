// A launched game whose server link runs on a scripted transport: tests send a call, look at its form and
// give the reply.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "record/request_ids.h"
#include "server/link.h"
#include "support/game_fixture.h"
#include "support/scripted_http.h"

namespace testing_support {

class ScriptedGame : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The script is the only server: the title's way in must not start by itself and answer meanwhile.
    signIn->failSignIn = true;
    link = std::make_unique<server::Link>(g(), scripted, "https://example.test/app/");
    g().link = link.get();
    g().myUid = 42;
  }
  void TearDown() override {
    EXPECT_TRUE(errors.empty()) << errors.front();
    g().link = nullptr;
    GameFixture::TearDown();
  }
  // The endpoint of request i, and one of its form fields ("?" when it has none of that name).
  std::string endpoint(std::size_t i) const {
    const std::string& url = scripted.sent.at(i).url;
    return url.substr(url.rfind('/') + 1);
  }
  std::string field(std::size_t i, const std::string& name) const { return scripted.field(i, name); }
  std::vector<std::string> endpoints() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scripted.sent.size(); ++i) out.push_back(endpoint(i));
    return out;
  }
  // The fields of request i that hold something besides `ud` and the request id the link adds (its own
  // tests look at that one), as "key=value".
  std::vector<std::string> filled(std::size_t i) const {
    std::vector<std::string> out;
    for (const auto& [k, v] : scripted.sent.at(i).form)
      if (k != "ud" && k != record::requestIdField && !v.empty()) out.push_back(k + "=" + v);
    return out;
  }
  std::vector<std::string> lastFilled() const { return filled(scripted.sent.size() - 1); }
  // Answers the oldest open request with this reply.
  void reply(const std::string& body) { scripted.answer(200, body); }
  void ok() { reply(R"({"result":"ok"})"); }
  void error() { reply(R"({"result":"error","message":"NotInputParamter"})"); }
  std::string lastUrl() const { return scripted.sent.back().url; }
  std::string lastField(const std::string& name) const {
    return scripted.field(scripted.sent.size() - 1, name);
  }
  // The dialog or wait frame the pop-up host stands on, once it has settled; "" when it is closed.
  std::string popup() {
    steps(30);
    return g().isMessageNum ? g().messageMC->frameName() : "";
  }
  // Pages through the story window that stands open and presses its accept button, as a player takes what a
  // story gives; the story told, or 0 when none stands open.
  int hearStory() {
    steps(30);
    if (g().isStoryModeNum != 1 || !g().storyMC) return 0;
    const int told = g().storyEventTyp;
    stage::Clip& story = g().storyMC->clip();
    while (story.child("btn_next").visible()) {
      tapMiddle(story.child("btn_next"));
      steps(2);
    }
    tapMiddle(story.child("btn_conduct"));
    steps(30);
    return told;
  }
  // A shop row picked, as its confirm leaves it for the purchase.
  void pickShopRow(int tab, int no, int priceTyp, std::int64_t price, std::int64_t amount) {
    g().shopItemTyp = tab;
    g().shopItemNo = no;
    g().shopItemPriceTyp = priceTyp;
    g().shopItemPrice = price;
    g().shopItemNum = amount;
  }
  // Opens `dialog` and, when `frame` is given, moves it on to that frame, as a purchase's confirm does.
  void showPopup(const std::string& dialog, const std::string& frame = "") {
    game::messageMCOpen(g(), dialog);
    steps(30);
    if (!frame.empty()) g().messageMC->moveTo(frame);
  }

  ScriptedHttp scripted;
  std::unique_ptr<server::Link> link;
};

}  // namespace testing_support
