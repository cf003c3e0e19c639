/*
 * Moves the device's kept fields between the running game and the key-value store through one
 * table, localKeys. take turns a stored value into the field's own type, and stored turns it back.
 * The load, the reset and the flag save walk the table, while the single setters go through keep,
 * which changes field and store together. localStoreFlagLists holds the keys of the flag lists
 * that saveLocalFlags may still write: a load from a filled store and the reset fill it, and
 * flagListFromServer takes a key out.
 */
#include "game/local_store.h"

#include <climits>
#include <cmath>
#include <map>
#include <variant>

#include "game/fields.h"
#include "platform/device.h"
#include "platform/store.h"
#include "stage/stage.h"

namespace game {

namespace {

using platform::StoreValue;
using Field = std::variant<int*, double*, std::string*, std::vector<int>*>;

// The table is built without a game at hand, so a row holds a function that finds the field's
// address in whichever game it is given.
struct LocalKey {
  const char* key;  // also the field's name
  Field (*field)(mainclip&);
  StoreValue newGame;  // the value the launch stage gives the field; see defaultOf for the language
};

StoreValue flags(std::size_t n) {
  return std::vector<std::string>(n, "0");
}

// A new-game value must have the kind that take accepts for its field: a double for an int or
// double field, a text for a string, a list of texts for flags. With another kind take would
// return false and the field would silently keep its old value.
const LocalKey localKeys[] = {
    // The load reads them in this order.
    {"qmGameIdInfoString", [](mainclip& g) -> Field { return &g.qmGameIdInfoString; }, std::string()},
    {"qmGameKeyInfo", [](mainclip& g) -> Field { return &g.qmGameKeyInfo; }, std::string()},
    {"isClothDrawClothChangeNum", [](mainclip& g) -> Field { return &g.isClothDrawClothChangeNum; }, 10.0},
    {"qmGameDairyBonusTypNum", [](mainclip& g) -> Field { return &g.qmGameDairyBonusTypNum; }, 1.0},
    {"qmGameDairyBonusLevelNum", [](mainclip& g) -> Field { return &g.qmGameDairyBonusLevelNum; }, 1.0},
    {"qmGameBgSoundNum", [](mainclip& g) -> Field { return &g.qmGameBgSoundNum; }, 1.0},
    {"qmGameSoundNum", [](mainclip& g) -> Field { return &g.qmGameSoundNum; }, 1.0},
    {"qmGameSoundVolumeNum", [](mainclip& g) -> Field { return &g.qmGameSoundVolumeNum; }, 1.0},
    {"qmGameEffectSoundVolumeNum", [](mainclip& g) -> Field { return &g.qmGameEffectSoundVolumeNum; }, 1.0},
    {"qmGameEventNum", [](mainclip& g) -> Field { return &g.qmGameEventNum; }, 1.0},
    {"adverCountNum", [](mainclip& g) -> Field { return &g.adverCountNum; }, 0.0},
    {"eventCountNum", [](mainclip& g) -> Field { return &g.eventCountNum; }, 0.0},
    {"questCountNum", [](mainclip& g) -> Field { return &g.questCountNum; }, 0.0},
    {"gameLanguage", [](mainclip& g) -> Field { return &g.gameLanguage; }, std::string()},
    {"storyEventDoneArray2", [](mainclip& g) -> Field { return &g.storyEventDoneArray[2]; }, flags(40)},
    {"storyEventDoneArray3", [](mainclip& g) -> Field { return &g.storyEventDoneArray[3]; }, flags(40)},
    {"storyEventDoneArray4", [](mainclip& g) -> Field { return &g.storyEventDoneArray[4]; }, flags(40)},
    {"questDoneArray", [](mainclip& g) -> Field { return &g.questDoneArray; }, flags(20)},
    {"tutorialDataInfoArray", [](mainclip& g) -> Field { return &g.tutorialDataInfoArray; }, flags(40)},
};

// Being a string_view, it makes the comparisons with a row's key compare the characters, not the
// addresses.
constexpr std::string_view languageKey = "gameLanguage";
bool isFlagList(const LocalKey& k) {
  return std::holds_alternative<std::vector<std::string>>(k.newGame);
}

// Until the player chooses, the language is the one the device reports.
StoreValue defaultOf(const mainclip& game, const LocalKey& k) {
  return k.key == languageKey ? StoreValue(game.device.languageCode()) : k.newGame;
}

template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;  // clang 14 deduces no aggregate's arguments by itself

// Puts a stored value into its field; false, leaving the field alone, when the field cannot hold it.
bool take(Field field, const StoreValue& value) {
  // At most one of these three is set. The branch for the field's type refuses when its own is
  // null, so a text never lands in a number field.
  const auto* number = std::get_if<double>(&value);
  const auto* text = std::get_if<std::string>(&value);
  const auto* list = std::get_if<std::vector<std::string>>(&value);
  return std::visit(
      Overload{
          [&](int* f) {
            // Guards the cast below: 2.5 differs from its truncation, NaN differs even from
            // itself, and infinity fails the range test.
            if (!number || *number != std::trunc(*number) || *number < INT_MIN || *number > INT_MAX)
              return false;
            *f = static_cast<int>(*number);
            return true;
          },
          [&](double* f) {
            if (!number) return false;
            *f = *number;
            return true;
          },
          [&](std::string* f) {
            if (!text) return false;
            *f = *text;
            return true;
          },
          [&](std::vector<int>* f) {
            if (!list) return false;
            // Filled aside, so that an unreadable entry halfway through leaves the field's old
            // list whole.
            std::vector<int> flags;
            for (auto& entry : *list) {
              auto n = toInt(entry);
              if (!n || *n < INT_MIN || *n > INT_MAX) return false;
              flags.push_back(static_cast<int>(*n));
            }
            *f = std::move(flags);
            return true;
          },
      },
      field);
}

// A field as the store keeps it: numbers, texts, and flags as the texts "0" and "1".
StoreValue stored(Field field) {
  // Each form is one that take reads back into the same field: an int 10 goes out as 10.0, the
  // flags {0, 1} as {"0", "1"}.
  return std::visit(Overload{
                        [](int* f) -> StoreValue { return static_cast<double>(*f); },
                        [](double* f) -> StoreValue { return *f; },
                        [](std::string* f) -> StoreValue { return *f; },
                        [](std::vector<int>* f) -> StoreValue {
                          std::vector<std::string> texts;
                          for (int flag : *f) texts.push_back(std::to_string(flag));
                          return texts;
                        },
                    },
                    field);
}

// Starts from an empty set, so lists that the server had taken over are shared again. A new row
// with a list of texts joins by itself.
void shareFlagLists(mainclip& game) {
  game.localStoreFlagLists.clear();
  for (auto& k : localKeys)
    if (isFlagList(k)) game.localStoreFlagLists.insert(k.key);
}

// T is deduced from both field and value, so the two must have exactly the same type. The key is
// not checked against the field: a wrong one would overwrite another row's value.
template <class T>
void keep(mainclip& game, T& field, const char* key, T value) {
  field = std::move(value);
  game.zgQuillaModeData.set(key, stored(&field));
}

}  // namespace

void zgQuillaModeDataAllLoad(mainclip& game) {
  auto& store = game.zgQuillaModeData;
  if (store.empty()) {  // the first run on this device
    for (auto& k : localKeys) take(k.field(game), defaultOf(game, k));
    // With nothing shared, saveLocalFlags writes nothing until the reset or a later load shares
    // the lists. A setter may still write its one key before that; the next load then finds a
    // store that is not empty and fills in the other eighteen.
    game.localStoreFlagLists.clear();
    return;
  }
  std::map<std::string, StoreValue> filled;
  for (auto& k : localKeys) {
    const auto value = store.get(k.key);
    if (value && take(k.field(game), *value)) continue;
    // A refused take has left the field as it was, so the default has to be put in here.
    take(k.field(game), defaultOf(game, k));
    filled.emplace(k.key, defaultOf(game, k));
  }
  // The gaps go out in one write after the loop, and a complete store is not written at all.
  if (!filled.empty()) store.setAll(std::move(filled));
  shareFlagLists(game);
}

void saveQuillaModeKeyInfo(mainclip& game, std::string key) {
  keep(game, game.qmGameKeyInfo, "qmGameKeyInfo", std::move(key));
}
void saveQuillaModeClothChangeNum(mainclip& game, int changesLeft) {
  keep(game, game.isClothDrawClothChangeNum, "isClothDrawClothChangeNum", changesLeft);
}
void saveQuillaModeBgSoundNum(mainclip& game, int on) {
  keep(game, game.qmGameBgSoundNum, "qmGameBgSoundNum", on);
}
void saveQuillaModeSoundNum(mainclip& game, int on) {
  keep(game, game.qmGameSoundNum, "qmGameSoundNum", on);
}
void saveQuillaModeSoundVolumeNum(mainclip& game, double volume) {
  keep(game, game.qmGameSoundVolumeNum, "qmGameSoundVolumeNum", volume);
}
void saveQuillaModeEffectSoundVolumeNum(mainclip& game, double volume) {
  keep(game, game.qmGameEffectSoundVolumeNum, "qmGameEffectSoundVolumeNum", volume);
}
void saveQuillaModeEventNum(mainclip& game, int show) {
  keep(game, game.qmGameEventNum, "qmGameEventNum", show);
}
void saveIsGameLanguage(mainclip& game, std::string language) {
  keep(game, game.gameLanguage, "gameLanguage", std::move(language));
  game.stage.setLanguage(game.gameLanguage == "ko" ? "ko" : "en");  // captions follow at once
}

void zgQuillaModeInitSaveData(mainclip& game) {
  std::map<std::string, StoreValue> values;
  for (auto& k : localKeys) {
    // Skipped for both the field and the store, so eighteen of the nineteen keys are reset.
    if (k.key == languageKey) continue;
    take(k.field(game), k.newGame);
    values.emplace(k.key, k.newGame);
  }
  game.zgQuillaModeData.setAll(std::move(values));  // when it fails, the store still holds them
  shareFlagLists(game);
}

// If the server's record has replaced only questDoneArray, the other four lists are written and
// the store's questDoneArray stays as it was.
void saveLocalFlags(mainclip& game) {
  std::map<std::string, StoreValue> lists;
  for (auto& k : localKeys)
    if (game.localStoreFlagLists.count(k.key)) lists.emplace(k.key, stored(k.field(game)));
  if (!lists.empty()) game.zgQuillaModeData.setAll(std::move(lists));
}

void flagListFromServer(mainclip& game, std::string_view key) {
  // The key must be spelled as in the table, such as "storyEventDoneArray3"; an unknown or
  // repeated one erases nothing.
  game.localStoreFlagLists.erase(std::string(key));
}

}  // namespace game
