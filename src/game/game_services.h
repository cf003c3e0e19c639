// The game-services sign-in as the title drives it: initialise, sign in, load the player's id,
// and hand the id on to the account check.
#pragma once

namespace platform {
class SignIn;
}

namespace game {

struct mainclip;

// Registers the game's handlers of the service's reports.
void gameServicesSetUp(mainclip& game, platform::SignIn& service);
void googleLogIn(mainclip& game);
void googleSignIn(mainclip& game);
// Asks the service to sign the player out, when it reports one signed in.
void googleSignOut(mainclip& game);
// The player has signed out: nothing of that account stays in the running game, and the title waits,
// resting, for the next sign-in.
void gameServices_signOutSuccessHandler(mainclip& game);

}  // namespace game
