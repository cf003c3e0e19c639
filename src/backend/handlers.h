// The handlers of the endpoints, one subject a file: accounts.cpp, load.cpp, saves.cpp, currency.cpp,
// daily.cpp, boards.cpp, deliveries.cpp.
#pragma once

#include "backend/call.h"

namespace backend {

Reply keyCheck(Call& call);     // Chk_Key
Reply keyChange(Call& call);    // Change_key
Reply nameCheck(Call& call);    // Chk_Uname
Reply accountMake(Call& call);  // New_Make_id
Reply nameChange(Call& call);   // func_No50

Reply load(Call& call);  // Load_Data

Reply blockSave(Call& call);  // the saves of the "" convention, by the record table
Reply topSales(Call& call);   // func_No46

Reply currencyChange(Call& call);  // func_No10 .. func_No19

Reply serverTime(Call& call);  // func_No62
Reply dailyBonus(Call& call);  // func_No38
Reply dailyCount(Call& call);  // func_No55

Reply advertBoard(Call& call);  // func_No21
Reply mailList(Call& call);     // func_No39

// The delivery boards and their gift mails (deliveries.cpp).
Reply delivery(Call& call);  // func_No34, 35, 37, 43, 52 (overseas), func_No56 .. func_No60 (express)
Reply giftMail(Call& call);  // func_No40

// The mailbox, the coupons and the day's keyword, and the rankings (mailbox.cpp, coupons.cpp, rankings.cpp).
Reply mailDelete(Call& call);  // func_No41
Reply couponUse(Call& call);   // func_No45
Reply keywordUse(Call& call);  // func_No47
Reply rankings(Call& call);    // func_No51
// Visits (visits.cpp) and the adverts of the board (boards.cpp).
Reply visitDraw(Call& call);        // func_No61
Reply visitAdvertiser(Call& call);  // func_No54
Reply pickup(Call& call);           // func_No27
Reply visitLog(Call& call);         // func_No42
Reply itemSave(Call& call);         // func_No22, with the visitors' gift
Reply advertPlace(Call& call);      // func_No20
// The active quest (quests.cpp).
Reply questRegistration(Call& call);  // func_No31
Reply questProgress(Call& call);      // func_No32
Reply questDone(Call& call);          // func_No33

}  // namespace backend
