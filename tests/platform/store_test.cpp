/*
 * Checks the store that keeps named values in one JSON file, and the folder it lives in. Tests
 * write through one Store and open another on the same path to see what really reached the disk.
 * Around that they look at the folder itself: which names are in it, their contents and their
 * permissions. Each test works in a temporary folder, so no real data is touched.
 */
#include "platform/store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Store;
using platform::StoreValue;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// Read as binary, so that contents are compared byte for byte.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Every name in a folder with the content of each file in it.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  // Looks one level deep: a folder is noted by name only, and changes inside it do not show.
  std::map<std::string, std::string> entries;
  for (auto& entry : fs::directory_iterator(dir))
    entries[entry.path().filename()] = entry.is_regular_file() ? contentOf(entry.path()) : "(folder)";
  return entries;
}

TEST(Store, KeepsTextsNumbersAndListsAcrossReopening) {
  TempDir dir;
  const fs::path file = dir.path() / "local.json";
  // The text "1" and the number 1 must come back as different kinds, and 0.3 must come back
  // exactly equal, not merely near.
  const std::map<std::string, StoreValue> values = {
      {"name", std::string("로즈 \"Rose\"\n부티크")},
      {"emptyText", std::string()},
      {"textOne", std::string("1")},
      {"numberOne", 1.0},
      {"volume", 0.3},
      {"negative", -12.0},
      {"flags", std::vector<std::string>{"0", "1", "1"}},
      {"emptyList", std::vector<std::string>{}},
  };
  {
    Store store(file);
    EXPECT_TRUE(store.empty());
    EXPECT_FALSE(fs::exists(file)) << "opening alone writes nothing";
    // The loop below sets this key again to 0.3, so reopening also shows that the last value wins.
    EXPECT_TRUE(store.set("volume", 0.9));
    for (auto& [key, value] : values) EXPECT_TRUE(store.set(key, value)) << key;
  }
  Store reopened(file);
  EXPECT_FALSE(reopened.keptAside());
  for (auto& [key, value] : values) EXPECT_EQ(reopened.get(key), value) << key;
  EXPECT_FALSE(reopened.get("missing"));
}

TEST(Store, BrokenFileGivesAnEmptyStoreAndIsKeptAside) {
  // Several of these are sound JSON but hold something other than texts, numbers and lists of
  // texts. One such value is enough to set the whole file aside.
  const struct {
    const char* what;
    const char* content;
  } cases[] = {
      {"cut short", R"({"qmGameBgSoundNum": 0,)"},
      {"empty", ""},
      {"not an object", R"(["0", "1"])"},
      {"a number in a list", R"({"flags": ["0", 1]})"},
      {"an object as a value", R"({"a": {"b": "c"}})"},
      {"a null", R"({"a": null})"},
      {"a boolean", R"({"a": true})"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir.path() / "local.json";
    writeFile(file, c.content);

    // Opening does the moving: the old name is already free before anything is set.
    Store store(file);
    EXPECT_TRUE(store.empty());
    ASSERT_TRUE(store.keptAside());
    EXPECT_EQ(store.keptAside()->parent_path(), dir.path());
    EXPECT_EQ(store.keptAside()->filename().string().rfind("local.json.broken-", 0), 0u);
    EXPECT_EQ(contentOf(*store.keptAside()), c.content);
    EXPECT_FALSE(fs::exists(file));

    // The store goes on working at the old path, and the file it writes there opens with nothing
    // to keep aside.
    EXPECT_TRUE(store.set("a", std::string("b")));
    Store reopened(file);
    EXPECT_EQ(reopened.get("a"), StoreValue(std::string("b")));
    EXPECT_FALSE(reopened.keptAside());
  }
}

TEST(Store, FileIsTheOwnersAloneAndNothingElseIsLeftBeside) {
  TempDir dir;
  const fs::path file = dir.path() / "local.json";
  Store store(file);
  ASSERT_TRUE(store.set("a", 1.0));
  ASSERT_TRUE(store.setAll({{"a", 2.0}, {"b", std::string("x")}}));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
  // One name in the folder means that no temporary file outlived the two writes.
  EXPECT_EQ(snapshot(dir.path()).size(), 1u);
}

TEST(Store, FailedWriteKeepsTheValueInMemoryAndTheFolderAsItWas) {
  const struct {
    const char* what;
    void (*spoil)(const fs::path& dir, const fs::path& file);
    bool rootWritesAnyway;
  } cases[] = {
      {"read-only folder",
       [](const fs::path& dir, const fs::path&) {
         // The file itself stays writable; what is barred is adding or renaming names in its
         // folder. The write must fail all the same, which a plain overwrite in place would not.
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
       },
       true},
      {"a folder where the file was",
       [](const fs::path&, const fs::path& file) {
         fs::remove(file);
         // With something inside it, the folder cannot be replaced by renaming a file over it.
         fs::create_directories(file / "inside");
       },
       false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.rootWritesAnyway && ::geteuid() == 0) continue;  // permissions do not stop root
    TempDir dir;
    const fs::path file = dir.path() / "local.json";
    Store store(file);
    ASSERT_TRUE(store.set("volume", 1.0));
    c.spoil(dir.path(), file);
    // Taken after the spoiling, so only what the failed write itself leaves behind would make a
    // difference.
    const auto before = snapshot(dir.path());

    // False here means not saved, though the new value is still the one read back for the rest of
    // the run.
    EXPECT_FALSE(store.set("volume", 0.5));
    EXPECT_EQ(store.get("volume"), StoreValue(0.5));
    EXPECT_EQ(snapshot(dir.path()), before);
  }
}

TEST(Store, RefusesNumbersThatAreNotFinite) {
  TempDir dir;
  Store store(dir.path() / "local.json");
  ASSERT_TRUE(store.set("volume", 1.0));
  EXPECT_FALSE(store.set("volume", std::numeric_limits<double>::infinity()));
  // All or nothing: the good 0.5 is refused along with its bad neighbour. Unlike after a failed
  // write, memory keeps the old 1.0.
  EXPECT_FALSE(store.setAll({{"volume", 0.5}, {"other", std::nan("")}}));
  EXPECT_EQ(store.get("volume"), StoreValue(1.0));
  EXPECT_FALSE(store.has("other"));
}

TEST(Store, DataDirFollowsXdgThenHome) {
  TempDir dir;
  const struct {
    const char* what;
    std::optional<std::string> xdg;
    fs::path expected;
  } cases[] = {
      {"XDG_DATA_HOME set", (dir.path() / "xdg").string(), dir.path() / "xdg" / "boutique"},
      {"XDG_DATA_HOME unset", std::nullopt, dir.path() / "home" / ".local" / "share" / "boutique"},
      {"XDG_DATA_HOME relative", std::string("relative"),
       dir.path() / "home" / ".local" / "share" / "boutique"},
  };
  ScopedEnv home("HOME", (dir.path() / "home").string());
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set afresh for each case and undone at the end of the pass, while HOME holds for them all. A
    // relative path counts as unset.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(platform::dataDir(), c.expected);
    // The test makes none of these folders, so dataDir() has to create the whole chain and not
    // just name it.
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

}  // namespace
