#include "visit/visit_calls.h"

#include "game/mainclip.h"
#include "server/link.h"

namespace visit {

void zgQuillaModeGotoDataLoad(game::mainclip&) {}
void zgQuillaModeGotoAdverDataLoad(game::mainclip&, const std::string&) {}

}  // namespace visit
