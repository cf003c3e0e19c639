#include "game/game_services.h"

#include "game/mainclip.h"
#include "game/record_fields.h"
#include "game/shell.h"
#include "game/title.h"
#include "platform/signin.h"
#include "stage/clip.h"

namespace game {

namespace {

// A failed sign-in or player load offers the sign-in button while the title rests.
void offerSignIn(mainclip& game) {
  auto* title = static_cast<TitleScreen*>(game.titleMC);
  if (title && title->clip().currentFrame() == 131) title->setContinue(Continue::SignIn);
}

}  // namespace

void gameServicesSetUp(mainclip& game, platform::SignIn& service) {
  game.gameServices = &service;
  platform::SignInEvents ev;
  ev.initialised = [&game, &service] {  // gameServiceInitialisedHandler
    if (!service.isSignedIn())
      service.signIn();
    else
      service.loadPlayer();
  };
  ev.signInSuccess = [&service] { service.loadPlayer(); };  // signInSuccessHandler
  ev.signInFailed = [&game] { offerSignIn(game); };         // signInFailedHandler
  ev.playerLoadError = [&game] { offerSignIn(game); };      // loadPlayer_errorHandler
  ev.playerLoaded = [&game](const std::string& id) {        // loadPlayer_loadedHandler
    game.googlePlayIDString = id;
    if (game.zgQuillaModeMyKeyCheck) game.zgQuillaModeMyKeyCheck(game, id);
  };
  ev.signOutSuccess = [&game] { gameServices_signOutSuccessHandler(game); };
  service.setEvents(std::move(ev));
  game.googleLogIn = googleLogIn;
  game.googleSignIn = googleSignIn;
}

void googleLogIn(mainclip& game) {
  if (game.gameServices) game.gameServices->initialise();
}

void googleSignIn(mainclip& game) {
  if (game.gameServices) game.gameServices->signIn();
}

void googleSignOut(mainclip& game) {
  if (game.gameServices && game.gameServices->isSignedIn()) game.gameServices->signOut();
}

void gameServices_signOutSuccessHandler(mainclip& game) {
  game.isGoogleLogOutCheckNum = 1;
  menuMCClose(game, game.gameMenuNum);
  game.gameMenuNum = 0;
  game.mapStoreMenuNum = 0;
  game.mc_topui->setVisible(false);
  // The next account starts from a new game: a later load keeps what its record leaves empty, and the
  // transfer key of this one must not be offered for the next.
  recordNewGameSet(game);
  game.isQuestDoneNum = game.questScreenNum = game.questRewardTypNum = 0;
  game.questChallengeName.clear();
  game.isDeliveryModeNum = 0;
  game.deliveryClothTypNum = game.deliveryClothSubNum = game.deliveryClothNum = game.deliveryClothPriceNum =
      0;
  game.deliveryRewardExpNum = game.deliveryRewardTypNum = game.deliveryRewardNum = game.deliveryClothCount =
      0;
  game.adVerUserUidInfo.clear();  // the boards that the next account's loads fill again
  game.adVerTextExpInfo.clear();
  game.adVerEndTimeInfo.clear();
  game.mailboxSNArray.clear();
  game.mailboxTypArray.clear();
  game.mailboxSubTypArray.clear();
  game.mailboxNumArray.clear();
  game.mailboxMessageArray.clear();
  game.isEventNum = 0;
  game.eventScriptExp.clear();
  game.eventLinkUrl.clear();
  game.isKeyChangeNum = 0;
  game.isRecordLoadedNum = 0;
  // The saves the server has not taken wait for the next load: the state now is no record's.
  game.owedRecordLoaded = 0;
  // A level check still waiting for this account's experience save must not re-band the next account.
  static_cast<LevelState&>(game) = LevelState{};
  stage::Clip& title = game.titleMC->clip();
  game.mc_menuloadclip->addChild(title.ptr());
  title.gotoAndStop(131);
}

}  // namespace game
