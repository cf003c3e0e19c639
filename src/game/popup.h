// The pop-up host: one clip whose labelled frames are the game's dialogs and wait states.
// Each feature registers its own dialogs: the entry step of the frame (arm, fill, language)
// and what the back key does there.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/screen.h"

namespace stage {
class Clip;
}

namespace game {

struct DialogRow {
  std::string name;  // the popupName, which is its frame label
  std::function<void(mainclip&, stage::Clip& host)> enter;
  std::function<void(mainclip&)> back;  // none: the back key does nothing there
};

class PopupHost : public Overlay {
 public:
  explicit PopupHost(mainclip& game);
  void add(DialogRow row);
  // Moves the shown host straight to a dialog or wait frame, without the opening motion.
  void moveTo(const std::string& name);
  // The name of the frame the host stands on, "" on frame 1 and the opening frames.
  std::string frameName() const;
  // True when a feature has registered the dialog `name`.
  bool has(std::string_view name) const;
  bool back(mainclip& game) override;

 private:
  mainclip& game_;
  std::map<int, DialogRow> rows_;  // by frame
};

// True while the pop-up host is open on the dialog or wait frame `name`.
bool messageMCShows(const mainclip& game, std::string_view name);

// Arms a button: a press gives it a little squeeze and runs fn.
void armButton(stage::Clip& button, std::function<void()> fn);
// A dialog's button: the squeeze, then the focus taken back, fn, and effect 1.
void armDialogButton(mainclip& game, stage::Clip& button, std::function<void()> fn);
// The same squeeze on the press, but fn runs on the release over the button, and only for a finger that
// came down on it: a press that opens a window under the finger must not also work that window's button.
void armReleaseButton(stage::Clip& button, std::function<void()> fn);
// A button that opens a link the build or the server sets; `url` is read at every press. A press takes the
// focus back, plays effect `sound`, squeezes the button and opens the link. While the link is not set (or
// is no web address) the button shows as unavailable: faded, and a press does nothing at all.
void armLinkButton(mainclip& game, stage::Clip& button, std::function<std::string()> url, int sound);
// Shows a link button as available or not, for a link that may have changed since it was armed.
void linkButtonShow(stage::Clip& button, std::string_view url);

}  // namespace game
