// Tutorial 15 over the mailbox: the list, a demo mail from Aunt Margot put in front of it (never on the
// server), its reward line, the receive button (her window's own button over it turns the page), and the
// demo mail taken out again with its 500 gold.
#include "guidance/screen_action.h"
#include "guidance/screen_steps.h"
#include "social/mailbox_screen.h"

namespace guidance {

namespace {

using social::MailboxScreen;

template <auto Op>
constexpr auto onMailbox = onScreen<MailboxScreen, social::mailboxMenuNum, Op>;

constexpr int spotlight = 8;
constexpr const char* firstRow = "menuMC12.mc_mailboxclip.mc_mailboxviewclip1";
// Every page leaves the right column whole (the screen's title, its note, Receive All and the close button)
// and the second mail under the demo one.
constexpr const char* column =
    "menuMC12.mc_column|menuMC12.btn_okall|menuMC12.btn_map|menuMC12.mc_mailboxclip.mc_mailboxviewclip2";

constexpr PageStep steps[] = {
    // The list fills the screen's width: the first page's words stand over the top bar.
    {.page = 0,
     .highlight = spotlight,
     .spot = "menuMC12.mc_mailboxmask",
     .keep = column,
     .text = Text::Head},
    {.page = 1,
     .highlight = spotlight,
     .spot = firstRow,
     .keep = column,
     .text = Text::Raised,
     .action = onMailbox<&MailboxScreen::tutorialDemoMailSet>},
    {.page = 2,
     .highlight = spotlight,
     .spot = "menuMC12.mc_mailboxclip.mc_mailboxviewclip1.txt_name|menuMC12.mc_mailboxclip.mc_"
             "mailboxviewclip1.txt_exp",
     .keep = column,
     .text = Text::Raised},
    {.page = 3,
     .highlight = -1,
     .pointer = Point::Upright,
     .at = "menuMC12.mc_mailboxclip.mc_mailboxviewclip1.btn_ok",
     .keep = column,
     .text = Text::Raised,
     .hold = Hold::Hold},
    {.page = 4,
     .keep = column,
     .text = Text::Raised,
     .action = onMailbox<&MailboxScreen::tutorialDemoMailTake>},
};

}  // namespace

std::span<const PageStep> mailboxTutorialSteps() {
  return steps;
}

}  // namespace guidance
