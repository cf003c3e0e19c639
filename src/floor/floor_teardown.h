// The floor's texts in the player's language, and the end of a business day: the floor emptied of
// customers, pictures and motion, and the day's values handed back to the main object's reset.
#pragma once

namespace salesfloor {

class SalesFloor;

void gameLanguageStoreSet(SalesFloor& floor);
void salesStoreOutSet(SalesFloor& floor);

}  // namespace salesfloor
