// Menu buttons that slide before their screen opens, and the star effect that ends on a word.
#pragma once

namespace stage {
class Clip;
}

namespace game {

struct mainclip;

enum class MenuSlide {
  Information,
  Record,
  Decorate,
  MysteryHouse,
  Achievements,
  Mailbox,
  Staff,
  Collection
};

// A screen that carries slide buttons.
class MenuSlideOwner {
 public:
  virtual ~MenuSlideOwner() = default;
  virtual void mcMenuclipMove(int menuNum) = 0;
  int menuClipNum = 0;  // the menu of the button pressed last
};

struct MenuSlideRow {
  MenuSlide member;
  const char* symbol;
  int callFrame;  // where the slide opens its menu
  int menu;       // the menu it opens, or 0 for the owner's menuClipNum
};

// Variation is a row: the members differ only in these.
inline constexpr MenuSlideRow menuSlideRows[] = {
    // member                  art symbol                     call  menu
    {MenuSlide::Information, "menuslideclip_information", 10, 0},
    {MenuSlide::Record, "menuslideclip_record", 10, 0},
    {MenuSlide::Decorate, "menuslideclip_decorate", 10, 3},
    {MenuSlide::MysteryHouse, "menuslideclip_mysteryhouse", 10, 0},
    {MenuSlide::Achievements, "menuslideclip_achievements", 10, 8},
    {MenuSlide::Mailbox, "menuslideclip_mailbox", 11, 0},
    {MenuSlide::Staff, "menuslideclip_staff", 10, 4},
    {MenuSlide::Collection, "menuslideclip_collection", 10, 9},
};

const MenuSlideRow& menuSlideRow(MenuSlide member);
// Gives a slide clip its call to the owner.
void armMenuSlide(stage::Clip& slide, MenuSlide member, MenuSlideOwner& owner);
// A press on a menu button: while its slide rests, remembers the menu and plays the slide
// with effect 9. False when the slide was still moving.
bool pressMenuSlide(mainclip& game, stage::Clip& slide, MenuSlideOwner& owner, int menuNum);

// The star effect: once started from frame 2 it stops on frame 18 showing its word in the
// player's language.
void armStarEffect(mainclip& game, stage::Clip& star);

}  // namespace game
