/*
 * Checks how saved values travel between a JSON file, the store opened on it and the fields of the
 * main object. One table plays whole runs: the file is written, a DeviceRun is built on it, the
 * values are loaded, the case acts, and then fields and file are checked. A second table takes
 * setters one at a time and compares the file before and after. The file is read back through a
 * separate Store, so the checks see what is on disk, not what the running store holds in memory.
 * In both tables the load comes before any other game call.
 */
#include "game/local_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/store.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using game::mainclip;
using platform::Store;
using platform::StoreValue;
using Texts = std::vector<std::string>;
using Flags = std::vector<int>;

// Differs from the languages the stored files and the setter use ("en", "fr" and "ko"), so a field
// that holds it can only have been filled from the device.
constexpr const char* deviceLanguage = "ja";

// One run of the game on this device: the store opened from its file, and the main object.
struct DeviceRun {
  // The store opens its file here, so the file's content has to be written before a DeviceRun is
  // built. Members are built in declaration order, and game stands last because its constructor
  // takes the five before it.
  explicit DeviceRun(const fs::path& file) : store(file), game({stage, library, device, audio, store}) {}
  stage::Stage stage;
  stage::Library library{stage};
  platform::FakeDevice device{1, deviceLanguage};
  platform::RecordingAudio audio;
  Store store;
  mainclip game;
};

// What a store holds after every key was filled with its new-game value.
const std::map<std::string, StoreValue> newGameStore = {
    {"qmGameIdInfoString", std::string()},
    {"qmGameKeyInfo", std::string()},
    {"isClothDrawClothChangeNum", 10.0},
    {"qmGameDairyBonusTypNum", 1.0},
    {"qmGameDairyBonusLevelNum", 1.0},
    {"qmGameBgSoundNum", 1.0},
    {"qmGameSoundNum", 1.0},
    {"qmGameSoundVolumeNum", 1.0},
    {"qmGameEffectSoundVolumeNum", 1.0},
    {"qmGameEventNum", 1.0},
    {"adverCountNum", 0.0},
    {"eventCountNum", 0.0},
    {"questCountNum", 0.0},
    {"gameLanguage", std::string(deviceLanguage)},
    {"storyEventDoneArray2", Texts(40, "0")},
    {"storyEventDoneArray3", Texts(40, "0")},
    {"storyEventDoneArray4", Texts(40, "0")},
    {"questDoneArray", Texts(20, "0")},
    {"tutorialDataInfoArray", Texts(40, "0")},
};

// Reads the file through a fresh Store, asking only for the keys of newGameStore. A key the file
// lacks is left out of the result, so a comparison with a full map fails on it, but a key unknown
// to newGameStore goes unnoticed.
std::map<std::string, StoreValue> contentOf(const fs::path& file) {
  Store store(file);
  std::map<std::string, StoreValue> values;
  for (auto& [key, value] : newGameStore)
    if (auto v = store.get(key)) values[key] = *v;
  return values;
}

// Takes the base map by value, so newGameStore itself stays as it is. With {"gameLanguage", "en"}
// as the change, the result is the new-game content with that one key replaced.
std::map<std::string, StoreValue> with(std::map<std::string, StoreValue> values,
                                       const std::map<std::string, StoreValue>& changes) {
  for (auto& [key, value] : changes) values[key] = value;
  return values;
}

// The field side of newGameStore, to be kept in step with it by hand. The store holds numbers as
// doubles and flags as the text "0", while the fields hold flags as int.
void expectNewGame(const mainclip& g) {
  EXPECT_EQ(g.qmGameIdInfoString, "");
  EXPECT_EQ(g.qmGameKeyInfo, "");
  EXPECT_EQ(g.isClothDrawClothChangeNum, 10);
  EXPECT_EQ(g.qmGameDairyBonusTypNum, 1);
  EXPECT_EQ(g.qmGameDairyBonusLevelNum, 1);
  EXPECT_EQ(g.qmGameBgSoundNum, 1);
  EXPECT_EQ(g.qmGameSoundNum, 1);
  EXPECT_EQ(g.qmGameSoundVolumeNum, 1.0);
  EXPECT_EQ(g.qmGameEffectSoundVolumeNum, 1.0);
  EXPECT_EQ(g.qmGameEventNum, 1);
  EXPECT_EQ(g.adverCountNum + g.eventCountNum + g.questCountNum, 0);
  EXPECT_EQ(g.gameLanguage, deviceLanguage);
  // Flags(40) with round brackets is forty zeros; with braces it would be a single element of
  // value 40.
  for (int category = 2; category <= 4; ++category) EXPECT_EQ(g.storyEventDoneArray[category], Flags(40));
  EXPECT_EQ(g.questDoneArray, Flags(20));
  EXPECT_EQ(g.tutorialDataInfoArray, Flags(40));
}

// A store as an earlier run left it: the language chosen, music off, quieter effects, some progress.
constexpr const char* playedStore = R"({
  "qmGameIdInfoString": "Rose", "qmGameKeyInfo": "K-123", "isClothDrawClothChangeNum": 4,
  "qmGameDairyBonusTypNum": 2, "qmGameDairyBonusLevelNum": 7, "qmGameBgSoundNum": 0, "qmGameSoundNum": 0,
  "qmGameSoundVolumeNum": 0.3, "qmGameEffectSoundVolumeNum": 0.6, "qmGameEventNum": 0,
  "adverCountNum": 2, "eventCountNum": 3, "questCountNum": 1, "gameLanguage": "en",
  "storyEventDoneArray2": ["1", "0"], "storyEventDoneArray3": ["0"], "storyEventDoneArray4": [],
  "questDoneArray": ["1", "1", "0"], "tutorialDataInfoArray": ["1", "0", "0"]
})";

struct Case {
  const char* what;
  const char* fileBefore;  // the store's file at launch; none on a first run
  // Runs after the load, so it finds the fields filled. The lambdas in the table become plain
  // function pointers, so they cannot capture and work only with what they are handed.
  void (*play)(mainclip& game);
  void (*check)(const DeviceRun& run, const fs::path& file);
};

const Case cases[] = {
    {"first run: new-game values, the device's language, nothing written", nullptr, [](mainclip&) {},
     [](const DeviceRun& run, const fs::path& file) {
       expectNewGame(run.game);
       EXPECT_FALSE(fs::exists(file));
     }},
    {"a broken file: new-game values, and the file kept aside", R"({"qmGameBgSoundNum": 0,)",
     [](mainclip&) {},
     [](const DeviceRun& run, const fs::path& file) {
       // The text breaks off after its first pair, and nothing of it is used: the music field
       // comes out as 1 although the text says 0.
       expectNewGame(run.game);
       EXPECT_TRUE(run.store.keptAside());
       EXPECT_FALSE(fs::exists(file));
     }},
    {"a store that lacks some keys: those get new-game values, also in the store",
     R"({"qmGameBgSoundNum": 0, "gameLanguage": "en", "qmGameSoundVolumeNum": 0.3, "questDoneArray": ["1", "0", "1"]})",
     [](mainclip&) {},
     [](const DeviceRun& run, const fs::path& file) {
       EXPECT_EQ(run.game.qmGameBgSoundNum, 0);
       EXPECT_EQ(run.game.gameLanguage, "en");
       EXPECT_EQ(run.game.qmGameSoundVolumeNum, 0.3);
       EXPECT_EQ(run.game.questDoneArray, (Flags{1, 0, 1})) << "a stored list keeps its length";
       EXPECT_EQ(run.game.isClothDrawClothChangeNum, 10);
       EXPECT_EQ(run.game.tutorialDataInfoArray, Flags(40));
       // Unlike a first run, a load from an existing file writes back to it: four of the nineteen
       // keys were there, and the other fifteen are added with new-game values.
       EXPECT_EQ(contentOf(file), with(newGameStore, {{"qmGameBgSoundNum", 0.0},
                                                      {"gameLanguage", std::string("en")},
                                                      {"qmGameSoundVolumeNum", 0.3},
                                                      {"questDoneArray", Texts{"1", "0", "1"}}}));
     }},
    {"a value its field cannot hold counts as missing",
     R"({"qmGameSoundNum": "0", "gameLanguage": 5, "isClothDrawClothChangeNum": 2.5, "qmGameEventNum": 1e12,
         "tutorialDataInfoArray": ["1", "x"], "qmGameKeyInfo": ["K"], "qmGameSoundVolumeNum": "0.3"})",
     [](mainclip&) {},
     [](const DeviceRun& run, const fs::path& file) {
       // Each value fails in its own way: text where a number belongs, a number where text
       // belongs, 2.5 for a whole number, 1e12 beyond a 32-bit int. One bad element, "x", drops
       // the whole list, so the tutorial flags become forty zeros.
       expectNewGame(run.game);
       EXPECT_EQ(contentOf(file), newGameStore);
     }},
    {"a language other than ko and en stays", R"({"gameLanguage": "fr"})", [](mainclip&) {},
     [](const DeviceRun& run, const fs::path&) { EXPECT_EQ(run.game.gameLanguage, "fr"); }},
    {"the reset keeps the language and turns sound back on at full volume", playedStore,
     [](mainclip& game) { game::zgQuillaModeInitSaveData(game); },
     [](const DeviceRun& run, const fs::path& file) {
       EXPECT_EQ(run.game.gameLanguage, "en");
       EXPECT_EQ(run.game.qmGameBgSoundNum, 1);
       EXPECT_EQ(run.game.qmGameEffectSoundVolumeNum, 1.0);
       EXPECT_EQ(run.game.tutorialDataInfoArray, Flags(40));
       // Apart from the language the file must equal the new-game content, so the stored name, the
       // key and the counters are gone as well.
       EXPECT_EQ(contentOf(file), with(newGameStore, {{"gameLanguage", std::string("en")}}));
     }},
    {"music turned off stays off in the next run", nullptr,
     [](mainclip& game) {
       game::zgQuillaModeInitSaveData(game);  // the first run's account
       game::saveQuillaModeBgSoundNum(game, 0);
     },
     [](const DeviceRun&, const fs::path& file) {
       // The first run is still open here, so the second one sees the music setting only if the
       // setter has already put it on disk.
       DeviceRun next(file);
       game::zgQuillaModeDataAllLoad(next.game);
       EXPECT_EQ(next.game.qmGameBgSoundNum, 0);
       EXPECT_EQ(next.game.qmGameSoundNum, 1);
     }},
    {"flags reach the store until the server's list replaces theirs", playedStore,
     [](mainclip& game) {
       game.tutorialDataInfoArray[1] = 1;
       game.storyEventDoneArray[2][1] = 1;
       // Has to come before saveLocalFlags. From here on the quest list in the field is no longer
       // written to the store, so the twenty flags set below stay in memory and the file keeps
       // "1", "1", "0".
       game::flagListFromServer(game, "questDoneArray");
       game.questDoneArray = Flags(20);
       game.questDoneArray[5] = 1;
       game::saveLocalFlags(game);
     },
     [](const DeviceRun&, const fs::path& file) {
       const auto stored = contentOf(file);
       EXPECT_EQ(stored.at("tutorialDataInfoArray"), StoreValue(Texts{"1", "1", "0"}));
       EXPECT_EQ(stored.at("storyEventDoneArray2"), StoreValue(Texts{"1", "1"}));
       EXPECT_EQ(stored.at("questDoneArray"), StoreValue(Texts{"1", "1", "0"}));
     }},
    {"on a first run flags stay off the store until the reset", nullptr,
     [](mainclip& game) {
       // The load filled the list with forty zeros even without a file, so the index is valid.
       game.tutorialDataInfoArray[0] = 1;
       game::saveLocalFlags(game);
     },
     [](const DeviceRun&, const fs::path& file) { EXPECT_FALSE(fs::exists(file)); }},
};

TEST(LocalStore, LoadResetAndFlagsAsTheGameMeetsThem) {
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "local.json";
    // The temporary stream closes at the end of this statement, so the text is fully on disk
    // before the store opens the file. With nullptr no file is made at all.
    if (c.fileBefore) std::ofstream(file) << c.fileBefore;
    DeviceRun run(file);
    game::zgQuillaModeDataAllLoad(run.game);
    c.play(run.game);
    c.check(run, file);
  }
}

TEST(LocalStore, EachSetterSetsItsFieldAndWritesItsKeyAtOnce) {
  const struct {
    void (*set)(mainclip& game);
    const char* key;
    // Numbers are given as doubles and the field readers convert int to double, because a
    // StoreValue equals another only when both hold the same type. Each value differs from the one
    // in playedStore, so a setter that did nothing would fail.
    StoreValue value;
    StoreValue (*field)(const mainclip& game);
  } setters[] = {
      {[](mainclip& g) { game::saveQuillaModeKeyInfo(g, ""); }, "qmGameKeyInfo", std::string(),
       [](const mainclip& g) -> StoreValue { return g.qmGameKeyInfo; }},
      {[](mainclip& g) { game::saveQuillaModeClothChangeNum(g, 3); }, "isClothDrawClothChangeNum", 3.0,
       [](const mainclip& g) -> StoreValue { return double(g.isClothDrawClothChangeNum); }},
      {[](mainclip& g) { game::saveQuillaModeBgSoundNum(g, 1); }, "qmGameBgSoundNum", 1.0,
       [](const mainclip& g) -> StoreValue { return double(g.qmGameBgSoundNum); }},
      {[](mainclip& g) { game::saveQuillaModeSoundNum(g, 1); }, "qmGameSoundNum", 1.0,
       [](const mainclip& g) -> StoreValue { return double(g.qmGameSoundNum); }},
      {[](mainclip& g) { game::saveQuillaModeSoundVolumeNum(g, 0.4); }, "qmGameSoundVolumeNum", 0.4,
       [](const mainclip& g) -> StoreValue { return g.qmGameSoundVolumeNum; }},
      {[](mainclip& g) { game::saveQuillaModeEffectSoundVolumeNum(g, 0.7); }, "qmGameEffectSoundVolumeNum",
       0.7, [](const mainclip& g) -> StoreValue { return g.qmGameEffectSoundVolumeNum; }},
      {[](mainclip& g) { game::saveQuillaModeEventNum(g, 1); }, "qmGameEventNum", 1.0,
       [](const mainclip& g) -> StoreValue { return double(g.qmGameEventNum); }},
      {[](mainclip& g) { game::saveIsGameLanguage(g, "ko"); }, "gameLanguage", std::string("ko"),
       [](const mainclip& g) -> StoreValue { return g.gameLanguage; }},
  };
  for (auto& s : setters) {
    SCOPED_TRACE(s.key);
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "local.json";
    std::ofstream(file) << playedStore;
    DeviceRun run(file);
    game::zgQuillaModeDataAllLoad(run.game);
    // Taken after the load, so that anything the load itself might write is not put down to the
    // setter.
    const auto before = contentOf(file);
    s.set(run.game);
    EXPECT_EQ(s.field(run.game), s.value);
    // The run is still open, so the write must have happened inside the setter, and no other key
    // may have changed.
    EXPECT_EQ(contentOf(file), with(before, {{s.key, s.value}}));
  }
}

}  // namespace
