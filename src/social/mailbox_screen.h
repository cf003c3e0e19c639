// The mailbox (menu 12): the player's mails with their pictures, reward lines and titles, received one by
// one or all at once; each received mail is granted, deleted on the server and confirmed by
// "mailboxreceive". Over the map.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace social {

inline constexpr int mailboxMenuNum = 12;

class MailboxScreen : public game::Screen {
 public:
  explicit MailboxScreen(game::mainclip& game);
  ~MailboxScreen() override;

  game::mainclip& game;

  void open(game::mainclip& game) override;   // mailboxInitSet
  void leave(game::mainclip& game) override;  // mailboxOutSet
  bool backOverMap(game::mainclip& game) override;
  void mailboxInitSet();
  void mailboxOutSet();
  void mailboxClipViewProc();
  void mailboxItemAllReceive();
  void mailboxItemAllReceiveInfoSet();
  void mcMailboxviewclipDownProc(int row);
  void mcMailboxviewclipUpProc(int row);
  void btnMap();
  // A list load or delete that failed: the overlay goes and the buttons act again.
  void mailboxLoadFailed();
  bool loading() const;

  int mailboxLength = 0;
  int currentMailboxBtnNum = 0;
  int isClickNum = 0;
  // Serials whose delete was sent in this run: never listed or granted again.
  std::set<std::string> deletedSerials;
};

// "mailboxreceive": the mail just received (mailbox_dialog.cpp).
void addMailboxDialog(game::mainclip& game);

}  // namespace social
