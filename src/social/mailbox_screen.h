// The mailbox (menu 12): the player's mails with their pictures, reward lines and titles, received one by
// one or all at once; each received mail is granted, deleted on the server and confirmed by
// "mailboxreceive". Over the map.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/screen.h"
#include "game/state.h"
#include "social/mail_calls.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace social {

inline constexpr int mailboxMenuNum = 12;
inline constexpr int mailboxViewMaxNum = 15;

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
  bool loading() const;
  stage::Clip& row(int r);

  // The list's reply: mails whose delete was sent are dropped from the cache, and an open screen draws
  // the list. A reply it cannot use hides the overlay and frees the buttons, with a note.
  void mailboxListSet();
  void mailboxLoadFailed();
  // A delete's reply: "ok" shows that mail's receipt and loads the list again; anything else frees the
  // screen and takes the mail off the rows (the reward stands; it is not offered again in this run).
  void mailDeleteAnswered(const std::string& serial, bool ok);

  // Tutorial 15's demo mail, drawn in front of the list but kept out of the cache: in, and out again with
  // its 500 gold.
  void tutorialDemoMailSet();
  void tutorialDemoMailTake();

  int mailboxLength = 0;
  double mailboxOldYPos = 64;
  int currentMailboxBtnNum = 0;
  int isClickNum = 0;
  // Serials whose delete was sent in this run: never listed or granted again.
  std::set<std::string> deletedSerials;

 private:
  // The mail shown on row r (1 based): the demo mail on row 1 while it shows, else the cache's.
  std::optional<Mail> rowMail(int r) const;
  void dragStart();
  void dragStop();
  double dragDepth() const;
  void receive(const Mail& mail, const char* broochReason);
  void dropSentMails();
  void freeScreen();
  // A delete the server has not taken (refused, or not answered yet: each is kept as it goes): its mail
  // was granted, so the device keeps its serial between runs and sends the delete again whenever a list
  // still holds that mail, which is then never offered again.
  std::vector<std::string> refusedDeletes() const;
  void keepRefusedDelete(const std::string& serial, bool refused);
  void resendRefusedDeletes();

  bool demoMail_ = false;
  bool dragListening_ = false;
  // What each sent delete received, for its "mailboxreceive".
  std::map<std::string, game::MailReceiveState> receipts_;
  // The serials whose delete is out, awaiting its answer.
  std::set<std::string> deletesOut_;
};

// Puts a mail's picture clip on the frame "dp<type>_<sub type>"; a mail without a picture of its own shows
// its type's first, or a plain letter ("dp0_0").
void mailPictureSet(stage::Clip& dp, const std::string& typ, const std::string& subTyp);

// "mailboxreceive": the mail just received (mailbox_dialog.cpp).
void addMailboxDialog(game::mainclip& game);

}  // namespace social
