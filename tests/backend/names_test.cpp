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
  std::string sameAs = {};          // a name it is one with
  std::string otherThan = {};       // a name it is not one with
};

// Two names are one when either of their keys matches.
bool oneName(const std::string& a, const std::string& b) {
  return backend::nameKey(a) == backend::nameKey(b) || backend::nameLookKey(a) == backend::nameLookKey(b);
}

// The one table of what a name may be and when two names are one.
TEST(BoutiqueNames, WhatANameMayBeAndWhenTwoAreOne) {
  const TextCase cases[] = {
      {"a plain name", "Rose", true, "Rose", "", "Rosa"},
      {"Hangul", "달빛 양장점", true, "달빛 양장점", "달빛 양장점", "달님 양장점"},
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
      {"a zero-width space", "Rose\xE2\x80\x8B", true, {}, "Rose"},
      {"a zero-width joiner", "Ro\xE2\x80\x8Dse", true, {}, "Rose"},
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
      {"a Hangul filler before a name", "\xE3\x85\xA4Rose", true, {}, "Rose"},
      {"Hangul fillers alone", "\xE3\x85\xA4\xE3\x85\xA4", true, {}},
      {"a half-width Hangul filler", "Rose\xEF\xBE\xA0", true, {}, "Rose"},
      {"a blank braille pattern", "\xE2\xA0\x80Rose", true, {}},
      {"a leading-consonant filler", "\xE1\x85\x9F\xE1\x85\xA0", true, {}},
      {"blanks around", "  Rose Boutique ", true, "Rose Boutique", "Rose Boutique"},
      {"wide and no-break blanks", "\xE3\x80\x80Rose\xC2\xA0", true, "Rose", "Rose"},
      {"blanks only", " \xE3\x80\x80 ", true, {}},
      // A run of blanks reads as one, whatever their widths and whatever draws nothing between them.
      {"two blanks", "Rose  Garden", true, "Rose  Garden", "Rose Garden", "Rose Gardens"},
      {"three blanks", "Rose   Garden", true, "Rose   Garden", "rose garden", "RoseGarden"},
      {"a wide blank beside a space", "Rose\xE3\x80\x80 Garden", true, "Rose\xE3\x80\x80 Garden",
       "Rose Garden"},
      {"a no-break and a thin blank", "Rose\xC2\xA0\xE2\x80\x89Garden", true,
       "Rose\xC2\xA0\xE2\x80\x89Garden", "Rose Garden"},
      {"blanks around a zero-width space", "Rose \xE2\x80\x8B Garden", true, {}, "Rose Garden"},
      {"no blank", "RoseGarden", true, "RoseGarden", "", "Rose Garden"},
      // A blank that only a character drawing nothing keeps from the end is as much around the name.
      {"a variation selector before a blank", "\xEF\xB8\x80 Rose", true, "\xEF\xB8\x80 Rose", "Rose"},
      {"a blank before a combining grapheme joiner", "Rose \xCD\x8F", true, "Rose \xCD\x8F", "Rose"},
      {"blanks in two places", "Rose  Garden  Shop", true, "Rose  Garden  Shop", "Rose Garden Shop",
       "Rose GardenShop"},
      // Another letter case, width or composition of the same letters.
      {"capitals", "ROSE boutique", true, "ROSE boutique", "Rose Boutique"},
      {"accented capitals", "CAFÉ éLODIE", true, "CAFÉ éLODIE", "Café Élodie"},
      {"Polish capitals", "łÓDŹ ćMA", true, "łÓDŹ ćMA", "Łódź Ćma"},
      {"a combining acute", "Cafe\xCC\x81", true, "Cafe\xCC\x81", "Café"},
      {"full-width letters", "\xEF\xBC\xB2\xEF\xBD\x8F\xEF\xBD\x93\xEF\xBD\x85", true,
       "\xEF\xBC\xB2\xEF\xBD\x8F\xEF\xBD\x93\xEF\xBD\x85", "Rose"},
      {"a sharp s", "STRASSE", true, "STRASSE", "Straße"},
      {"a ligature", "\xEF\xAC\x81ne", true, "\xEF\xAC\x81ne", "fine"},
      // Characters that draw nothing, and letters of another script that look the same.
      {"an emoji variation selector", "Anna\xEF\xB8\x8F", true, "Anna\xEF\xB8\x8F", "Anna"},
      {"a supplementary variation selector", "Anna\xF3\xA0\x84\x80", true, "Anna\xF3\xA0\x84\x80", "Anna"},
      {"a variation selector inside", "An\xEF\xB8\x80na", true, "An\xEF\xB8\x80na", "Anna"},
      {"a combining grapheme joiner", "An\xCD\x8Fna", true, "An\xCD\x8Fna", "Anna"},
      {"a Mongolian variation selector", "Anna\xE1\xA0\x8B", true, {}, "Anna"},
      {"a Khmer inherent vowel", "Anna\xE1\x9E\xB4", true, {}, "Anna"},
      {"a Khmer inherent vowel alone", "\xE1\x9E\xB4", true, {}},
      {"a Cyrillic capital A", "\xD0\x90nna", true, {}, "Anna"},
      {"a Cyrillic small a", "Ann\xD0\xB0", true, {}, "Anna"},
      {"a Greek capital alpha", "\xCE\x91nna", true, {}, "Anna"},
      {"a zero for an o", "R0SE", true, "R0SE", "Rose"},
      // A capital I looks like a small l, which letter case would make an i.
      {"two capital I for ls", "BiII", true, "BiII", "Bill", "Bili"},
      {"a capital I for the last l", "BilI", true, "BilI", "Bill"},
      {"a capital I for a small one", "OIivia", true, "OIivia", "Olivia"},
      {"a small l for a capital I", "llse", true, "llse", "Ilse", "ilse"},
      {"a capital I after a small l", "lIse", true, "lIse", "Ilse"},
      {"a capital I in small letters", "ilse", true, "ilse", "ILSE", "llse"},
      {"a capital I for an l, in capitals", "ILSE", true, "ILSE", "Ilse"},
      {"a capital I for a small l in a name of capitals", "Iily", true, "Iily", "Lily", "Lili"},
      {"a one for an l", "Bi11", true, "Bi11", "Bill"},
      {"a small i for a small l", "iily", true, "iily", "", "Lily"},
      {"Hangul with Cyrillic", "달빛 Москва", true, {}},
      // Names that only resemble each other, and scripts that are written together.
      {"a longer name", "Annabel", true, "Annabel", "", "Anna"},
      {"Latin with Hangul", "Anna 부티크", true, "Anna 부티크", "", "Anna"},
      {"accents", "Café Élodie", true, "Café Élodie", "", "Cafe Elodie"},
      {"Latin with Han and kana", "Rose 東京 ひらがな", true, "Rose 東京 ひらがな"},
      {"Latin with Han and Bopomofo", "Rose ㄅㄆ 東", true, "Rose ㄅㄆ 東"},
      {"Latin with Han and Hangul", "Rose 달빛 東", true, "Rose 달빛 東"},
      {"Cyrillic alone", "Москва", true, "Москва", "", "Mockba"},
      {"Greek alone", "Ἀθήνα", true, "Ἀθήνα"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(backend::passes(backend::Check::Note, c.text), c.wellFormed);
    EXPECT_EQ(backend::passes(backend::Check::Name, c.text), c.wellFormed);
    if (!c.wellFormed) continue;
    EXPECT_EQ(backend::boutiqueName(c.text), c.name);
    if (!c.sameAs.empty()) {
      EXPECT_TRUE(oneName(c.text, c.sameAs)) << c.sameAs;
    }
    if (!c.otherThan.empty()) {
      EXPECT_FALSE(oneName(c.text, c.otherThan)) << c.otherThan;
    }
    // Each key of a key is that key: making the keys again on every open changes nothing.
    EXPECT_EQ(backend::nameKey(backend::nameKey(c.text)), backend::nameKey(c.text));
    EXPECT_EQ(backend::nameLookKey(backend::nameLookKey(c.text)), backend::nameLookKey(c.text));
  }
  EXPECT_EQ(record::trimmedName(" \xC2\xA0Rose Boutique\xE2\x80\x80 "), "Rose Boutique");
}

TEST_F(BackendTest, ANameInUseIsNotTakenAgainInAnotherGuise) {
  const Player rose = newPlayer("  Rose Boutique ", "rose-id");
  EXPECT_EQ(loaded(load(rose), "qmGameIdInfoString"), "Rose Boutique");
  newPlayer("Mint Corner", "mint-id");
  newPlayer("Anna", "anna-id");
  for (const std::string name : {"Bill", "Ilse", "Olivia"}) newPlayer(name, name + "-id");
  const Player lilac = newPlayer("Lilac Lane", "lilac-id");
  const std::string key = load(lilac).at("info").at(0).at("qmGameKeyInfo");
  const std::string guises[] = {
      "Anna\xEF\xB8\x8F",
      "Anna\xF3\xA0\x84\x80",
      "Anna\xE1\xA0\x8B",
      "Anna\xE1\x9E\xB4",
      "An\xEF\xB8\x80na",
      "An\xCD\x8Fna",
      "\xD0\x90nna",
      "Ann\xD0\xB0",
      "\xCE\x91nna",
      "Rose Boutique",
      "rose boutique",
      " ROSE BOUTIQUE ",
      "Rose\xE2\x80\x8B Boutique",
      "\xE2\x80\xAERose Boutique",
      "Rose Boutique\xEF\xBB\xBF",
      "PETITE ROSE",
      "petite rose ",
      "   ",
      "BiII",
      "BilI",
      "lIse",
      "llse",
      "ILSE",
      "OIivia",
  };
  for (const std::string& name : guises) {
    SCOPED_TRACE(name);
    EXPECT_EQ(call("Chk_Uname", {{"un", name}}).result(), "Exist");
    EXPECT_EQ(call("New_Make_id", {{"un", name}, {"mk", "new-id"}}).message(), "Exist_Uname");
    EXPECT_EQ(save(lilac, "func_No50", {{"ky", key}, {"nm", name}}).message(), "Exist");
  }
  EXPECT_EQ(call("Chk_Key", {{"mk", "new-id"}}).message(), "MemberNotFound");
  for (const std::string name : {"Annabel", "Anna 부티크", "Café Élodie", "Rose Garden", "Bili", "Ilsa"})
    EXPECT_EQ(call("Chk_Uname", {{"un", name}}).result(), "ok") << name;
  // More blanks between the words make no other boutique.
  newPlayer("Rose Garden", "garden-id");
  for (const std::string name : {"Rose  Garden", "Rose   Garden", "rose\xE3\x80\x80 garden"}) {
    EXPECT_EQ(call("Chk_Uname", {{"un", name}}).result(), "Exist") << name;
    EXPECT_EQ(save(lilac, "func_No50", {{"ky", key}, {"nm", name}}).message(), "Exist") << name;
  }
  EXPECT_EQ(call("Chk_Uname", {{"un", "Rose Gardens"}}).result(), "ok");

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
         {"DROP INDEX accounts_by_folded", "DROP INDEX neighbours_by_folded", "DROP INDEX accounts_by_looks",
          "DROP INDEX neighbours_by_looks", "ALTER TABLE accounts DROP COLUMN folded",
          "ALTER TABLE neighbours DROP COLUMN folded", "ALTER TABLE accounts DROP COLUMN looks",
          "ALTER TABLE neighbours DROP COLUMN looks"})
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

// A database as older servers left it: names taken before names were folded, the first of each key holding
// it and the others none, under the unique index of that time, and no second key; a boutique that a server
// writing no key made, and one that a server keeping the old key renamed.
TEST_F(BackendTest, ADatabaseOlderServersWroteAnswersEveryLookAlikeAsTaken) {
  const Player rose = newPlayer("Rose", "rose-id");
  const std::string transferKey = load(rose).at("info").at(0).at("qmGameKeyInfo");
  server.reset();
  const std::pair<const char*, const char*> written[] = {
      {"rose", nullptr},
      {"ROSE", nullptr},
      {"\xEF\xBC\xB2\xEF\xBD\x8F\xEF\xBD\x93\xEF\xBD\x85", nullptr},
      {"Straße", "strasse"},
      {"STRASSE", nullptr},
      {"\xEF\xAC\x81ne", "fine"},
      {"fine", nullptr},
      {"Zeta", nullptr},
      {"Delta", "gamma"},
      {"Ilse", nullptr},
      // Two names that were two boutiques' while blanks counted one by one.
      {"Lilac Lane", "lilac lane"},
      {"Lilac  Lane", "lilac  lane"}};
  std::vector<std::string> names = {"Rose"};
  {
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READWRITE);
    for (const char* sql :
         {"DROP INDEX accounts_by_looks", "DROP INDEX neighbours_by_looks",
          "ALTER TABLE accounts DROP COLUMN looks", "ALTER TABLE neighbours DROP COLUMN looks"})
      db.exec(sql);
    db.exec("DROP INDEX accounts_by_folded");
    db.exec("UPDATE accounts SET folded = 'rose'");
    db.exec("CREATE UNIQUE INDEX accounts_by_folded ON accounts(folded)");
    db.exec("DELETE FROM meta WHERE key = 'name_rule'");
    SQLite::Statement add(
        db,
        "INSERT INTO accounts(player, name, transfer_key, created, folded) VALUES(randomblob(32),"
        " ?, upper(hex(randomblob(6))), '2024-04-01 10:00:00', ?)");
    for (const auto& [name, folded] : written) {
      add.bind(1, name);
      if (folded) add.bind(2, folded);
      add.exec();
      add.reset();
      add.clearBindings();
      names.emplace_back(name);
    }
  }
  open();
  open();  // and again, as every start does

  const auto stored = [&] {
    std::vector<std::string> held;
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READONLY);
    SQLite::Statement read(db, "SELECT name FROM accounts ORDER BY uid");
    while (read.executeStep()) held.push_back(read.getColumn(0).getString());
    return held;
  };
  EXPECT_EQ(stored(), names);  // every name kept as it was
  {
    SQLite::Database db(databaseFile().string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT value FROM meta WHERE key = 'name_rule'").getString(),
              std::to_string(backend::nameKeyRule));
  }

  // The first holder of "rose" moves on: the three others still hold it, and no fourth may take it.
  EXPECT_EQ(save(rose, "func_No50", {{"ky", transferKey}, {"nm", "Tulip"}}).result(), "ok");
  for (const std::string name :
       {"Rose", "rose", "rOsE", "R\xD0\xBEse", "Straße", "strasse", "STRASSE", "\xEF\xAC\x81ne", "fine",
        "FINE", "ZETA", "zeta", "delta", "Tulip", "llse", "Lilac   Lane", "lilac lane"}) {
    SCOPED_TRACE(name);
    const Answer check = call("Chk_Uname", {{"un", name}});
    EXPECT_EQ(check.status, 200);
    EXPECT_EQ(check.result(), "Exist");
    const Answer made = call("New_Make_id", {{"un", name}, {"mk", "new-id"}});
    EXPECT_EQ(made.status, 200);
    EXPECT_EQ(made.message(), "Exist_Uname");
  }
  EXPECT_EQ(call("Chk_Uname", {{"un", "Gamma"}}).result(), "ok");
  newPlayer("Gamma", "gamma-id");
  names[0] = "Tulip";
  names.emplace_back("Gamma");
  EXPECT_EQ(stored(), names);
}

}  // namespace
