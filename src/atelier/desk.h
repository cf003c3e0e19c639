// The cloth desk (design lists by category and page, choosing a design, making it from materials, the
// mannequin button) and the material box panel (the fourteen kinds, buying ten or filling up), both
// slide-in panels of the atelier, with the desk's pictures.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace atelier {

class Atelier;

inline constexpr int clothdeskSlotMaxNum = 12;
inline constexpr int clothdeskMaterialMaxNum = 9;

// Once a run: both panels' controls armed and shut.
void deskInitSet(Atelier& atelier);
// The panels' slides: direction 2 opens, 1 shuts.
void clothdeskMoveStart(Atelier& atelier, int direction);
void materialboxMoveStart(Atelier& atelier, int direction);
// A desk slot's press (1..12) and the make button.
void mcClothdeskclipBtnBlankProc(Atelier& atelier, int slot);
void clothMakeProc(Atelier& atelier);
// The desk's nine material clips back to frame 1 (mode 2 then selects the remembered slot again).
void materialClipFrameReset(Atelier& atelier, int mode);
// The material box's counts and buttons redrawn; its not-enough-gold note.
void materialBoxNumSet(Atelier& atelier);
void atelierGoldShortageSet(Atelier& atelier);
// The desk's placed pictures taken out.
void clothDeskPopUpRemoveProc(Atelier& atelier);
// The tear-down's share: both panels shut at once, their slides stopped, the desk's pictures out.
void deskOutSet(Atelier& atelier);
void deskLanguageSet(Atelier& atelier);

// ---- The desk's lists
// A category's tab (1..7): its page 1, with the choice, the materials and the mannequin button cleared.
void mcClothcategoryProc(Atelier& atelier, int category);
void clothdeskCategoryBtnSet(Atelier& atelier, int category);
// Page `page` of a category: its pictures, price tags and lock marks.
void mcSubProc(Atelier& atelier, int category, int page);
void clothdestPriceViewVisibleFalse(Atelier& atelier);
// Every slot plain again; outside a tutorial the make button idle.
void clothdestDpBgReset(Atelier& atelier);
// The large picture of a design in desk slot 1..12 (type 1..7); a number outside the type places nothing.
void clothDeskPopUpAddClip(Atelier& atelier, int type, int slot, int number);

// ---- Choosing and making
void clothMakeNeedMaterialProc(Atelier& atelier, int count, int design);
void mcClothdeskclipMannequinBtnViewProc(Atelier& atelier, int type, int design);
void mcClothdeskclipBtnMake(Atelier& atelier);
void mcClothdeskclipBtnMannequin(Atelier& atelier);
// The mannequin button shown at frame `frame` (1 idle, 4 ready for a cloth), as a tutorial shows it.
void clothdeskMannequinBtnFrameSet(Atelier& atelier, int frame);

// ---- The material box's buttons (kind 1..14)
void btnMplusProc5(Atelier& atelier, int kind);
void btnMfullProc5(Atelier& atelier, int kind);

// The run start's share of the making and of the material box: their controls armed.
void deskMakeInitSet(Atelier& atelier);
void materialBoxInitSet(Atelier& atelier);
void materialBoxLanguageSet(Atelier& atelier);

// ---- The rules the desk shows and follows
// The design in slot 1..12 of a category's page, or 0 for a slot past the page's end.
int clothdeskDesignNum(int category, int page, int slot);
// A design is unlocked once the player holds it (its made count above 0).
bool clothdeskOwned(const game::mainclip& game, int type, int number);
// What a design has cost so far when it is queued: its materials' worth and a fifth more, whole gold.
std::int64_t clothMakePrice(int type, int number);
// What a mannequin adds to a design's sale price, by type.
std::int64_t mannequinSupplement(int type);

}  // namespace atelier
