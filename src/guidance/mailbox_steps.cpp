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

constexpr PageStep steps[] = {
    {.page = 0, .highlight = spotlight, .spot = "menuMC12.mc_mailboxmask", .text = Text::Raised},
    {.page = 1,
     .highlight = spotlight,
     .spot = firstRow,
     .text = Text::Raised,
     .action = onMailbox<&MailboxScreen::tutorialDemoMailSet>},
    {.page = 2,
     .highlight = spotlight,
     .spot = "menuMC12.mc_mailboxclip.mc_mailboxviewclip1.txt_name|menuMC12.mc_mailboxclip.mc_"
             "mailboxviewclip1.txt_exp",
     .text = Text::Raised},
    {.page = 3,
     .highlight = -1,
     .pointer = Point::Upright,
     .at = "menuMC12.mc_mailboxclip.mc_mailboxviewclip1.btn_ok",
     .text = Text::Raised,
     .hold = Hold::Hold},
    {.page = 4, .text = Text::Raised, .action = onMailbox<&MailboxScreen::tutorialDemoMailTake>},
};

}  // namespace

std::span<const PageStep> mailboxTutorialSteps() {
  return steps;
}

}  // namespace guidance
