// What a text field and a boutique name may hold, and when two names are one.
#include "backend/names.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "backend/checks.h"
#include "backend/fixture.h"
#include "backend/secrets.h"
#include "record/names.h"

namespace {

using namespace backend_testing;
using namespace std::string_literals;

struct TextCase {
  std::string what, text;
  bool wellFormed;                  // a text field takes it
  std::optional<std::string> name;  // the name stored for it, none when refused
};

TEST(BoutiqueNames, OnlyWellFormedTextAndVisibleTrimmedNames) {
  const TextCase cases[] = {
      {"a plain name", "Rose", true, "Rose"},
      {"Hangul", "달빛 양장점", true, "달빛 양장점"},
      {"Latin-1 and four bytes", "Café \xF0\x9F\x91\x97", true, "Café \xF0\x9F\x91\x97"},
      {"an overlong slash", "a\xC0\xAF", false, {}},
      {"an overlong three-byte form", "a\xE0\x80\xAF", false, {}},
      {"a surrogate", "a\xED\xA0\x80", false, {}},
      {"past U+10FFFF", "a\xF4\x90\x80\x80", false, {}},
      {"a lead byte past F4", "a\xF5\x80\x80\x80", false, {}},
      {"a truncated character", "Ros\xE2\x82", false, {}},
      {"a stray continuation byte", "Ro\x80se", false, {}},
      {"a NUL", "Ro\0se"s, false, {}},
      {"a C1 control", "Ro\xC2\x85se", false, {}},
      {"a zero-width space", "Rose\xE2\x80\x8B", true, {}},
      {"a zero-width joiner", "Ro\xE2\x80\x8Dse", true, {}},
      {"a right-to-left override", "\xE2\x80\xAERose", true, {}},
      {"a left-to-right isolate", "\xE2\x81\xA6Rose", true, {}},
      {"a left-to-right mark", "Rose\xE2\x80\x8E", true, {}},
      {"a byte order mark", "\xEF\xBB\xBFRose", true, {}},
      {"a line separator",
       "Rose\xE2\x80\xA8"
       "Boutique",
       true,
       {}},
      {"a paragraph separator",
       "Rose\xE2\x80\xA9"
       "Boutique",
       true,
       {}},
      {"a Hangul filler before a name", "\xE3\x85\xA4Rose", true, {}},
      {"Hangul fillers alone", "\xE3\x85\xA4\xE3\x85\xA4", true, {}},
      {"a half-width Hangul filler", "Rose\xEF\xBE\xA0", true, {}},
      {"a blank braille pattern", "\xE2\xA0\x80Rose", true, {}},
      {"a leading-consonant filler", "\xE1\x85\x9F\xE1\x85\xA0", true, {}},
      {"blanks around", "  Rose Boutique ", true, "Rose Boutique"},
      {"wide and no-break blanks", "\xE3\x80\x80Rose\xC2\xA0", true, "Rose"},
      {"blanks only", " \xE3\x80\x80 ", true, {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(backend::passes(backend::Check::Note, c.text), c.wellFormed);
    EXPECT_EQ(backend::passes(backend::Check::Name, c.text), c.wellFormed);
    if (c.wellFormed) {
      EXPECT_EQ(backend::boutiqueName(c.text), c.name);
    }
  }
}

TEST(BoutiqueNames, NamesThatReadAlikeShareAKey) {
  const std::pair<std::string, std::string> same[] = {
      {"Rose Boutique", "ROSE boutique"},
      {"Rose Boutique", " Rose Boutique\xE3\x80\x80"},
      {"Rose Boutique", "Rose\xE2\x80\x8B Boutique"},
      {"Café Élodie", "CAFÉ éLODIE"},
      {"Łódź Ćma", "łÓDŹ ćMA"},
      {"Café", "Cafe\xCC\x81"},                                      // e with a combining acute
      {"Rose", "\xEF\xBC\xB2\xEF\xBD\x8F\xEF\xBD\x93\xEF\xBD\x85"},  // full-width letters
      {"Straße", "STRASSE"},
      {"달빛 양장점", "달빛 양장점"},
  };
  for (const auto& [a, b] : same) EXPECT_EQ(backend::nameKey(a), backend::nameKey(b)) << a << " / " << b;
  EXPECT_NE(backend::nameKey("Rose"), backend::nameKey("Rosa"));
  EXPECT_NE(backend::nameKey("달빛"), backend::nameKey("달님"));
  EXPECT_EQ(record::trimmedName(" \xC2\xA0Rose Boutique\xE2\x80\x80 "), "Rose Boutique");
}

TEST_F(BackendTest, ANameInUseIsNotTakenAgainInAnotherGuise) {
  const Player rose = newPlayer("  Rose Boutique ", "rose-id");
  EXPECT_EQ(loaded(load(rose), "qmGameIdInfoString"), "Rose Boutique");
  newPlayer("Mint Corner", "mint-id");
  const Player lilac = newPlayer("Lilac Lane", "lilac-id");
  const std::string key = load(lilac).at("info").at(0).at("qmGameKeyInfo");
  const std::string guises[] = {
      "Rose Boutique",
      "rose boutique",
      " ROSE BOUTIQUE ",
      "Rose\xE2\x80\x8B Boutique",
      "\xE2\x80\xAERose Boutique",
      "Rose Boutique\xEF\xBB\xBF",
      "PETITE ROSE",
      "petite rose ",
      "   ",
  };
  for (const std::string& name : guises) {
    SCOPED_TRACE(name);
    EXPECT_EQ(call("Chk_Uname", {{"un", name}}).result(), "Exist");
    EXPECT_EQ(call("New_Make_id", {{"un", name}, {"mk", "new-id"}}).message(), "Exist_Uname");
    EXPECT_EQ(save(lilac, "func_No50", {{"ky", key}, {"nm", name}}).message(), "Exist");
  }
  EXPECT_EQ(call("Chk_Key", {{"mk", "new-id"}}).message(), "MemberNotFound");

  // The boutique's own name in another spelling is its own to take, and is stored trimmed.
  EXPECT_EQ(save(lilac, "func_No50", {{"ky", key}, {"nm", " LILAC lane "}}).result(), "ok");
  EXPECT_EQ(loaded(load(lilac), "qmGameIdInfoString"), "LILAC lane");
  EXPECT_EQ(call("Chk_Uname", {{"un", "Lilac Lane"}}).result(), "Exist");
}

// A database made before names had keys: its accounts and neighbours lack them, and two of its names may
// differ only in letter case.
TEST_F(BackendTest, ADatabaseFromBeforeNameKeysOpensWithItsNamesFolded) {
  const Player rose = newPlayer("Rose Boutique", "rose-id");
  newPlayer("Mint Corner", "mint-id");
  server.reset();
  {
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READWRITE);
    for (const char* sql :
         {"DROP INDEX accounts_by_folded", "DROP INDEX neighbours_by_folded",
          "ALTER TABLE accounts DROP COLUMN folded", "ALTER TABLE neighbours DROP COLUMN folded"})
      db.exec(sql);
    SQLite::Statement salt(db, "SELECT value FROM meta WHERE key = 'salt'");
    salt.executeStep();
    SQLite::Statement add(
        db,
        "INSERT INTO accounts(player, name, transfer_key, created) VALUES(?, 'ROSE boutique',"
        " 'OLDKEY234567', '2024-04-01 10:00:00')");
    const std::string hash = backend::sha256(salt.getColumn(0).getString() + "twin-id");
    add.bind(1, hash.data(), static_cast<int>(hash.size()));
    add.exec();
  }
  open();

  EXPECT_EQ(loaded(load(rose), "qmGameIdInfoString"), "Rose Boutique");  // its session still lets it in
  for (const std::string name : {"rose BOUTIQUE", "Mint corner", "PETITE ROSE"})
    EXPECT_EQ(call("Chk_Uname", {{"un", name}}).result(), "Exist") << name;
  EXPECT_EQ(call("Chk_Uname", {{"un", "Blue Door"}}).result(), "ok");
  newPlayer("Blue Door", "blue-id");

  // The twin keeps its name and still signs in; a rename gives it a key of its own.
  const Answer twin = call("Chk_Key", {{"mk", "twin-id"}});
  ASSERT_EQ(twin.result(), "Exist");
  const Player old{twin.body.at("uid").get<std::int64_t>(), cookieOf(twin.setCookie), "twin-id"};
  EXPECT_EQ(loaded(load(old), "qmGameIdInfoString"), "ROSE boutique");
  EXPECT_EQ(save(old, "func_No50", {{"ky", "OLDKEY234567"}, {"nm", "Rose Garden"}}).result(), "ok");
  EXPECT_EQ(call("Chk_Uname", {{"un", "rose garden"}}).result(), "Exist");
}

}  // namespace
