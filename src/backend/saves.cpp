// The record's block saves: each field that comes with a value replaces the stored one, and a field sent as
// "" keeps it. The ranking save keeps the best day instead of the last.
#include <algorithm>

#include "backend/checks.h"
#include "backend/handlers.h"
#include "backend/player_record.h"
#include "record/record.h"

namespace backend {

Reply blockSave(Call& call) {
  for (const record::Key* key : record::saveFields(call.endpoint)) {
    const std::string& value = call.fields.text(key->formName());
    if (value.empty()) continue;
    // Numbers are kept in their plain form, whatever leading zeros they came with.
    writeValue(call.db, call.uid, key->name,
               key->kind == record::Kind::Number ? std::to_string(*parseNumber(value)) : value);
  }
  return ok();
}

Reply topSales(Call& call) {
  for (const record::Key* key : record::saveFields(call.endpoint)) {
    const std::string& value = call.fields.text(key->formName());
    if (value.empty()) continue;
    const std::int64_t best = std::max(readNumber(call.db, call.uid, key->name), *parseNumber(value));
    writeValue(call.db, call.uid, key->name, std::to_string(best));
  }
  // How many type-4 and type-6 designs the player holds, for the rankings.
  struct Held {
    const char* field;
    const char* column;
  };
  for (const Held held : {Held{"ca", "type4_held"}, Held{"pa", "type6_held"}}) {
    const std::string& value = call.fields.text(held.field);
    if (value.empty()) continue;
    auto& write = call.db.statement(std::string("INSERT INTO standing(uid, ") + held.column +
                                    ") VALUES(?, ?) ON CONFLICT(uid) DO UPDATE SET " + held.column +
                                    " = excluded." + held.column);
    write.bind(1, call.uid);
    write.bind(2, *parseNumber(value));
    write.exec();
  }
  return ok();
}

}  // namespace backend
