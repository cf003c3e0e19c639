// The mailbox: a player takes out only their own mails, and a delete sent again is answered as the first.
#include "backend/mailbox.h"

#include <gtest/gtest.h>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

class MailboxTest : public BackendTest {
 protected:
  // A mail put into the player's box from the server's side; its serial.
  std::int64_t post(const Player& to, int typ, int subtyp, int reward, const std::string& title) {
    backend::Database db(databaseFile(), statementLog());
    return backend::postMail(db, {to.uid, typ, subtyp, reward, title}, now);
  }
  Answer remove(const Player& player, const std::string& serial) {
    return save(player, "func_No41", {{"mn", serial}});
  }
  std::vector<std::int64_t> serials(const Player& player) {
    std::vector<std::int64_t> found;
    const Answer list = save(player, "func_No39", {});
    for (const Json& mail : list.body.at("mail")) found.push_back(mail.at("sn"));
    return found;
  }
};

// A full mailbox lists its oldest 500, however many arrive; taking one out brings the next into the list.
TEST_F(MailboxTest, AFullMailboxListsItsOldestFiveHundred) {
  const Player rose = newPlayer("Rose Boutique", "rose-id");
  std::vector<std::int64_t> posted;
  {
    backend::Database db(databaseFile());
    for (int i = 0; i < 520; ++i)
      posted.push_back(backend::postMail(db, {rose.uid, 1, 4, 1, std::string(128, 'x')}, now));
  }
  const Answer list = save(rose, "func_No39", {});
  EXPECT_LT(list.body.dump().size(), 256u * 1024u);
  std::vector<std::int64_t> found = serials(rose);
  ASSERT_EQ(found.size(), 500u);
  EXPECT_EQ(found.front(), posted[0]);
  EXPECT_EQ(found.back(), posted[499]);
  ASSERT_EQ(remove(rose, std::to_string(posted[0])).result(), "ok");
  found = serials(rose);
  ASSERT_EQ(found.size(), 500u);
  EXPECT_EQ(found.back(), posted[500]);
}

TEST_F(MailboxTest, APlayerTakesOutOnlyTheirOwnMail) {
  const Player rose = newPlayer("Rose Boutique", "rose-id");
  const Player mint = newPlayer("Mint Corner", "mint-id");
  const std::int64_t gold = post(rose, 1, 4, 500, "선물이에요");
  const std::int64_t carrot = post(rose, 2, 1, 3, "Carrots");
  const std::int64_t minty = post(mint, 3, 1, 50, "Experience");

  struct Case {
    const Player* player;
    std::string serial, message;
  };
  const Case cases[] = {
      {&mint, std::to_string(gold), "NotFound"},  // another player's mail stays where it is
      {&rose, std::to_string(gold), ""},
      {&rose, std::to_string(gold), ""},          // sent again after its answer was lost
      {&mint, std::to_string(gold), "NotFound"},  // taken, and still not Mint's
      {&rose, "999", "NotFound"},
      {&rose, "", "NotInputParameter"},
      {&rose, "1; DROP TABLE mail", "NotInputParameter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    EXPECT_EQ(remove(*c.player, c.serial).message(), c.message);
  }
  EXPECT_EQ(serials(rose), std::vector<std::int64_t>{carrot});
  EXPECT_EQ(serials(mint), std::vector<std::int64_t>{minty});
}

TEST_F(MailboxTest, TheListCarriesEachMailAsPosted) {
  const Player rose = newPlayer();
  const std::int64_t sn = post(rose, 100, 1, 1, "해외배송 완료 보상이에요~");
  const Json mail = save(rose, "func_No39", {}).body.at("mail");
  EXPECT_EQ(mail, (Json::array({{{"sn", sn},
                                 {"typ", 100},
                                 {"subtyp", 1},
                                 {"reward", 1},
                                 {"title", "해외배송 완료 보상이에요~"}}})));
  // Without the player's session nothing is taken out.
  EXPECT_EQ(call("func_No41", {{"ud", std::to_string(rose.uid)}, {"mn", std::to_string(sn)}}).result(),
            "error");
  EXPECT_EQ(serials(rose), std::vector<std::int64_t>{sn});
}

// The operator's tools write into the same database between calls; the server goes on answering.
TEST_F(MailboxTest, AMailPostedBesideTheServerDoesNotLockIt) {
  const Player rose = newPlayer("Rose Boutique", "rose-id");
  load(rose);
  save(rose, "func_No16", {{"gd", "100"}});
  post(rose, 1, 4, 300, "A gift");
  EXPECT_EQ(call("Chk_Key", {{"mk", "rose-id"}}).result(), "Exist");
  EXPECT_EQ(serials(rose).size(), 1U);
}

}  // namespace

TEST_F(MailboxTest, AStoredTitleThatIsNoUtf8StillListsTheMailbox) {
  const Player rose = newPlayer();
  post(rose, 1, 2, 5, "Pa\x8c\x8cssion");
  const Answer list = save(rose, "func_No39", {});
  EXPECT_EQ(list.message(), "");
  ASSERT_EQ(list.body.at("mail").size(), 1u);
  EXPECT_EQ(list.body.at("mail").at(0).at("title"), "Pa\xef\xbf\xbd\xef\xbf\xbdssion");
}
