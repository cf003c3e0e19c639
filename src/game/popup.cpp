/*
 * Runs the game's dialogs and the press behaviour of its buttons. A dialog's row is kept under the
 * frame that carries its name, where its entry step is also set as the frame script, and the back
 * key finds the row by the current frame. An opening goes from a "ready" frame through its motion
 * to the frame named in game.isMessageFrame, so that name must be set before the motion ends. The
 * button helpers share one squeeze and hold their clips weakly.
 */
#include "game/popup.h"

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "stage/symbol.h"

namespace game {

PopupHost::PopupHost(mainclip& game) : game_(game) {
  clip_ = game.art.create("messageclip", "messageMC");
  stage::Clip* host = clip_.get();
  // Each opening frame plays its motion, which ends on the dialog named at that moment.
  for (auto& [label, frame] : host->symbol()->labels) {
    if (label.rfind("ready", 0) != 0) continue;
    host->setFrameScript(frame, [this, host] {
      // The motion is looked up when the opening frame runs, and isMessageFrame is read only on
      // the motion's last frame, so a name changed in between decides where the host stops.
      stage::Clip& motion = host->child("mc_motion");
      motion.setFrameScript(motion.totalFrames(), [this, host, m = &motion] {
        m->stop();
        host->gotoAndStop(game_.isMessageFrame);
      });
    });
  }
}

void PopupHost::add(DialogRow row) {
  const int frame = clip_->labelFrame(row.name);
  stage::Clip* host = clip_.get();
  // The entry step is copied into the script because the next line moves the row away.
  if (row.enter) host->setFrameScript(frame, [this, host, enter = row.enter] { enter(game_, *host); });
  rows_[frame] = std::move(row);
}

void PopupHost::moveTo(const std::string& name) {
  clip_->gotoAndStop(name);
}

std::string PopupHost::frameName() const {
  // Dialogs and wait frames are labelled with their names; the opening motions with "ready" and a name.
  std::string label = clip_->frameLabel();
  return label.starts_with("ready") ? std::string{} : label;
}

bool PopupHost::has(std::string_view name) const {
  for (const auto& [frame, row] : rows_)
    if (row.name == name) return true;
  return false;
}

bool PopupHost::back(mainclip& game) {
  auto it = rows_.find(clip_->currentFrame());
  // A frame with no row or no back step still answers true, as one that ran its step does.
  if (it == rows_.end() || !it->second.back) return true;
  it->second.back(game);
  return true;
}

bool messageMCShows(const mainclip& game, std::string_view name) {
  return game.messageMC && game.isMessageNum == 1 && game.messageMC->frameName() == name;
}

namespace {

void squeeze(stage::Clip& button) {
  // The clip may be gone when the first tween ends; the lock then gives null and the return to
  // scale 1.0 is skipped.
  std::weak_ptr<stage::Clip> weak = button.weak_from_this();
  stage::TweenTo in, back;
  in.scale = 0.92;
  back.scale = 1.0;
  button.stage().tween(button, in, 2, stage::Ease::Out, [weak, back] {
    if (auto again = weak.lock()) again->stage().tween(*again, back, 3);
  });
}

}  // namespace

void armButton(stage::Clip& button, std::function<void()> fn) {
  std::weak_ptr<stage::Clip> weak = button.weak_from_this();
  button.onPress([weak, fn = std::move(fn)](stage::PointerEvent&) {
    if (auto b = weak.lock()) squeeze(*b);
    fn();
  });
}

void armDialogButton(mainclip& game, stage::Clip& button, std::function<void()> fn) {
  armButton(button, [&game, fn = std::move(fn)] {
    focus0(game);
    fn();
    gameEffectSound(game, 1);
  });
}

namespace {
constexpr double unavailableAlpha = 0.4;
}  // namespace

void linkButtonShow(stage::Clip& button, std::string_view url) {
  button.setAlpha(platform::safeLink(url) ? 1.0 : unavailableAlpha);
}

void armLinkButton(mainclip& game, stage::Clip& button, std::function<std::string()> url, int sound) {
  linkButtonShow(button, url());
  std::weak_ptr<stage::Clip> weak = button.weak_from_this();
  button.onPress([&game, weak, url = std::move(url), sound](stage::PointerEvent&) {
    // The link is read once for the whole press, so the fade, the check and the opening all work
    // on the same text.
    const std::string link = url();
    auto b = weak.lock();
    if (b) linkButtonShow(*b, link);
    if (!platform::safeLink(link)) return;
    if (b) squeeze(*b);
    focus0(game);
    gameEffectSound(game, sound);
    game.device.openLink(link);
  });
}

void armReleaseButton(stage::Clip& button, std::function<void()> fn) {
  std::weak_ptr<stage::Clip> weak = button.weak_from_this();
  button.onPress([weak](stage::PointerEvent&) {
    if (auto b = weak.lock()) squeeze(*b);
  });
  button.onClick([fn = std::move(fn)](stage::PointerEvent&) { fn(); });
}

}  // namespace game
