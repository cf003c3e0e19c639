// The coupon and the daily keyword: each coupon kind's bundle, the words of each refusal, and the dialogs
// from the typed code through the wait to the reward or back to the entry, whatever the server answers.
#include "hub/coupon_dialogs.h"

#include <gtest/gtest.h>

#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/dialog_fixture.h"

namespace {

using stage::Clip;

// Checks the coupon rules first as plain tables, from kind to bundle and from server message to
// word key, and then plays the dialogs that use them. The coupon and the daily keyword take the
// same path: a code is typed on the entry, one request goes out, and the reply picks the reward or
// the entry again. A Dialog record holds the names in which the two differ, so the same test body
// runs for both. Rewards are judged by the requests that follow the reply, counted from a size
// remembered before the code was sent.
TEST(CouponBundles, EachKindGivesItsBundle) {
  struct Case {
    int kind;
    std::int64_t brooch;
    // Goes with the brooches: it is empty in exactly those rows that give none.
    const char* reason;
    std::int64_t passion, luck, gold, shopPoint;
  };
  // Kinds 1, 5, 13 and 17 share one bundle. The last three rows are kinds without a bundle, 0 and
  // 18 next to known ones and -1 below zero; they give zeros throughout instead of failing.
  const Case cases[] = {
      {1, 100, "쿠폰 이벤트", 100, 100, 10000, 0},
      {5, 100, "쿠폰 이벤트", 100, 100, 10000, 0},
      {13, 100, "쿠폰 이벤트", 100, 100, 10000, 0},
      {17, 100, "쿠폰 이벤트", 100, 100, 10000, 0},
      {6, 100, "사전등록", 100, 100, 0, 0},
      {7, 0, "", 100, 100, 0, 0},
      {8, 0, "", 50, 0, 0, 0},
      {9, 0, "", 0, 0, 10000, 0},
      {10, 200, "사전등록", 400, 400, 10000, 0},
      {11, 0, "", 0, 0, 0, 100},
      {12, 0, "", 0, 50, 0, 0},
      {0, 0, "", 0, 0, 0, 0},
      {18, 0, "", 0, 0, 0, 0},
      {-1, 0, "", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const hub::CouponBundle b = hub::couponBundle(c.kind);
    EXPECT_EQ(b.brooch, c.brooch);
    EXPECT_EQ(b.reason, c.reason);
    EXPECT_EQ(b.passion, c.passion);
    EXPECT_EQ(b.luck, c.luck);
    EXPECT_EQ(b.gold, c.gold);
    EXPECT_EQ(b.shopPoint, c.shopPoint);
  }
}

TEST(CouponRefusals, EachMessageHasItsWords) {
  struct Case {
    // Chooses the function under test, since the coupon and the keyword each have their own table
    // of messages.
    bool coupon;
    const char* message;
    const char* key;
  };
  // Messages are matched whole and as spelled here: "ExistUsecoupon" is known, yet "Exist" alone
  // falls through to "coupon.error". The tables are separate too, so "UsedCounpon" means nothing
  // to the keyword. "NotInputParameter" gives an empty key, a refusal without words.
  const Case cases[] = {
      {true, "NotInputParameter", ""},
      {true, "UsedCounpon", "coupon.used"},
      {true, "NotFoundCoupon", "coupon.notfound"},
      {true, "UnableCoupon", "coupon.unable"},
      {true, "MaxUseDailycoupon", "coupon.trylater"},
      {true, "ExistUseDailycoupon", "coupon.used"},
      {true, "ExistUsecoupon", "coupon.received"},
      {true, "Exist", "coupon.error"},
      {true, "", "coupon.error"},
      {false, "NotInputParameter", ""},
      {false, "Exist", "keyword.exist"},
      {false, "NotOpen", "keyword.notopen"},
      {false, "NotSame", "keyword.notsame"},
      {false, "TryLater", "keyword.trylater"},
      {false, "UsedCounpon", "keyword.error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(c.coupon ? hub::couponRefusalKey(c.message) : hub::keywordRefusalKey(c.message), c.key);
  }
}

// Which dialog a case drives: its frames and children.
struct Dialog {
  // The three popup frames in the order they are passed: typing, waiting for the reply, reward.
  const char* entry;
  const char* wait;
  const char* done;
  const char* field;
  const char* error;
  const char* yes;
  const char* picture;
  const char* endpoint;
  const char* codeKey;  // the form field of the code
};
// Children of the entry end in 36 and those of the reward in 37; the keyword uses 38 and 39. The
// tests tell the two dialogs apart by the address of these constants, so a case must point at them
// and not at a copy.
constexpr Dialog coupon{"coupon",      "couponsaving", "couponreceivedone",   "txt_coupon36",
                        "txt_error36", "btn_yes36",    "mc_couponitemclip37", "func_No45",
                        "cp"};
constexpr Dialog keyword{"dailykeyword",      "dailykeywording", "dailykeywordreceivedone",
                         "txt_code38",        "txt_error38",     "btn_yes38",
                         "mc_codeitemclip39", "func_No47",       "kw"};

class CouponDialogs : public testing_support::DialogFixture {
 protected:
  // Does not check that the popup left the entry, because the blank code goes through here as well
  // and has to stay.
  void typedAndSent(const Dialog& d, const std::string& code) {
    showPopup(d.entry);
    ASSERT_EQ(popup(), d.entry);
    host().child(d.field).setText(code);
    tapHost(d.yes);
  }
};

TEST_F(CouponDialogs, ABlankCodeIsRefusedHereAndBlanksAroundACodeAreDropped) {
  for (const Dialog* d : {&coupon, &keyword}) {
    SCOPED_TRACE(d->entry);
    // The blank code must leave this count as it was; the good code then adds one request and the
    // repeat a second.
    const std::size_t sent = scripted.sent.size();
    typedAndSent(*d, "   ");
    EXPECT_EQ(popup(), d->entry);
    EXPECT_EQ(scripted.sent.size(), sent);
    EXPECT_EQ(host().child(d->error).text(), words(d == &coupon ? "coupon.empty" : "keyword.empty"));
    // Typed into the same open popup, which shows that the refusal left the entry usable.
    host().child(d->field).setText("  SPRING ");
    tapHost(d->yes);
    EXPECT_EQ(popup(), d->wait);
    ASSERT_EQ(scripted.sent.size(), sent + 1);
    EXPECT_EQ(endpoint(sent), d->endpoint);
    EXPECT_EQ(field(sent, "ud"), "42");
    EXPECT_EQ(field(sent, d->codeKey), "SPRING") << "blanks around a code are no part of it";
    // Only the coupon's request is checked for this field.
    if (d == &coupon) {
      EXPECT_EQ(field(sent, "lg"), "Coupon Use");
    }
    game::_onKeyDown(g(), game::Key::Back);
    EXPECT_EQ(popup(), d->wait) << "the wait has no way out but the reply";
    scripted.answer(0);  // no answer: the same code goes again
    steps(1);
    ASSERT_EQ(scripted.sent.size(), sent + 2);
    EXPECT_EQ(scripted.sent[sent + 1].form, scripted.sent[sent].form);
    // This refusal has no words of its own, but it still ends the wait, and from the entry the
    // back key closes the popup.
    reply(R"({"result":"error","message":"NotInputParameter"})");
    EXPECT_EQ(popup(), d->entry);
    game::_onKeyDown(g(), game::Key::Back);
    EXPECT_EQ(popup(), "");
  }
}

TEST_F(CouponDialogs, TheServersAnswerGrantsOrReturnsToTheEntry) {
  struct Case {
    const Dialog* d;
    const char* reply;
    const char* frame;
    const char* picture;  // the reward's frame label on "done"
    const char* errorKey;
    // Compared in order and in full, so a missing, extra or swapped request fails the case.
    std::vector<std::string> grants;  // the wallet's requests that follow
  };
  // Kind 1 pays brooches, passion, luck and gold, hence four requests; kind 11 pays only shop
  // points, hence one. The kind may come as a number or as a string, as "13" does. An unknown kind
  // such as 42 still reaches the reward, with picture "typ0" and nothing granted. Odd results, a
  // page instead of JSON and an empty object all return to the entry with the general error.
  const Case cases[] = {
      {&coupon,
       R"({"result":"ok","cType":1})",
       "couponreceivedone",
       "typ1",
       "",
       {"func_No10", "func_No12", "func_No14", "func_No16"}},
      {&coupon,
       R"({"result":"ok","cType":"13"})",
       "couponreceivedone",
       "typ13",
       "",
       {"func_No10", "func_No12", "func_No14", "func_No16"}},
      {&coupon, R"({"result":"ok","cType":11})", "couponreceivedone", "typ11", "", {"func_No18"}},
      {&coupon, R"({"result":"ok","cType":42})", "couponreceivedone", "typ0", "", {}},
      {&coupon, R"({"result":"error","message":"UsedCounpon"})", "coupon", "", "coupon.used", {}},
      {&coupon, R"({"result":"error","message":"MaxUseDailycoupon"})", "coupon", "", "coupon.trylater", {}},
      {&coupon, R"({"result":"error","message":"Whatever"})", "coupon", "", "coupon.error", {}},
      {&coupon, R"({"result":"later"})", "coupon", "", "coupon.error", {}},
      {&coupon, "<html>", "coupon", "", "coupon.error", {}},
      {&keyword, R"({"result":"ok"})", "dailykeywordreceivedone", "typ1", "", {"func_No10"}},
      {&keyword, R"({"result":"error","message":"Exist"})", "dailykeyword", "", "keyword.exist", {}},
      {&keyword, R"({"result":"error","message":"NotSame"})", "dailykeyword", "", "keyword.notsame", {}},
      {&keyword, R"({"result":"error","message":"TryLater"})", "dailykeyword", "", "keyword.trylater", {}},
      {&keyword, R"({})", "dailykeyword", "", "keyword.error", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const std::size_t sent = scripted.sent.size();
    typedAndSent(*c.d, "RIBBON");
    reply(c.reply);
    steps(1);
    EXPECT_EQ(popup(), c.frame);
    std::vector<std::string> after;
    for (std::size_t i = sent + 1; i < scripted.sent.size(); ++i) after.push_back(endpoint(i));
    EXPECT_EQ(after, c.grants);
    if (std::string(c.frame) == c.d->done) {
      EXPECT_EQ(host().child(c.d->picture).currentLabel(), c.picture);
      if (c.d == &keyword) {
        // The keyword has no kind in its reply; its reward is a fixed 50, sent in the first
        // request after the code.
        EXPECT_EQ(field(sent + 1, "bh"), "50");
      }
      // The reward's button carries the number of its own frame, not the entry's, so it cannot be
      // taken from the yes field.
      tapHost(std::string("btn_yes") + (c.d == &coupon ? "37" : "39"));
      EXPECT_EQ(popup(), "");
    } else {
      EXPECT_EQ(host().child(c.d->error).text(), words(c.errorKey));
      // Unlike a refused advert, a refused code is not kept for editing.
      EXPECT_EQ(host().child(c.d->field).text(), "") << "the entry is emptied";
      EXPECT_TRUE(host().child(c.d->yes).visible());
      game::messageMCClose(g());
    }
    // Answers each granted request, so that none is still open when the next case sends its code.
    // After a refusal or an unknown kind there are none, and the loop does not run.
    for (std::size_t i = sent + 1; i < scripted.sent.size(); ++i) ok();
    steps(30);
  }
}

}  // namespace
