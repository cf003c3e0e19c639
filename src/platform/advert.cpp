/*
 * Runs an advert as a panel on the stage root, driven by stage timers. A load raises a flag that
 * one show spends; the countdown then uncovers the collect button, and both buttons end in finish,
 * which drops the panel. Each report to the listener waits in a timer kept in pending_.
 */
#include "platform/advert.h"

#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace platform {

StageAdvert::StageAdvert(stage::Stage& stage, stage::Library& art) : stage_(stage), art_(art) {}

StageAdvert::~StageAdvert() {
  // The button handlers capture this, so the panel must not stay on the stage after it.
  if (panel_) panel_->removeFromParent();
}

void StageAdvert::later(std::function<void()> fn) {
  // one frame later, on the stage clock
  auto t = std::make_unique<stage::Timer>(stage_, 1000 / stage::kFps, 1);
  t->onTick(std::move(fn));
  t->start();
  // timers that have fired are done with
  std::erase_if(pending_, [](auto& p) { return !p->running(); });
  pending_.push_back(std::move(t));
}

void StageAdvert::initialise() {
  later([this] {
    if (listener_.initialised) listener_.initialised();
  });
}

void StageAdvert::load(const std::string&) {
  later([this] {
    loaded_ = true;
    if (listener_.loaded) listener_.loaded();
  });
}

void StageAdvert::show() {
  if (!loaded_ || panel_) {
    later([this] {
      if (listener_.error) listener_.error(panel_ ? "showing" : "not loaded");
    });
    return;
  }
  loaded_ = false;
  panel_ = art_.create("advertpanel", "mc_advert");
  stage_.root().addChild(panel_);
  left_ = kSeconds;
  stage::Clip& collect = panel_->child("btn_collect");
  collect.setVisible(false);
  panel_->child("txt_count").setText(std::to_string(left_));
  collect.onPress([this](stage::PointerEvent&) { finish(true); });
  panel_->child("btn_skip").onPress([this](stage::PointerEvent&) { finish(false); });
  countdown_ = std::make_unique<stage::Timer>(stage_, 1000, kSeconds);
  // Ticks take left_ from 5 to 0: the text shows 4, 3, 2, 1, then empties as collect appears.
  countdown_->onTick([this] {
    --left_;
    panel_->child("txt_count").setText(left_ > 0 ? std::to_string(left_) : std::string());
    if (left_ <= 0) panel_->child("btn_collect").setVisible(true);
  });
  countdown_->start();
}

void StageAdvert::finish(bool rewarded) {
  if (!panel_) return;
  panel_->removeFromParent();  // a handler may take its own clip away
  panel_.reset();
  // The tick dereferences panel_, null from here on, so the countdown must go too.
  countdown_.reset();
  later([this, rewarded] {
    if (rewarded && listener_.reward) listener_.reward(kReward);
    if (listener_.closed) listener_.closed();
  });
}

}  // namespace platform
