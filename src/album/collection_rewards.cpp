// A set's completion and its reward: each showing of a set of tabs 2, 3, 4 and 6 tests it, a set found
// complete is saved at once and shows its mark and reward button, and the button pays the reward (gold, or
// a theme set's tenth costume) and saves the set as rewarded.
#include <string>
#include <string_view>

#include "album/collection_rules.h"
#include "album/collection_screen.h"
#include "data/collection.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/wallet.h"
#include "server/achieve_save.h"
#include "server/link.h"
#include "stage/clip.h"

namespace album {

namespace {

using stage::Clip;

constexpr int rewardSound = 57;
constexpr int themeTab = 4;
constexpr int collectionMenu = 9;

// The form keys of done lists 2..5.
constexpr std::string_view doneKeys[] = {
    "", "", "collectionDoneArray2", "collectionDoneArray3", "collectionDoneArray4", "collectionDoneArray5"};

}  // namespace

void CollectionScreen::wireRewards() {
  game::armButton(clip_->child("mc_collectionrewardclip"), [this] { mcCollectionrewardclip(); });
  // A theme set's reward costume is saved: the set on view is drawn again, now with its tenth costume. Only
  // while the collection is open: a refused save leaves its follow-up armed, and a later cloth save's reply
  // must not draw (and test for completion) a set nobody is looking at.
  game.collectionClothDpViewProc = [this](game::mainclip& g) {
    if (g.gameMenuNum == collectionMenu) collectionClothDpViewProc(collectionSubNum);
  };
  for (int list = 2; list <= 5; ++list)
    game.fields->bind("menuMC9.tempCollectionSaveInfo" + std::to_string(list),
                      tempCollectionSaveInfo[static_cast<std::size_t>(list)]);
}

namespace {

// The set's state becomes `state`, the visit's kept copy of its list follows, and the four kept lists go to
// the server: "" keeps a list that has not changed during the visit as the server has it.
void setStateSave(game::mainclip& game, std::array<std::string, 6>& kept, int tab, int set, SetState state) {
  std::vector<int>& list = *collectionDoneList(game, tab);
  const int which = collectionDoneListOf(tab);
  list[static_cast<std::size_t>(set - 1)] = static_cast<int>(state);
  kept[static_cast<std::size_t>(which)] = game::joinList(list);
  server::SaveValues values;
  for (int l = 2; l <= 5; ++l) values.emplace_back(doneKeys[l], kept[static_cast<std::size_t>(l)]);
  server::zgQuillaModeCollectionInfoSave(game, values);
}

}  // namespace

void CollectionScreen::collectionDoneCheckProc() {
  Clip& reward = clip_->child("mc_collectionrewardclip");
  Clip& done = clip_->child("mc_collectiondoneeffect");
  Clip& themeText = clip_->child("mc_thematextclip");
  reward.setVisible(false);
  done.setVisible(false);
  themeText.setVisible(false);

  const int tab = collectionMenuNum, set = collectionSubNum;
  int state = collectionSetState(game, tab, set);
  if (state == static_cast<int>(SetState::Open)) {
    // Completion is found here, when the player looks at the set, and only here.
    if (!collectionSetComplete(game, tab, set)) return;
    setStateSave(game, tempCollectionSaveInfo, tab, set, SetState::Complete);
    state = static_cast<int>(SetState::Complete);
    done.child("mc_stamp").gotoAndPlay(1);  // the stamp comes down on the set just completed
  }
  if (state == static_cast<int>(SetState::Complete)) {
    done.setVisible(true);
    game::languageFrame(game, done);
    reward.setVisible(true);
    reward.gotoAndStop(collectionRewardFrame(tab, set));
    if (tab == themeTab) {
      themeText.setVisible(true);
      game::languageFrame(game, themeText);
    }
  } else if (state == static_cast<int>(SetState::Rewarded)) {
    done.setVisible(true);
    game::languageFrame(game, done);
  }
}

void CollectionScreen::mcCollectionrewardclip() {
  game::focus0(game);
  const int tab = collectionMenuNum, set = collectionSubNum;
  // Only a complete set's button shows; a press that reaches it otherwise pays nothing.
  const auto reward = data::collectionReward(tab, set);
  if (!reward || collectionSetState(game, tab, set) != static_cast<int>(SetState::Complete)) return;
  game::gameEffectSound(game, rewardSound);
  clip_->child("mc_collectionrewardclip").setVisible(false);
  // The set's save and its reward are owed together (achieveRewardReceiveProc).
  const server::SentTogether together(game.link);
  setStateSave(game, tempCollectionSaveInfo, tab, set, SetState::Rewarded);
  if (reward->typ == data::CollectionRewardTyp::Costume)
    // The set is drawn again with its tenth costume when the holdings save answers.
    collectionRewardClothPlusProc(game, static_cast<int>(reward->amount));
  else
    rules::goldPlusProc(game, reward->amount);
}

}  // namespace album
