// Coupons and the day's keyword come from the settings file alone, and each is given as often as it says.
#include <gtest/gtest.h>

#include <fstream>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

// Opens the backend with a settings text, then sends codes and keywords as a player and compares
// the message of each answer. An empty message stands for a coupon or keyword that was given. Uses
// are remembered from one call to the next, so the rows of a case table build on the rows before
// them and cannot be reordered freely. The day comes from now, which the loops set before each
// call.
class CouponsTest : public BackendTest {
 protected:
  void settings(const std::string& text) { openWithSettings(text); }
  Answer coupon(const Player& player, const std::string& code) {
    return save(player, "func_No45", {{"cp", code}, {"lg", "Coupon Use"}});
  }
  Answer keyword(const Player& player, const std::string& word) {
    return save(player, "func_No47", {{"kw", word}});
  }
};

TEST_F(CouponsTest, WithoutASettingsFileThereIsNoCouponAndNoKeyword) {
  const Player rose = newPlayer();
  for (const char* code : {"WELCOME", "COUPON", "1", "test"})
    EXPECT_EQ(coupon(rose, code).message(), "NotFoundCoupon") << code;
  EXPECT_EQ(keyword(rose, "ribbon").message(), "NotOpen");
  EXPECT_EQ(loaded(load(rose), "isDailyKeyword"), 0);
}

TEST_F(CouponsTest, ACouponIsGivenOnceAPlayerOrOnceADayAsTheFileSays) {
  // A coupon without "once" is given once per player for good, as WELCOME shows; "once": false
  // makes it once per player and day. A disabled coupon has its own answer, different from that of
  // an unknown code.
  settings(R"({"coupons": [{"code": "WELCOME", "kind": 13},
                           {"code": "Daily-Gold", "kind": 9, "once": false},
                           {"code": "SPRING", "kind": 1, "enabled": false}]})");
  const Player rose = newPlayer("Rose Boutique", "rose-id");
  const Player mint = newPlayer("Mint Corner", "mint-id");
  struct Case {
    const Player* player;
    std::string day, code, message;
    int cType;  // 0 when refused
  };
  // Codes match without regard to case or outer spaces, so "  welcome " counts as a second use of
  // WELCOME. Rose's refusal on 2024-05-09 shows that a new day does not renew it, while Mint's
  // first use that day is still good. A blank code or one with a line break inside is refused as
  // bad input before any lookup result is told.
  const Case cases[] = {
      {&rose, "2024-05-01", "WELCOME", "", 13},
      {&rose, "2024-05-01", "  welcome ", "ExistUsecoupon", 0},
      {&rose, "2024-05-09", "WELCOME", "ExistUsecoupon", 0},
      {&mint, "2024-05-09", "WELCOME", "", 13},
      {&rose, "2024-05-01", "daily-gold", "", 9},
      {&rose, "2024-05-01", "DAILY-GOLD", "ExistUseDailycoupon", 0},
      {&mint, "2024-05-01", "DAILY-GOLD", "", 9},
      {&rose, "2024-05-02", "Daily-Gold", "", 9},
      {&rose, "2024-05-02", "SPRING", "UnableCoupon", 0},
      {&rose, "2024-05-02", "WELCOME2", "NotFoundCoupon", 0},
      {&rose, "2024-05-02", "' OR 1=1 --", "NotFoundCoupon", 0},
      {&rose, "2024-05-02", "   ", "NotInputParameter", 0},
      {&rose, "2024-05-02", std::string("WEL") + '\n' + "COME", "NotInputParameter", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + " on " + c.day);
    now = c.day + " 12:00:00";
    const Answer answer = coupon(*c.player, c.code);
    EXPECT_EQ(answer.message(), c.message);
    // A reply without cType reads as 0, which is what the refused rows expect.
    EXPECT_EQ(answer.body.value("cType", 0), c.cType);
  }
}

// A broken coupon list is refused, and what the refusal says never shows a code.
TEST_F(CouponsTest, AFileWithABrokenCouponIsRefusedWithoutItsCode) {
  // Each list breaks one rule: kinds 0 and 18 are out of range, a code may not be blank, an
  // unknown key such as "uses" is refused, two codes may not differ by case alone, the JSON must
  // parse, and kind must be a number. The parse error matters too, since its message could quote
  // the text around the fault.
  for (const char* coupons :
       {R"([{"code": "SECRET42", "kind": 0}])", R"([{"code": "SECRET42", "kind": 18}])",
        R"([{"code": " ", "kind": 1}])", R"([{"code": "SECRET42", "kind": 1, "uses": 3}])",
        R"([{"code": "SECRET42", "kind": 1}, {"code": "secret42", "kind": 2}])",
        R"([{"code": "SECRET42", "kind": 1,]}])", R"([{"code": "SECRET42", "kind": "1"}])"}) {
    SCOPED_TRACE(coupons);
    try {
      settings(std::string(R"({"coupons": )") + coupons + "}");
      // Reached only when the settings were accepted without an exception; the loop still goes on
      // to the next list.
      ADD_FAILURE() << "the file was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).find("SECRET42"), std::string::npos) << e.what();
    }
  }
}

TEST_F(CouponsTest, TheDaysKeywordIsGivenOnceADay) {
  settings(R"({"keyword": {"open": true, "word": "리본 Ribbon"}})");
  const Player rose = newPlayer();
  EXPECT_EQ(loaded(load(rose), "isDailyKeyword"), 1);
  struct Case {
    std::string day, word, message;
  };
  // A wrong or empty word does not use up the day, so the third row still succeeds. Once the word
  // has been taken, even "wrong" gets Exist, because the day's use is checked before the word is
  // compared. The next day opens it again.
  const Case cases[] = {
      {"2024-05-01", "리본", "NotSame"},   {"2024-05-01", "", "NotInputParameter"},
      {"2024-05-01", " 리본 ribbon ", ""}, {"2024-05-01", "리본 Ribbon", "Exist"},
      {"2024-05-01", "wrong", "Exist"},    {"2024-05-02", "리본 RIBBON", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " on " + c.day);
    now = c.day + " 09:30:00";
    EXPECT_EQ(keyword(rose, c.word).message(), c.message);
  }
}

TEST_F(CouponsTest, AKeywordClosedOrWithoutAWordIsNotOffered) {
  for (const char* section : {R"({"open": false, "word": "ribbon"})", R"({"open": true, "word": ""})"}) {
    SCOPED_TRACE(section);
    settings(std::string(R"({"keyword": )") + section + "}");
    const Player rose =
        newPlayer("Rose " + std::to_string(settingsWrites), "id" + std::to_string(settingsWrites));
    EXPECT_EQ(loaded(load(rose), "isDailyKeyword"), 0);
    EXPECT_EQ(keyword(rose, "ribbon").message(), "NotOpen");
    // An empty word is refused as bad input even while no keyword is offered, so the input check
    // comes before the open check.
    EXPECT_EQ(keyword(rose, "").message(), "NotInputParameter");
  }
}

}  // namespace
