// The cloth and sundry catalogue: the 363 designs in seven types that the boutique makes and
// sells, how an item is named and stored, what it is, what it costs to make and what it sells for.
//
// An item is a type 1..7 and a number 1..clothTypeSize(type). Every look-up takes any pair and
// answers "none" (an empty or zero result, false) for a pair that is no item.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/types.h"

namespace data {

// The types: 1 starter line, 2 local items of the areas, 3 research costumes, 4 costume sets,
// 5 magazine rewards, 6 mystery house sets, 7 mystery house specials.
inline constexpr int currentClothdeskCategoryMaxNum = 7;
inline constexpr int clothItemCount = 363;

struct Item {
  int type = 0;
  int number = 0;
  friend bool operator==(const Item&, const Item&) = default;
};

bool isClothItem(int type, int number);
int clothTypeSize(int type);  // 33, 54, 39, 130, 8, 90, 9; 0 for no type

// Each type is cut into consecutive sub-groups: the design desk's sub-menus, the collection's
// sets, the research categories, the areas of the local items.
int clothSubGroupCount(int type);               // 3, 18, 8, 13, 1, 18, 1
int clothSubGroupSize(int type, int subGroup);  // at most 11
struct SubGroupPlace {
  int subGroup = 0;
  int position = 0;  // from 1
  friend bool operator==(const SubGroupPlace&, const SubGroupPlace&) = default;
};
std::optional<SubGroupPlace> clothSubGroupOf(int type, int number);
// The item number at a position of a sub-group, or 0.
int clothNumberAt(int type, int subGroup, int position);

// Clothing goes on cloth racks and the cloth mannequin, a sundry on sundry racks and the sundry
// mannequin. The letters are those of the stored division lists.
enum class ClothDivision : char { Cloth = 'c', Sundry = 'g' };
std::optional<ClothDivision> clothDivision(int type, int number);
bool isSundry(int type, int number);

// The text that stores an item on racks, mannequins and boards: the type digit, then the number
// ("412"). "00" stands for no item.
inline constexpr std::string_view noClothCode = "00";
std::string clothCode(int type, int number);
std::optional<Item> parseClothCode(std::string_view code);

// The library picture of an item: "c" + code for the large picture, "rc" + code for the rack's.
enum class ItemPicture { Large, Rack };
std::string itemPictureName(ItemPicture picture, int type, int number);

// The item's name, "item.<type>.<number>", or "" for no item.
std::string itemNameKey(int type, int number);

// The base price in gold at price tiers 1..5 (indexes 0..4); all 0 for no item.
using BaseAmounts = std::array<Gold, 5>;
BaseAmounts clothBaseAmount(int type, int number);
// The tier that a design's holding count selects: 1 up to 100, then one more for each hundred, 5 above 400.
int clothPriceTier(std::int64_t holdingCount);

// The materials (kinds 1..14, rising, none twice) that one making consumes, one unit each; empty for
// no item.
std::span<const int> clothRecipe(int type, int number);

}  // namespace data
