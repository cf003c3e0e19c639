/*
 * Registers four dialogs on the pop-up host, each as a frame name, a setup step and a back key
 * action. Setup runs with the dialog's clip, arms its buttons and sets its texts, so values such
 * as the event text are read from the game then, not at registration. The dialogs differ mainly in
 * how they can be left: by quitting the app, by closing, or through a link.
 */
#include "hub/system_dialogs.h"

#include "game/local_store.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "stage/clip.h"

namespace hub {

using game::mainclip;
using stage::Clip;

void addSystemDialogs(mainclip& game) {
  game::PopupHost& host = *game.messageMC;
  auto quit = [](mainclip& g) { g.device.quit(); };

  // Nothing here closes this dialog: its button and the back key both quit the app.
  host.add({"connectionerror",
            [](mainclip& g, Clip& h) {
              game::armButton(h.child("btn_yes26"), [&g] { g.device.quit(); });
              game::languageFrame(g, h.child("mc_textclip26"));
            },
            quit});

  // The back key has no action here, so btn_no28 is the one control that closes the dialog.
  host.add({"versionup",
            [](mainclip& g, Clip& h) {
              // The link goes in as a function, so its value is looked up when that function is
              // called.
              game::armLinkButton(
                  g, h.child("btn_yes28"), [&g] { return g.links.store; }, 1);
              game::armButton(h.child("btn_no28"), [&g] {
                game::focus0(g);
                game::gameEffectSound(g, 1);
                game::messageMCClose(g);
              });
              game::languageFrame(g, h.child("mc_textclip28"));
              game::languageFrame(g, h.at("btn_yes28.mc_textclip"));
            },
            {}});

  host.add({"event",
            [](mainclip& g, Clip& h) {
              game::armButton(h.child("btn_yes40"), [&g] {
                game::focus0(g);
                game::gameEffectSound(g, 1);
                game::messageMCClose(g);
              });
              game::armLinkButton(
                  g, h.child("mc_eventlink40"), [&g] { return g.eventLinkUrl; }, 1);
              // The handler keeps this pointer after setup returns, so the clip must outlive it.
              Clip* apply = &h.child("mc_apply40");
              apply->onPress([&g, apply](stage::PointerEvent&) {
                game::focus0(g);
                game::gameEffectSound(g, 17);
                // Read before the frame changes, since it decides both results: from frame 1 the
                // clip goes to frame 2 and 0 is saved; from frame 2 it goes back to frame 1 and 1
                // is saved.
                const bool on = apply->currentFrame() == 1;
                apply->gotoAndStop(on ? 2 : 1);
                game::saveQuillaModeEventNum(g, on ? 0 : 1);
              });
              h.child("txt_event40").setText(g.eventScriptExp);
              game::languageFrame(g, h.at("mc_eventlink40.mc_textclip"));
              game::languageFrame(g, h.at("mc_apply40.mc_textclip"));
            },
            [](mainclip& g) { game::messageMCClose(g); }});

  host.add({"servermaintenance",
            [](mainclip& g, Clip& h) {
              game::armButton(h.child("btn_yes48"), [&g] { g.device.quit(); });
              game::armLinkButton(
                  g, h.child("mc_eventlink48"), [&g] { return g.serverMaintenanceLink; }, 1);
              game::languageFrame(g, h.child("mc_textclip48"));
              game::languageFrame(g, h.at("mc_eventlink48.mc_textclip"));
            },
            {}});
}

}  // namespace hub
