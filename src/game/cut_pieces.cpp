#include "game/cut_pieces.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/clip_path.h"
#include "game/mainclip.h"
#include "stage/clip.h"

namespace game {

namespace {

using stage::Clip;
using stage::Rect;

// The pieces by screen. Each row names a screen's pieces below
// its head ("{n}" is each day scene; "a+b" two clips that make one piece, as an icon and its count), or
// the head itself as one piece, cut where its parts are. The pieces of a row marked `hand` are cut by a
// walkthrough's pointing hand as well, where it must lie across them to reach the control it points at;
// those of a row marked `ring` by its lit ring, where it crosses them.
struct EdgePieces {
  std::string_view head, pieces, parts = {};
  bool hand = false, ring = false;
};
constexpr std::string_view deliveryFoot =
    "mc_menu1|mc_menu2|mc_menu3|mc_menu4|mc_menu5|mc_menu6|mc_menu7|mc_menu8|mc_menu9|mc_menu10|mc_menu11|"
    "mc_menu12|mc_menuclip|mc_warehouseunlock|mc_warehousemenuclip";
constexpr EdgePieces edgePieces[] = {
    {"mc_topui", "", "txt_level|mc_expclip.txt_num|txt_brooch|txt_passion|txt_luck|txt_gold"},
    // the day scenes' bar with the warehouse offers over it, their side column, the atelier's consumables
    {"menuMC{n}",
     "btn_move1|btn_move2|btn_move3|btn_move4|btn_move5|mc_unlockwarehouse|mc_unlockaddwarehouse|"
     "mc_menuclip3|mc_menuclip5|mc_menuclip6|mc_menuclip7|mc_menuclip8|mc_menuclip17"},
    // the sales floor's counters down its left side, each with its figure, and the day's mission card's Let's
    // Go at its foot
    {"menuMC21",
     "mc_goldsalesclip+txt_goldsales|mc_passionsalesclip+txt_passionsales|mc_lucksalesclip+txt_lucksales|"
     "mc_shoppointsalesclip+txt_shoppointsales|mc_expsalesclip+txt_expsales|"
     "mc_missionpopup.btn_ok"},
    // the atelier's consumables, each icon with its count; the design desk's last row of cards, each with
    // its picture, price and lock, and its make and mannequin buttons along the desk's foot
    {"menuMC22",
     "mc_shopitembar|mc_shopitem1+txt_shopitem1|mc_shopitem2+txt_shopitem2|mc_shopitem3+txt_shopitem3|"
     "mc_clothdeskclip.mc_dpbg9+mc_clothdeskclip.mc_clothdp9+"
     "mc_clothdeskclip.mc_price9+mc_clothdeskclip.mc_lock9|"
     "mc_clothdeskclip.mc_dpbg10+mc_clothdeskclip.mc_clothdp10+"
     "mc_clothdeskclip.mc_price10+mc_clothdeskclip.mc_lock10|"
     "mc_clothdeskclip.mc_dpbg11+mc_clothdeskclip.mc_clothdp11+"
     "mc_clothdeskclip.mc_price11+mc_clothdeskclip.mc_lock11|"
     "mc_clothdeskclip.mc_dpbg12+mc_clothdeskclip.mc_clothdp12+"
     "mc_clothdeskclip.mc_price12+mc_clothdeskclip.mc_lock12|"
     "mc_clothdeskclip.btn_make|mc_clothdeskclip.btn_mannequin"},
    // the design desk's make button, under the hand that points at the mannequin button below it
    {"menuMC22", "mc_clothdeskclip.btn_make", {}, true},
    // research's title ribbon, just under its tabs, which the ring about the lit tabs would cross
    {"menuMC6.mc_title", "", "mc_textclip", false, true},
    // the staff screen's line selectors and buttons along its foot
    {"menuMC4",
     "mc_viewclip2.mc_selectline1|mc_viewclip2.mc_selectline2|mc_viewclip2.mc_selectline3|btn_employinfosave|"
     "mc_pricetyp|btn_employ"},
    // research's last two rows of the list, each with its picture, name, needs and mark, and its hint at
    // the screen's foot, under the words of the page on the tabs
    {"menuMC6",
     "mc_dpbg4+mc_menuclip.mc_rowpic4+mc_menuclip.txt_name4+mc_menuclip.mc_need4+mc_menuclip.mc_rowdone4|"
     "mc_dpbg5+mc_menuclip.mc_rowpic5+mc_menuclip.txt_name5+mc_menuclip.mc_need5+mc_menuclip.mc_rowdone5|"
     "mc_textclip"},
    // the mystery house's START, under the words of the panel's first pages
    {"menuMC16", "mc_uiclip.mc_start"},
    // the collection's set strip and the costume panel's set effect, over the screen's foot
    {"menuMC9", "mc_menuclip|mc_clothviewclip.mc_textclip3|mc_clothviewclip.txt_effect"},
    // the delivery boards' rack tabs, slots and warehouse switch along the foot, under the words of a page
    // that lights every order
    {"menuMC7", deliveryFoot},
    {"menuMC17", deliveryFoot},
    // the visit's way on to the next boutique, beside Next
    {"menuMC11", "btn_move3"},
    // the options screen's way back to the map, under the band's Next
    {"menuMC10", "btn_map"},
    // the workshop's sign, close button and free note, and the memory game's two rows of cards
    {"menuMC13", "mc_sign|btn_map|mc_free|mc_viewcardclip|mc_selectcardclip"},
    // the magazine's entries of its first volume, where its walkthrough runs, and its volume covers
    {"menuMC14",
     "mc_itemclip1.mc_itembuyclip1|mc_itemclip1.mc_itembuyclip2|mc_itemclip1.mc_itembuyclip3|"
     "mc_itemclip1.mc_itembuyclip4|mc_itemclip1.mc_itembuyclip5|mc_itemclip1.mc_itembuyclip6|"
     "mc_itemclip1.mc_itembuyclip7|mc_itemclip1.mc_itembuyclip8|mc_itemclip1.mc_itembuyclip9|"
     "mc_itemclip1.mc_itembuyclip10|mc_itemclip1.mc_itembuyclip11|mc_itemclip1.mc_itembuyclip12|"
     "mc_itemclip1.mc_itembuyclip13|mc_itemclip1.mc_itembuyclip14|mc_dpbg1|mc_dpbg2|mc_dpbg3|mc_dpbg4|"
     "mc_dpbg5|mc_dpbg6|mc_dpbg7|mc_dpbg8|mc_dpbg9|mc_dpbg10"},
    // the dialogs' pieces at their foot: the preparation's fill-all and box buttons with their hint, the
    // branch's OK; at its head, under the band, the preparation's title and its two headings; and its boost
    // items with their heading, beside the box on its right
    {"messageMC",
     "btn_mallfull5|btn_mboxupgrade5|mc_boxhint|btn_yes3|mc_titleband5+mc_textclip5_1|"
     "mc_materialshead|mc_promotionshead+mc_adverallselect|"
     "mc_boostshead+mc_itemallselect+mc_useitemclip5"},
    // the map's two columns, its bottom row and its signpost, and the areas on its island with the kiosk and
    // the mystery house among them
    {"menuMC1",
     "mc_menuclip10|mc_menuclip12|mc_menuclip15|mc_menuclip11|mc_unlock_goto|mc_menuclip3|mc_menuclip5|"
     "mc_menuclip6|mc_menuclip8|mc_menuclip7|mc_menuclip17|mc_menuclip13|mc_menuclip21|mc_questicon|"
     "mc_nextarea|"
     "mc_mapclip.mc_area1|mc_mapclip.mc_area2|mc_mapclip.mc_area3|mc_mapclip.mc_area4|"
     "mc_mapclip.mc_area5|mc_mapclip.mc_area6|mc_mapclip.mc_area7|mc_mapclip.mc_area8|"
     "mc_mapclip.mc_area9|mc_mapclip.mc_area10|mc_mapclip.mc_area11|mc_mapclip.mc_area12|"
     "mc_mapclip.mc_area13|mc_mapclip.mc_area14|mc_mapclip.mc_area15|mc_mapclip.mc_area16|"
     "mc_mapclip.mc_area17|mc_mapclip.mc_area18|mc_mapclip.mc_menuclip14|mc_mapclip.mc_menuclip16|"
     "mc_mapclip.mc_menuclip14_1|mc_mapclip.mc_menuclip16_1"}};
// A figure's box holds some room about its digits: a box that only grazes it cuts nothing.
constexpr double figureRoom = 4;

Rect shrunk(const Rect& r, double by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

bool within(const Rect& in, const Rect& out) {
  return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

// The pieces that the cutters cut now, by the table.
std::vector<std::shared_ptr<Clip>> cutNow(mainclip& g, const Cutters& by) {
  // The row being looked at: is it cut by the hand, by the ring?
  bool byHand = false, byRing = false;
  const auto inSight = [&](const Rect& r) {
    if (!byHand && !byRing) return by.inSight && by.inSight(r);
    // Beside the hand only the pointed control itself (or what holds it) stays, not a neighbour that merely
    // touches it; beside the ring only what lies within it.
    const bool pointed =
        byHand ? !by.aim.empty() && (within(by.aim, r) || within(r, by.aim)) : r.overlaps(by.aim);
    const bool lit = byRing ? within(r, by.ring) : r.overlaps(by.ring);
    return pointed || lit ||
           std::any_of(by.keep.begin(), by.keep.end(), [&r](const Rect& k) { return r.overlaps(k); });
  };
  const auto cuts = [](const Rect& k, const Rect& b) { return k.overlaps(b) && !within(b, k); };
  // The ring cuts a piece that reaches into the lit control itself, not one that only grazes its margin.
  const auto isCut = [&](const Rect& b) {
    return !b.empty() &&
           (b.overlaps(by.figure) ||
            std::any_of(by.faces.begin(), by.faces.end(), [&](const Rect& k) { return cuts(k, b); }) ||
            (byHand && cuts(by.hand, b)) ||
            (byRing && cuts(by.ring, b) && b.overlaps(shrunk(by.ring, by.ringMargin))));
  };
  std::vector<std::shared_ptr<Clip>> cut;
  // The clips of one piece go and come together; a head is cut where its parts are.
  const auto look = [&](const std::vector<Clip*>& piece, const std::string& head, std::string_view parts) {
    std::vector<Rect> rects;
    for (const Clip* p : piece)
      if (parts.empty()) rects.push_back(p->stageBounds());
    eachPath(parts, [&](std::string_view one) {
      if (const Clip* part = shownAt(g, head + "." + std::string(one)))
        rects.push_back(shrunk(part->stageBounds(), figureRoom));
    });
    if (std::none_of(rects.begin(), rects.end(), inSight) && std::any_of(rects.begin(), rects.end(), isCut))
      for (Clip* p : piece) cut.push_back(p->ptr());
  };
  for (const EdgePieces& row : edgePieces) {
    byHand = row.hand;
    byRing = row.ring;
    const auto at = row.head.find("{n}");
    for (int n = 21; n <= (at == std::string_view::npos ? 21 : 24); ++n) {
      std::string head(row.head);
      if (at != std::string_view::npos) head.replace(at, 3, std::to_string(n));
      if (row.pieces.empty()) {
        if (Clip* p = shownAt(g, head)) look({p}, head, row.parts);
        continue;
      }
      eachPath(row.pieces, [&](std::string_view piece) {
        std::vector<Clip*> clips;
        while (!piece.empty()) {
          const auto plus = piece.find('+');
          if (Clip* p = shownAt(g, head + "." + std::string(piece.substr(0, plus)))) clips.push_back(p);
          piece = plus == std::string_view::npos ? std::string_view{} : piece.substr(plus + 1);
        }
        if (!clips.empty()) look(clips, head, {});
      });
    }
  }
  return cut;
}

void veil(mainclip& g, const std::shared_ptr<Clip>& p) {
  std::erase_if(g.cutVeils, [](const mainclip::CutVeil& v) { return v.clip.expired(); });
  for (mainclip::CutVeil& v : g.cutVeils)
    if (v.clip.lock() == p) {
      ++v.holders;
      return;
    }
  g.cutVeils.push_back({p, p->alpha(), 1});
  p->setAlpha(0);
}

void unveil(mainclip& g, const std::shared_ptr<Clip>& p) {
  for (auto v = g.cutVeils.begin(); v != g.cutVeils.end(); ++v) {
    if (v->clip.lock() != p) continue;
    if (--v->holders > 0) return;
    if (p->alpha() == 0) p->setAlpha(v->alpha);
    g.cutVeils.erase(v);
    return;
  }
}

}  // namespace

void CutPieces::hide(const Cutters& cutters) {
  const std::vector<std::shared_ptr<Clip>> cut = cutNow(game_, cutters);
  std::erase_if(held_, [&](const std::weak_ptr<Clip>& kept) {
    auto p = kept.lock();
    if (!p) return true;
    if (std::find(cut.begin(), cut.end(), p) != cut.end()) return false;
    unveil(game_, p);
    return true;
  });
  for (const auto& p : cut) {
    if (holds(*p)) continue;
    held_.push_back(p);
    veil(game_, p);
  }
}

void CutPieces::showAll() {
  for (const auto& kept : held_)
    if (auto p = kept.lock()) unveil(game_, p);
  held_.clear();
}

bool CutPieces::holds(const Clip& piece) const {
  return std::any_of(held_.begin(), held_.end(),
                     [&piece](const auto& kept) { return kept.lock().get() == &piece; });
}

}  // namespace game
