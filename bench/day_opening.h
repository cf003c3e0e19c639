// The benchmarks' store: a stocked size-3 store with five staff, played from the title to the clock's start.
#pragma once

namespace bench {

inline constexpr const char* dayOpening = R"(
player qmGoldNum=5000 mapAreaNum=3 storeSizeTypNum=3 storeClothRackHoldNum=3 storeSundryRackHoldNum=2
player storeStaffEmployArray=1,1,1,1,1,0,0,0,0,0 storeStaffHoldArray3=1,0,0,0,0,0,0,0,0,0
player storeClothRackInfoArray1=31,32,33,34,35 storeClothRackPriceArray1=100,100,100,100,100
player storeClothRackInfoArray2=36,37,38,39,310 storeClothRackPriceArray2=120,120,120,120,120
player storeClothRackInfoArray3=311,312,313,314,317 storeClothRackPriceArray3=90,90,90,90,90
player storeSundryRackInfoArray1=315,316,318 storeSundryRackPriceArray1=50,50,50
player storeSundryRackInfoArray2=321,324 storeSundryRackPriceArray2=60,60
enter
tap menuMC1.mc_menuclip21
until messageMC.label == gameready
tap messageMC.btn_yes5
until menuMC21.mc_missionpopup.x == 0
tap menuMC21.mc_missionpopup.btn_ok
)";

}  // namespace bench
