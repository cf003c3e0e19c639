/*
 * Describes the keys of the record in one constant table: the group, kind and source of each, the
 * save call and form field that carry it, and its new-game value. The functions below are all
 * views of that data: keys and find hand out rows, saveFields and saves work out the save calls
 * from them, and newGameWire turns a row's NewGame into text by way of newGameList and joinList.
 * splitList goes the other way, from text to entries. The order of the rows counts, since keys and
 * saves pass it on. Rows and their names are constants, so pointers to them last as long as the
 * program, and no call must come before another.
 */
#include "record/record.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace record {

namespace {

using G = Group;
using K = Kind;
using S = Source;

// group() uses a Group's value as an index into this array, so the rows must stand in the order of
// the enumerators, counted from 0 and with none left out: info is row 0, Top row 14, today_info
// row 16. A new group needs its row at the matching place, or group() would answer with the name
// and shape of another one.
constexpr GroupRow groupRows[] = {
    {G::info, "info", Shape::Row},
    {G::shop, "shop", Shape::Row},
    {G::cloth, "cloth", Shape::Row},
    {G::Material, "Material", Shape::Row},
    {G::Deco, "Deco", Shape::Row},
    {G::Stuff, "Stuff", Shape::Row},
    {G::StoreRack, "StoreRack", Shape::Row},
    {G::AtelierRack, "AtelierRack", Shape::Row},
    {G::WareRack, "WareRack", Shape::Row},
    {G::Item, "Item", Shape::Row},
    {G::Research, "Research", Shape::Row},
    {G::Collection, "Collection", Shape::Row},
    {G::Quest, "Quest", Shape::Optional},
    {G::Achieve, "Achieve", Shape::Row},
    {G::Top, "", Shape::Top},
    {G::Env, "Env", Shape::Object},
    {G::today_info, "today_info", Shape::Object},
};

// New-game values.
constexpr NewGame zero{};
// Serves Number rows that start at 1, such as qGameLevelNum or Env2. newGameWire reads nothing but
// `number` for that kind, so the members for lists and text can stay at their defaults.
constexpr NewGame one{.number = 1};
// Gives the length alone; the "0" entries are made later, by newGameList. The length also matters
// for a Rack: zeros(5) on storeMannequinRackInfoArray travels as "0,0,0,0,0", because newGameWire
// writes emptyRack just for a rack whose length is 0.
constexpr NewGame zeros(int length) {
  return {.length = length};
}
// `from` and `to` count entries from 1 and both are included; entries outside them stay "0".
// marked(10, 1, 4, "1") gives 1,1,1,1,0,0,0,0,0,0, and marked(30, 1, 1, "36") gives 36 followed by
// 29 zeros. The mark is kept as a view, not copied, so it must be text that outlives the table, as
// the string literals here do.
constexpr NewGame marked(int length, int from, int to, std::string_view mark) {
  return {.length = length, .from = from, .to = to, .mark = mark};
}
// The same value as `zero`, under a name that fits rows of lists and racks. What it turns into
// depends on the row's kind: warehouseDeliveryInfo, a List, becomes an empty text, while
// storeClothRackInfoArray1, a Rack, becomes emptyRack.
constexpr NewGame empty{};  // an empty list, or a rack that holds nothing

// Ranges besides the default, 0 or more within the bound: levels, areas, sizes, lines and owned flags.
constexpr Range flag{0, 1};

// clang-format off
constexpr Key table[] = {
    // name                          group        kind       source      save        field  new game
    {"uid",                          G::info,     K::Number, S::Account, "",          0,    zero},
    {"qmGameIdInfoString",           G::info,     K::Text,   S::Account, "",          0,    zero},
    {"qmGameKeyInfo",                G::info,     K::Text,   S::Account, "",          0,    zero},
    {"qmBroochNum",                  G::info,     K::Number, S::Record,  "",          0,    zero},
    {"qmPassionNum",                 G::info,     K::Number, S::Record,  "",          0,    zero},
    {"qmLuckNum",                    G::info,     K::Number, S::Record,  "",          0,    zero},
    {"qmGoldNum",                    G::info,     K::Number, S::Record,  "",          0,    zero},
    {"qmShopPointNum",               G::info,     K::Number, S::Record,  "",          0,    zero},
    {"qGameLevelNum",                G::info,     K::Number, S::Record,  "func_No1",  2,    one, Range{1, 200}},
    {"qmGameExpNum",                 G::info,     K::Number, S::Record,  "func_No1",  3,    zero},
    {"qmGameDailyBonusNum",          G::info,     K::Number, S::Record,  "",          0,    zero},
    {"storyEventDoneArray",          G::info,     K::List,   S::Record,  "func_No1",  4,    zeros(32)},
    {"isShopNameChangeNum",          G::info,     K::Number, S::Record,  "",          0,    zero},

    {"mapAreaNum",                   G::shop,     K::Number, S::Record,  "func_No2",  2,    one, Range{1, 18}},
    {"storeSizeTypNum",              G::shop,     K::Number, S::Record,  "func_No2",  3,    one, Range{1, 3}},
    {"atelierSizeTypNum",            G::shop,     K::Number, S::Record,  "func_No2",  4,    one},
    {"atelierWorkLineMaxNum",        G::shop,     K::Number, S::Record,  "func_No2",  5,    one, Range{1, 3}},
    {"warehouseHoldNum",             G::shop,     K::Number, S::Record,  "func_No2",  6,    zero, flag},
    {"warehouseDeliveryInfo",        G::shop,     K::List,   S::Record,  "func_No2",  7,    empty, counted, truckOrderEntries},
    {"storeClothRackHoldNum",        G::shop,     K::Number, S::Record,  "func_No2",  8,    {.number = 2}},
    {"storeSundryRackHoldNum",       G::shop,     K::Number, S::Record,  "func_No2",  9,    one},
    {"atelierClothRackHoldNum",      G::shop,     K::Number, S::Record,  "func_No2", 10,    one},
    {"atelierSundryRackHoldNum",     G::shop,     K::Number, S::Record,  "func_No2", 11,    one},
    {"warehouseClothRackHoldNum",    G::shop,     K::Number, S::Record,  "func_No2", 12,    one},
    {"warehouseSundryRackHoldNum",   G::shop,     K::Number, S::Record,  "func_No2", 13,    one},
    {"warehouseAddHoldNum",          G::shop,     K::Number, S::Record,  "func_No2", 21,    zero, flag},
    {"addWarehouseClothRackHoldNum", G::shop,     K::Number, S::Record,  "func_No2", 22,    one},
    {"addWarehouseSundryRackHoldNum",G::shop,     K::Number, S::Record,  "func_No2", 23,    one},
    {"qmGameDairyBonusTypNum",       G::shop,     K::Number, S::Record,  "func_No2", 14,    one},
    {"qmGameDairyBonusLevelNum",     G::shop,     K::Number, S::Record,  "func_No2", 15,    one},
    {"storyEventDoneArray2",         G::shop,     K::List,   S::Record,  "func_No2", 16,    zeros(40)},
    {"storyEventDoneArray3",         G::shop,     K::List,   S::Record,  "func_No2", 17,    zeros(40)},
    {"storyEventDoneArray4",         G::shop,     K::List,   S::Record,  "func_No2", 18,    zeros(40)},
    {"questDoneArray",               G::shop,     K::List,   S::Record,  "func_No2", 19,    zeros(20)},
    {"tutorialDataInfoArray",        G::shop,     K::List,   S::Record,  "func_No2", 20,    zeros(40)},

    // Every cloth of type 1 is held once from the start.
    {"clothHoldInfoArray1",          G::cloth,    K::List,   S::Record,  "func_No3",  2,    marked(33, 1, 33, "1")},
    {"clothHoldInfoArray2",          G::cloth,    K::List,   S::Record,  "func_No3",  3,    zeros(54)},
    {"clothHoldInfoArray3",          G::cloth,    K::List,   S::Record,  "func_No3",  4,    zeros(39)},
    {"clothHoldInfoArray4",          G::cloth,    K::List,   S::Record,  "func_No3",  5,    zeros(130)},
    {"clothHoldInfoArray5",          G::cloth,    K::List,   S::Record,  "func_No3",  6,    zeros(20)},
    {"clothHoldInfoArray6",          G::cloth,    K::List,   S::Record,  "func_No3",  7,    zeros(90)},
    {"clothHoldInfoArray7",          G::cloth,    K::List,   S::Record,  "func_No3",  8,    zeros(20)},

    {"materialBoxMaxNum",            G::Material, K::Number, S::Record,  "func_No4",  2,    {.number = 30}, Range{30, 200}},
    {"materialHoldInfoArray",        G::Material, K::List,   S::Record,  "func_No4",  3,    zeros(20)},

    // The basic floor and wallpaper cover the whole store and are laid on every tile and panel; the first
    // rack style, dress room, packing stand and counter are owned and in use; the atelier shows design 1.
    {"storeDecoHoldArray1",          G::Deco,     K::List,   S::Record,  "func_No5",  2,    marked(30, 1, 1, "36")},
    {"storeDecoHoldArray2",          G::Deco,     K::List,   S::Record,  "func_No5",  3,    marked(30, 1, 1, "12")},
    {"storeDecoHoldArray3",          G::Deco,     K::List,   S::Record,  "func_No5",  4,    marked(30, 1, 1, "1")},
    {"storeDecoHoldArray4",          G::Deco,     K::List,   S::Record,  "func_No5",  5,    marked(30, 1, 1, "1")},
    {"storeDecoHoldArray5",          G::Deco,     K::List,   S::Record,  "func_No5",  6,    marked(30, 1, 1, "1")},
    {"storeDecoHoldArray6",          G::Deco,     K::List,   S::Record,  "func_No5",  7,    marked(30, 1, 1, "1")},
    {"storeFloorApplyArray",         G::Deco,     K::List,   S::Record,  "func_No5",  8,    marked(64, 1, 64, "1")},
    {"storeWallpaperApplyArray",     G::Deco,     K::List,   S::Record,  "func_No5",  9,    marked(16, 1, 16, "1")},
    {"storeDecoApplyArray",          G::Deco,     K::List,   S::Record,  "func_No5", 10,    marked(10, 1, 4, "1")},
    {"atelierFloorApplyNum",         G::Deco,     K::Number, S::Record,  "func_No5", 11,    one},
    {"atelierWallpaperApplyNum",     G::Deco,     K::Number, S::Record,  "func_No5", 12,    one},
    {"atelierMaterialBoxApplyNum",   G::Deco,     K::Number, S::Record,  "func_No5", 13,    one},
    {"atelierClothDeskApplyNum",     G::Deco,     K::Number, S::Record,  "func_No5", 14,    one},

    // Cashier 1 is hired and working; cutter, sewer and decorator 1 sit on the first atelier line.
    {"storeStaffHoldArray1",         G::Stuff,    K::List,   S::Record,  "func_No6",  2,    zeros(10)},
    {"storeStaffHoldArray2",         G::Stuff,    K::List,   S::Record,  "func_No6",  3,    zeros(10)},
    {"storeStaffHoldArray3",         G::Stuff,    K::List,   S::Record,  "func_No6",  4,    zeros(10)},
    {"storeStaffHoldArray4",         G::Stuff,    K::List,   S::Record,  "func_No6",  5,    marked(10, 1, 1, "1")},
    {"storeStaffHoldArray5",         G::Stuff,    K::List,   S::Record,  "func_No6",  6,    zeros(10)},
    {"storeStaffEmployArray",        G::Stuff,    K::List,   S::Record,  "func_No6",  7,    marked(10, 4, 4, "1")},
    {"atelierStaffHoldArray1",       G::Stuff,    K::List,   S::Record,  "func_No6",  8,    marked(10, 1, 1, "1")},
    {"atelierStaffHoldArray2",       G::Stuff,    K::List,   S::Record,  "func_No6",  9,    marked(10, 1, 1, "1")},
    {"atelierStaffHoldArray3",       G::Stuff,    K::List,   S::Record,  "func_No6", 10,    marked(10, 1, 1, "1")},
    {"atelierStaffHoldArray4",       G::Stuff,    K::List,   S::Record,  "func_No6", 11,    zeros(10)},
    {"atelierStaffHoldArray5",       G::Stuff,    K::List,   S::Record,  "func_No6", 12,    zeros(10)},
    {"atelierStaffEmployArray",      G::Stuff,    K::List,   S::Record,  "func_No6", 13,    marked(15, 1, 3, "1")},

    // Mannequins are not racks that can be "EMPTY": their lists always travel whole.
    {"storeClothRackInfoArray1",     G::StoreRack, K::Rack,  S::Record,  "func_No7",  2,    empty, counted, rackMostEntries},
    {"storeClothRackPriceArray1",    G::StoreRack, K::Rack,  S::Record,  "func_No7",  3,    empty, counted, rackMostEntries},
    {"storeClothRackInfoArray2",     G::StoreRack, K::Rack,  S::Record,  "func_No7",  4,    empty, counted, rackMostEntries},
    {"storeClothRackPriceArray2",    G::StoreRack, K::Rack,  S::Record,  "func_No7",  5,    empty, counted, rackMostEntries},
    {"storeClothRackInfoArray3",     G::StoreRack, K::Rack,  S::Record,  "func_No7",  6,    empty, counted, rackMostEntries},
    {"storeClothRackPriceArray3",    G::StoreRack, K::Rack,  S::Record,  "func_No7",  7,    empty, counted, rackMostEntries},
    {"storeSundryRackInfoArray1",    G::StoreRack, K::Rack,  S::Record,  "func_No7",  8,    empty, counted, rackMostEntries},
    {"storeSundryRackPriceArray1",   G::StoreRack, K::Rack,  S::Record,  "func_No7",  9,    empty, counted, rackMostEntries},
    {"storeSundryRackInfoArray2",    G::StoreRack, K::Rack,  S::Record,  "func_No7", 10,    empty, counted, rackMostEntries},
    {"storeSundryRackPriceArray2",   G::StoreRack, K::Rack,  S::Record,  "func_No7", 11,    empty, counted, rackMostEntries},
    {"storeClothMannequinTyp",       G::StoreRack, K::Number, S::Record, "func_No7", 12,    zero},
    {"storeSundryMannequinTyp",      G::StoreRack, K::Number, S::Record, "func_No7", 13,    zero},
    {"storeMannequinRackInfoArray",  G::StoreRack, K::Rack,  S::Record,  "func_No7", 14,    zeros(5)},
    {"storeMannequinRackPriceArray", G::StoreRack, K::Rack,  S::Record,  "func_No7", 15,    zeros(5)},

    {"atelierClothRackInfoArray1",   G::AtelierRack, K::Rack, S::Record, "func_No8",  2,    empty, counted, rackMostEntries},
    {"atelierClothRackPriceArray1",  G::AtelierRack, K::Rack, S::Record, "func_No8",  3,    empty, counted, rackMostEntries},
    {"atelierClothRackInfoArray2",   G::AtelierRack, K::Rack, S::Record, "func_No8",  4,    empty, counted, rackMostEntries},
    {"atelierClothRackPriceArray2",  G::AtelierRack, K::Rack, S::Record, "func_No8",  5,    empty, counted, rackMostEntries},
    {"atelierSundryRackInfoArray1",  G::AtelierRack, K::Rack, S::Record, "func_No8",  6,    empty, counted, rackMostEntries},
    {"atelierSundryRackPriceArray1", G::AtelierRack, K::Rack, S::Record, "func_No8",  7,    empty, counted, rackMostEntries},

    // The load lists warehouse 1 before warehouse 2; the save's form goes by rack number, cloth before sundry.
    {"warehouseClothRackInfoArray1",   G::WareRack, K::Rack, S::Record, "func_No9",  2, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray1",  G::WareRack, K::Rack, S::Record, "func_No9",  3, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray2",   G::WareRack, K::Rack, S::Record, "func_No9",  4, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray2",  G::WareRack, K::Rack, S::Record, "func_No9",  5, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray3",   G::WareRack, K::Rack, S::Record, "func_No9",  6, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray3",  G::WareRack, K::Rack, S::Record, "func_No9",  7, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray4",   G::WareRack, K::Rack, S::Record, "func_No9",  8, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray4",  G::WareRack, K::Rack, S::Record, "func_No9",  9, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray5",   G::WareRack, K::Rack, S::Record, "func_No9", 10, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray5",  G::WareRack, K::Rack, S::Record, "func_No9", 11, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray6",   G::WareRack, K::Rack, S::Record, "func_No9", 12, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray6",  G::WareRack, K::Rack, S::Record, "func_No9", 13, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray7",   G::WareRack, K::Rack, S::Record, "func_No9", 14, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray7",  G::WareRack, K::Rack, S::Record, "func_No9", 15, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray8",   G::WareRack, K::Rack, S::Record, "func_No9", 16, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray8",  G::WareRack, K::Rack, S::Record, "func_No9", 17, empty, counted, rackMostEntries},
    {"warehouseSundryRackInfoArray1",  G::WareRack, K::Rack, S::Record, "func_No9", 34, empty, counted, rackMostEntries},
    {"warehouseSundryRackPriceArray1", G::WareRack, K::Rack, S::Record, "func_No9", 35, empty, counted, rackMostEntries},
    {"warehouseSundryRackInfoArray2",  G::WareRack, K::Rack, S::Record, "func_No9", 36, empty, counted, rackMostEntries},
    {"warehouseSundryRackPriceArray2", G::WareRack, K::Rack, S::Record, "func_No9", 37, empty, counted, rackMostEntries},
    {"warehouseSundryRackInfoArray3",  G::WareRack, K::Rack, S::Record, "func_No9", 38, empty, counted, rackMostEntries},
    {"warehouseSundryRackPriceArray3", G::WareRack, K::Rack, S::Record, "func_No9", 39, empty, counted, rackMostEntries},
    {"warehouseSundryRackInfoArray4",  G::WareRack, K::Rack, S::Record, "func_No9", 40, empty, counted, rackMostEntries},
    {"warehouseSundryRackPriceArray4", G::WareRack, K::Rack, S::Record, "func_No9", 41, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray9",   G::WareRack, K::Rack, S::Record, "func_No9", 18, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray9",  G::WareRack, K::Rack, S::Record, "func_No9", 19, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray10",  G::WareRack, K::Rack, S::Record, "func_No9", 20, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray10", G::WareRack, K::Rack, S::Record, "func_No9", 21, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray11",  G::WareRack, K::Rack, S::Record, "func_No9", 22, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray11", G::WareRack, K::Rack, S::Record, "func_No9", 23, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray12",  G::WareRack, K::Rack, S::Record, "func_No9", 24, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray12", G::WareRack, K::Rack, S::Record, "func_No9", 25, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray13",  G::WareRack, K::Rack, S::Record, "func_No9", 26, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray13", G::WareRack, K::Rack, S::Record, "func_No9", 27, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray14",  G::WareRack, K::Rack, S::Record, "func_No9", 28, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray14", G::WareRack, K::Rack, S::Record, "func_No9", 29, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray15",  G::WareRack, K::Rack, S::Record, "func_No9", 30, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray15", G::WareRack, K::Rack, S::Record, "func_No9", 31, empty, counted, rackMostEntries},
    {"warehouseClothRackInfoArray16",  G::WareRack, K::Rack, S::Record, "func_No9", 32, empty, counted, rackMostEntries},
    {"warehouseClothRackPriceArray16", G::WareRack, K::Rack, S::Record, "func_No9", 33, empty, counted, rackMostEntries},
    {"warehouseSundryRackInfoArray5",  G::WareRack, K::Rack, S::Record, "func_No9", 42, empty, counted, rackMostEntries},
    {"warehouseSundryRackPriceArray5", G::WareRack, K::Rack, S::Record, "func_No9", 43, empty, counted, rackMostEntries},
    {"warehouseSundryRackInfoArray6",  G::WareRack, K::Rack, S::Record, "func_No9", 44, empty, counted, rackMostEntries},
    {"warehouseSundryRackPriceArray6", G::WareRack, K::Rack, S::Record, "func_No9", 45, empty, counted, rackMostEntries},
    {"warehouseSundryRackInfoArray7",  G::WareRack, K::Rack, S::Record, "func_No9", 46, empty, counted, rackMostEntries},
    {"warehouseSundryRackPriceArray7", G::WareRack, K::Rack, S::Record, "func_No9", 47, empty, counted, rackMostEntries},
    {"warehouseSundryRackInfoArray8",  G::WareRack, K::Rack, S::Record, "func_No9", 48, empty, counted, rackMostEntries},
    {"warehouseSundryRackPriceArray8", G::WareRack, K::Rack, S::Record, "func_No9", 49, empty, counted, rackMostEntries},

    {"shopItemHoldInfoArray",          G::Item,     K::List, S::Record, "func_No22",  2, zeros(10)},
    {"fashionMagazineItemInfoArray1",  G::Item,     K::List, S::Record, "func_No22",  3, zeros(14)},
    {"fashionMagazineItemInfoArray2",  G::Item,     K::List, S::Record, "func_No22",  4, zeros(14)},
    {"fashionMagazineItemInfoArray3",  G::Item,     K::List, S::Record, "func_No22",  5, zeros(14)},
    {"fashionMagazineItemInfoArray4",  G::Item,     K::List, S::Record, "func_No22",  6, zeros(14)},
    {"fashionMagazineItemInfoArray5",  G::Item,     K::List, S::Record, "func_No22",  7, zeros(14)},
    {"fashionMagazineItemInfoArray6",  G::Item,     K::List, S::Record, "func_No22",  8, zeros(14)},
    {"fashionMagazineItemInfoArray7",  G::Item,     K::List, S::Record, "func_No22",  9, zeros(14)},
    {"fashionMagazineItemInfoArray8",  G::Item,     K::List, S::Record, "func_No22", 10, zeros(14)},

    // Passion put in (_1), then luck put in (_2), for each research tab.
    {"researchClothProgressTyp1_1",    G::Research, K::List, S::Record, "func_No23",  2, zeros(10)},
    {"researchClothProgressTyp1_2",    G::Research, K::List, S::Record, "func_No23",  3, zeros(10)},
    {"researchClothProgressTyp2_1",    G::Research, K::List, S::Record, "func_No23",  4, zeros(10)},
    {"researchClothProgressTyp2_2",    G::Research, K::List, S::Record, "func_No23",  5, zeros(10)},
    {"researchClothProgressTyp3_1",    G::Research, K::List, S::Record, "func_No23",  6, zeros(10)},
    {"researchClothProgressTyp3_2",    G::Research, K::List, S::Record, "func_No23",  7, zeros(10)},
    {"researchClothProgressTyp4_1",    G::Research, K::List, S::Record, "func_No23",  8, zeros(10)},
    {"researchClothProgressTyp4_2",    G::Research, K::List, S::Record, "func_No23",  9, zeros(10)},
    {"researchClothProgressTyp5_1",    G::Research, K::List, S::Record, "func_No23", 10, zeros(10)},
    {"researchClothProgressTyp5_2",    G::Research, K::List, S::Record, "func_No23", 11, zeros(10)},
    {"researchClothProgressTyp6_1",    G::Research, K::List, S::Record, "func_No23", 12, zeros(10)},
    {"researchClothProgressTyp6_2",    G::Research, K::List, S::Record, "func_No23", 13, zeros(10)},
    {"researchClothProgressTyp7_1",    G::Research, K::List, S::Record, "func_No23", 14, zeros(10)},
    {"researchClothProgressTyp7_2",    G::Research, K::List, S::Record, "func_No23", 15, zeros(10)},
    {"researchClothProgressTyp8_1",    G::Research, K::List, S::Record, "func_No23", 16, zeros(10)},
    {"researchClothProgressTyp8_2",    G::Research, K::List, S::Record, "func_No23", 17, zeros(10)},

    {"collectionDoneArray2",           G::Collection, K::List, S::Record, "func_No24", 2, zeros(20)},
    {"collectionDoneArray3",           G::Collection, K::List, S::Record, "func_No24", 3, zeros(10)},
    {"collectionDoneArray4",           G::Collection, K::List, S::Record, "func_No24", 4, zeros(13)},
    {"collectionDoneArray5",           G::Collection, K::List, S::Record, "func_No24", 5, zeros(18)},

    // The active quest; a serial of 0 means none. The quest calls of a later step write it.
    {"sn",                             G::Quest,    K::Number, S::Record, "",          0, zero},
    {"questTypNum",                    G::Quest,    K::Number, S::Record, "",          0, zero},
    {"questChallengeNum",              G::Quest,    K::Number, S::Record, "",          0, zero},
    {"questRewardNum",                 G::Quest,    K::Number, S::Record, "",          0, zero},
    {"questProgressNum",               G::Quest,    K::Number, S::Record, "",          0, zero},

    // Every achievement starts on its first step.
    {"achieveLevelArray",              G::Achieve,  K::List, S::Record, "func_No25",  2, marked(20, 1, 20, "1")},
    {"achieveProgressNumArray",        G::Achieve,  K::List, S::Record, "func_No25",  3, zeros(20)},

    {"qmGameVersionInfo",              G::Top,      K::Text,   S::Setting, "",          0, {.text = "1.1.12"}},
    {"currentTime",                    G::Top,      K::Text,   S::Clock,   "",          0, zero},
    {"visitUserNum",                   G::Top,      K::Number, S::Record,  "",          0, zero},
    {"isSaveDateString",               G::Top,      K::Text,   S::Record,  "",          0, zero},
    {"isEvent",                        G::Top,      K::Number, S::Setting, "",          0, zero},
    {"eventScript",                    G::Top,      K::Text,   S::Setting, "",          0, zero},
    {"eventLink",                      G::Top,      K::Text,   S::Setting, "",          0, zero},
    {"isDailyKeyword",                 G::Top,      K::Number, S::Setting, "",          0, zero},
    // The best day's profit and gross takings: the ranking save keeps the higher of the stored and the sent.
    {"topSalesNum",                    G::Top,      K::Number, S::Record,  "func_No46", 2, zero, counted, 0, "sc"},
    {"topSalesAmountNum",              G::Top,      K::Number, S::Record,  "func_No46", 3, zero, counted, 0, "sa"},

    // Server switches: 2 the mystery house's event item, 9 the daily number of rewarded videos.
    {"Env1",                           G::Env,      K::Number, S::Setting, "",          0, zero},
    {"Env2",                           G::Env,      K::Number, S::Setting, "",          0, one},
    {"Env3",                           G::Env,      K::Number, S::Setting, "",          0, zero},
    {"Env4",                           G::Env,      K::Number, S::Setting, "",          0, zero},
    {"Env5",                           G::Env,      K::Number, S::Setting, "",          0, zero},
    {"Env6",                           G::Env,      K::Number, S::Setting, "",          0, zero},
    {"Env7",                           G::Env,      K::Number, S::Setting, "",          0, zero},
    {"Env8",                           G::Env,      K::Number, S::Setting, "",          0, zero},
    {"Env9",                           G::Env,      K::Number, S::Setting, "",          0, {.number = 5}},
    {"Env10",                          G::Env,      K::Number, S::Setting, "",          0, zero},

    {"adverCountNum",                  G::today_info, K::Number, S::Today, "",          0, zero},
    {"eventCountNum",                  G::today_info, K::Number, S::Today, "",          0, zero},
    {"questCountNum",                  G::today_info, K::Number, S::Today, "",          0, zero},
};
// clang-format on

}  // namespace

// The rows come in the order they are written in the table, which is not the order of the save
// fields: the second warehouse's cloth racks (fields 18 to 33) stand after the first one's sundry
// racks (34 to 41). Code that writes a save's form needs saveFields instead. The span refers to
// the table itself, so nothing is copied and it never goes stale.
std::span<const Key> keys() {
  return table;
}

// Looks a key up by its exact name, with upper and lower case told apart, and gives nullptr for a
// name the table does not hold, so a caller with a name from outside must test the result. The
// pointer leads to the row in the table, not to a copy; two lookups of one name give the same
// address, and nobody has to free it.
const Key* find(std::string_view name) {
  // Built once, on the first call, and shared by the later ones; the language makes that first
  // build happen just once even when several threads arrive together. After it the map is const
  // and is only read. The table itself is a compile-time constant, so find also works while other
  // static objects are still being set up.
  static const auto index = [] {
    std::unordered_map<std::string_view, const Key*> byName;
    // Both the view and the pointer refer to the table and its literals, so the map owns no text
    // of its own. emplace leaves an entry alone when its name is already there, so of two rows
    // with one name the later could not be found; a name must therefore stand in the table once.
    for (const Key& key : table) byName.emplace(key.name, &key);
    return byName;
  }();
  auto found = index.find(name);
  return found == index.end() ? nullptr : found->second;
}

// Collects the rows that one save call carries and puts them in the order of its form. For
// "func_No2" the table has fields 2 to 13, then 21 to 23, then 14 to 20, and the result runs from
// 2 to 23. A name that no row uses gives an empty vector. The vector belongs to the caller, the
// rows it points to stay in the table.
std::vector<const Key*> saveFields(std::string_view save) {
  std::vector<const Key*> fields;
  // Rows that no save carries have an empty save name and field 0. The test on `field` keeps them
  // out even when `save` is empty; without it such a call would return all of them, the account
  // and setting keys included.
  for (const Key& key : table)
    if (key.save == save && key.field > 0) fields.push_back(&key);
  // The field number alone decides the order, and std::sort does not promise to keep equal
  // elements as they were. The order is therefore fixed only while each field number is used once
  // within a save; a new row needs a number that its save does not have yet. The same number in
  // two different saves does no harm, since the rows were picked by save first.
  std::sort(fields.begin(), fields.end(), [](const Key* a, const Key* b) { return a->field < b->field; });
  return fields;
}

// Lists each save call once, in the order in which the table first names it: func_No1 to func_No9,
// then func_No22 to func_No25, then func_No46. Moving the first row of a save can thus change this
// order. The names are views of the table's literals and stay valid after the vector is gone.
std::vector<std::string_view> saves() {
  std::vector<std::string_view> names;
  // The empty name marks a row that no save writes, so it is not a save itself. The search through
  // the names found so far drops repeats: func_No1 stands on three rows and is added at the first.
  // It must be written std::find, as plain find would also bring in this namespace's lookup by key
  // name. The list stays short, so a search from its start each time costs little.
  for (const Key& key : table)
    if (!key.save.empty() && std::find(names.begin(), names.end(), key.save) == names.end())
      names.push_back(key.save);
  return names;
}

// Gives the groups in the order of the Group enumerators, as a view of the constant array. The
// name of the Top row is empty, so code that goes through the groups has to look at `shape` before
// it uses a name.
std::span<const GroupRow> groups() {
  return groupRows;
}

// Takes a row by position, without a search, which works because groupRows follows the order of
// the enumerators. The argument has to be one of the named Group values: the index is not compared
// with the size of the array, so a number from outside cast to Group must be checked by the
// caller. The reference stays valid as long as the program runs.
const GroupRow& group(Group group) {
  return groupRows[static_cast<std::size_t>(group)];
}

// Spells out a NewGame as list entries: first all "0", then the mark on the entries from `from` to
// `to`. For storeStaffEmployArray, marked(10, 4, 4, "1"), that gives 0,0,0,1,0,0,0,0,0,0. A length
// of 0 gives no entries. Only the list members are read, so the call has a meaning for rows of
// kind List and Rack; newGameWire makes it for just those two.
std::vector<std::string> newGameList(const Key& key) {
  const NewGame& value = key.newGame;
  // The parentheses matter: they ask for `length` copies of "0", where braces would be read as a
  // list of values. The length must not be negative, as it turns into an unsigned count.
  std::vector<std::string> entries(value.length, "0");
  // Entries count from 1 and the vector from 0, hence `entry - 1` below. Asking for at least 1
  // keeps that index from going under 0, and a `from` below 1 ends the loop at once, so nothing is
  // marked. The comparison with `length` stops a `to` that lies past the end: a length of 10 with
  // marks from 8 to 12 would change entries 8, 9 and 10 and no more.
  for (int entry = value.from; entry >= 1 && entry <= value.to && entry <= value.length; ++entry)
    entries[entry - 1] = std::string(value.mark);
  return entries;
}

// Writes a key's new-game value as the text that stands for it on the wire. The kind alone picks
// the member of NewGame that is read, so a row whose kind and value do not match, say a Number
// given zeros(10), would lose its value without a word. The source is not looked at: a key that
// comes from the account or the clock gets its table value too, and the caller has to decide
// whether to use it.
std::string newGameWire(const Key& key) {
  switch (key.kind) {
    // Plain decimal digits with no padding: materialBoxMaxNum gives "30".
    case Kind::Number:
      return std::to_string(key.newGame.number);
    case Kind::Text:
      return std::string(key.newGame.text);
    // A list of length 0, such as warehouseDeliveryInfo, comes out as an empty text, which
    // splitList reads back as no entries.
    case Kind::List:
      return joinList(newGameList(key));
    // A rack differs from a list in one case, the length of 0: it then sends the word emptyRack in
    // place of an empty text. Mannequin racks have five entries from the start, so they take the
    // other branch and travel as "0,0,0,0,0".
    case Kind::Rack:
      return key.newGame.length == 0 ? std::string(emptyRack) : joinList(newGameList(key));
  }
  // Reached just when `kind` holds none of the values named above. The switch has no default, so
  // that a compiler with the usual warnings on can point here when Kind gains a value.
  return {};
}

// Puts the entries in one text with a comma between neighbours and none at either end. Nothing is
// escaped, so an entry must hold no comma: {"1,2", "3"} gives "1,2,3", which splitList reads as
// three entries. No entries and one empty entry both give an empty text, and splitList takes that
// as no entries.
std::string joinList(const std::vector<std::string>& entries) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The comma goes before every entry but the first, which spares cutting one off the end
    // afterwards.
    if (i > 0) text += ',';
    text += entries[i];
  }
  return text;
}

// Cuts the text at every comma and keeps empty pieces, so that positions hold: "1,,3" gives three
// entries with an empty one in the middle, and "1," gives two, the last one empty. Entries are
// neither trimmed nor checked to be numbers. They are copies, so they may outlive `text`.
std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> entries;
  // An empty text means an empty list. Without this line the loop would add one empty entry, and
  // the empty text that joinList makes from no entries would come back as one.
  if (text.empty()) return entries;
  std::size_t start = 0;
  while (true) {
    // For "1,0,12" the commas are found at 1 and 3, so the pieces start at 0, 2 and 4; the search
    // from 4 finds no comma, and the last piece takes the rest, "12". After a comma at the very
    // end `start` equals the size of the text, which both find and substr allow, and the piece is
    // empty.
    const std::size_t comma = text.find(',', start);
    entries.emplace_back(
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    // This test has to come after the piece is added, or the last entry would be lost, and before
    // `start` moves on: npos + 1 wraps round to 0, and the loop would begin again at the front of
    // the text and never end.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return entries;
}

}  // namespace record
