// The options screen, menu 10: the account tab (the boutique's name and its rename, the coupon, signing
// out), the settings tab (language, music and effects with their volumes, the community and video links)
// and a long guide that the player reads by dragging it.
#pragma once

#include <string>

#include "game/screen.h"

namespace stage {
class Clip;
}

namespace hub {

class OptionsScreen : public game::Screen {
 public:
  explicit OptionsScreen(game::mainclip& game);
  void open(game::mainclip& game) override;   // optionInitSet
  void leave(game::mainclip& game) override;  // optionOutSet

  int optionMenuNum() const { return optionMenuNum_; }
  // The boutique's name and the offer of the rename for gold, as the state has them.
  void accountSet();
  // Shows tab n (1 the account, 2 the settings, 3 the guide).
  void optionMenuSet(int n);

 private:
  stage::Clip& panel(int n);
  void gameLanguageOptionSet();
  void infoSet();
  void textPanelDraggable(bool on);
  void switchSet(stage::Clip& sw, int on);
  void mcSwitch(stage::Clip& sw, void (*save)(game::mainclip&, int));
  // The two volume rows, music and effects, differ only in these.
  struct VolumeRow {
    const char* bar;
    const char* plus;
    const char* minus;
    void (*apply)(game::mainclip&, double);  // the volume in effect
    void (*save)(game::mainclip&, double);   // the device's store
  };
  static const VolumeRow musicRow, effectRow;
  void volumeShow(const VolumeRow& row, double volume);  // the screen's soundVolumeSet
  void volumeStep(const VolumeRow& row, int by);
  // The community page and the video guide in the player's language; "" when the build set none.
  std::string communityLink() const;
  std::string videoLink() const;
  void renamePopUp(int priceTyp);

  game::mainclip& game_;
  int optionMenuNum_ = 1;
};

// Redraws the options screen's account tab when the screen is built.
void optionAccountSet(game::mainclip& game);

}  // namespace hub
