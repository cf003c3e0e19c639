// The first-run intro over the title: the language choice, three pages of story, the naming of the
// boutique that makes the account, and the two pages that lead into the game and its first tutorial.
#pragma once

#include <string>

#include "game/naming.h"
#include "game/screen.h"

namespace hub {

class IntroOverlay : public game::Overlay, public game::NamingPage {
 public:
  explicit IntroOverlay(game::mainclip& game);

  void nameTaken() override;
  void namingLater() override;
  void namingEnded() override;
  void accountMade() override;

  // The name page's state: a request is under way (1), how the name was chosen (1 typed, 2 drawn), the name.
  int isMove() const { return isMove_; }
  int typNum() const { return typNum_; }
  const std::string& shopText() const { return shopText_; }

 private:
  stage::Clip& pages();
  void pageArrived(int page);
  void languageChoiceArrived(int frame);
  void btnNext();
  void btnCreateaccount();
  void btnCreatenormal();
  void showMessage(const std::string& key);

  game::mainclip& game_;
  int isMove_ = 0;
  int typNum_ = 0;
  std::string shopText_;
};

// Closes the intro: the tutorial mode starts, its first step counts as seen and the server learns so.
void introMCClose(game::mainclip& game);

}  // namespace hub
