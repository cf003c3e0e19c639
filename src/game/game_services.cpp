#include "game/game_services.h"

#include "game/mainclip.h"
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
  ev.signOutSuccess = [&game] {
    if (game.signedOut) game.signedOut(game);
  };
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

}  // namespace game
