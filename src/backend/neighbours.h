// The neighbour boutiques: a dozen furnished and staffed boutiques that a fresh database starts with, so that
// a lone player has somewhere to visit. They are not people: nobody signs in to them.
#pragma once

#include <cstdint>

#include "backend/database.h"

namespace backend {

// Opens the neighbours' boutiques once, in a database that has no account yet.
void seedNeighbours(Database& db);
bool isNeighbour(Database& db, std::int64_t uid);

}  // namespace backend
