// The neighbour boutiques: a dozen furnished and staffed boutiques that every database has, so that a lone
// player has somewhere to visit. They are not people: they have no account, nobody signs in to them, and
// they take no part in rankings, mail or deliveries. Their records sit with the players' under numbers far
// above any player's.
#pragma once

#include <cstdint>

#include "backend/database.h"
#include "backend/visits.h"

namespace backend {

// Opens the neighbours' boutiques, once for each database.
void seedNeighbours(Database& db);

}  // namespace backend
