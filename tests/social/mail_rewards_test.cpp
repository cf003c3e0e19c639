// A mail's reward line in either language and its grant by type and sub type.
#include <gtest/gtest.h>

#include <string>

#include "game/mainclip.h"
#include "social/mail_calls.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using social::Mail;

// Checks three mail functions against tables of literal cases: the reward line, the grant and the
// shown title. The two text functions return strings, compared once for "ko" and once for "en",
// while the grant is judged by the counters it leaves on g(). A Mail is filled by position and
// holds its type, sub type and amount as text, so rows can carry unknown types and amounts that
// are not numbers. Each check streams its row's values, so a failure names the case.
class MailRewardsTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    // The grant test reads slots 0 and 2, so the vector needs its entries before anything indexes
    // it.
    g().shopItemHoldInfoArray = std::vector<int>(8, 0);
  }
  std::string text(const std::string& lang, const std::string& typ, const std::string& sub,
                   const std::string& amount) {
    return social::mailRewardText(g().stage.words(), lang, {"1", typ, sub, amount, ""});
  }
};

struct TextCase {
  const char *typ, *sub, *amount, *ko, *en;
};

TEST_F(MailRewardsTest, TheRewardLineJoinsTheAmountAndTheWordByTheTable) {
  // An empty pair means no line in either language, as for "1"/"1"/"lots", whose amount is not a
  // number. Type "100" prints fixed amounts: the 7 in its row appears nowhere in the text.
  const TextCase cases[] = {
      {"1", "1", "100", "브로치 100개 획득!", "Obtain 100 Brooch!"},
      {"1", "5", "7", "샵포인트 7개 획득!", "Obtain 7 Shop Points!"},
      {"2", "2", "3", "비타8 아이템 3개 획득!", "Obtain 3 Raru8!"},
      {"2", "8", "1", "선물 상자 1개 획득!", "Obtain 1 Gift Box!"},
      {"3", "1", "50", "경험치 50획득!", "Obtain 50 Experience!"},  // no "개" for experience
      {"3", "2", "50", "", ""},                                     // experience only names sub type 1
      {"100", "3", "7", "골드300, 열정10, 행운10, 샵포인트 10 획득!",
       "Obtain Gold300, Passion10, Luck10, Shop Points10!"},
      {"1", "6", "10", "", ""},
      {"2", "9", "10", "", ""},
      {"4", "1", "10", "", ""},
      {"x", "1", "10", "", ""},
      {"1", "1", "lots", "", ""},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(text("ko", c.typ, c.sub, c.amount), c.ko) << c.typ << "/" << c.sub << "/" << c.amount;
    EXPECT_EQ(text("en", c.typ, c.sub, c.amount), c.en) << c.typ << "/" << c.sub << "/" << c.amount;
  }
}

struct GrantCase {
  const char *typ, *sub, *amount;
  std::int64_t gold, passion, luck, shopPoints, exp;
  int carrots, potions;
};

TEST_F(MailRewardsTest, AMailGrantsByItsTypeAndNothingForOneOutsideTheTable) {
  // Each row states all seven counters, so a reward that lands in the wrong one fails too. The
  // grant is wider than the text: "3"/"2"/"50" has no reward line above, yet gives 50 experience
  // here.
  const GrantCase cases[] = {
      // typ   sub   amount  gold passion luck points exp carrots potions
      {"1", "4", "250", 250, 0, 0, 0, 0, 0, 0},
      {"1", "2", "12", 0, 12, 0, 0, 0, 0, 0},
      {"1", "3", "5", 0, 0, 5, 0, 0, 0, 0},
      {"1", "5", "9", 0, 0, 0, 9, 0, 0, 0},
      {"1", "6", "9", 0, 0, 0, 0, 0, 0, 0},
      {"2", "1", "4", 0, 0, 0, 0, 0, 4, 0},
      {"2", "3", "2", 0, 0, 0, 0, 0, 0, 2},
      {"2", "9", "2", 0, 0, 0, 0, 0, 0, 0},
      {"3", "2", "50", 0, 0, 0, 0, 50, 0, 0},  // any sub type is experience
      {"4", "1", "50", 0, 0, 0, 0, 0, 0, 0},
      {"100", "3", "7", 300, 10, 10, 10, 0, 0, 0},
      {"100", "1", "none", 300, 10, 10, 10, 0, 0, 0},  // the package does not read its amount
      {"1", "4", "none", 0, 0, 0, 0, 0, 0, 0},
      {"1", "4", "-500", 0, 0, 0, 0, 0, 0, 0},  // a mail never takes
      {"7", "1", "10", 0, 0, 0, 0, 0, 0, 0},
  };
  for (const GrantCase& c : cases) {
    // Grants add up, so the counters and slots start from zero for each row; otherwise the 250
    // gold of the first row would fail the second, which expects 0.
    g().qmGoldNum = 0;
    g().qmPassionNum = 0;
    g().qmLuckNum = 0;
    g().qmShopPointNum = 0;
    g().qmGameExpNum = 0;
    g().shopItemHoldInfoArray = std::vector<int>(8, 0);
    social::mailRewardGrant(g(), {"1", c.typ, c.sub, c.amount, ""}, "우편함");
    const std::string at = std::string(c.typ) + "/" + c.sub + "/" + c.amount;
    EXPECT_EQ(g().qmGoldNum, c.gold) << at;
    EXPECT_EQ(g().qmPassionNum, c.passion) << at;
    EXPECT_EQ(g().qmLuckNum, c.luck) << at;
    EXPECT_EQ(g().qmShopPointNum, c.shopPoints) << at;
    EXPECT_EQ(g().qmGameExpNum, c.exp) << at;
    // Item sub type 1 lands in slot 0 and sub type 3 in slot 2, the sub type less one.
    EXPECT_EQ(g().shopItemHoldInfoArray[0], c.carrots) << at;
    EXPECT_EQ(g().shopItemHoldInfoArray[2], c.potions) << at;
  }
}

// The delivery gifts carry the server's Korean title; an English reader sees it in English, and a title some
// player wrote stays as it is in both languages.
TEST_F(MailRewardsTest, TheGameOwnTitlesAreShownInTheReadersLanguage) {
  // The whole title has to match: without its final "~" the express delivery title stays Korean
  // for an English reader.
  const struct {
    const char *title, *ko, *en;
  } cases[] = {
      {"해외배송 완료 보상이에요~", "해외배송 완료 보상이에요~", "A reward for an overseas delivery~"},
      {"번개배송 완료 보상이에요~", "번개배송 완료 보상이에요~", "A reward for an express delivery~"},
      {"번개배송 완료 보상이에요", "번개배송 완료 보상이에요", "번개배송 완료 보상이에요"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const Mail mail{"1", "100", "1", "1", c.title};
    EXPECT_EQ(social::mailTitleText(g().stage.words(), "ko", mail), c.ko) << c.title;
    EXPECT_EQ(social::mailTitleText(g().stage.words(), "en", mail), c.en) << c.title;
  }
}

}  // namespace
