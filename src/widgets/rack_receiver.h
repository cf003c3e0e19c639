// A day scene whose racks take goods sent off the sales floor by its rack pop-up (the two warehouses).
// The floor finds it among the day scenes; a scene that is not one takes nothing.
#pragma once

#include <string>

namespace widgets {

class RackReceiver {
 public:
  virtual ~RackReceiver() = default;
  // The first rack of the kind (1 cloth, 2 sundries) that the scene shows and that has room for one more
  // item, or 0 when none has.
  virtual int receivingRack(int kind) const = 0;
  // Clears the pictures of that rack, appends the item (code and price as the racks keep them) and draws
  // the rack again.
  virtual void receiveRackItem(int kind, int rack, const std::string& code, const std::string& price) = 0;

  int isClothMovingNum = 1;  // the scene's move lock: 1 free, 0 while goods move into or out of its racks
};

}  // namespace widgets
