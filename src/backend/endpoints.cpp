#include "backend/endpoints.h"

#include <algorithm>

#include "backend/handlers.h"
#include "record/currencies.h"
#include "record/record.h"

namespace backend {

namespace {

constexpr std::string_view missing = "NotInputParameter";
// The spelling of the facility, holdings, decoration and staff saves, the daily bonus and the advert board.
constexpr std::string_view missingShort = "NotInputParamter";

// The saves whose fields are rows of the record table: each stores what it is sent and keeps what comes as
// "".
struct BlockSave {
  std::string_view name;
  std::string_view badField;
};
constexpr BlockSave blockSaves[] = {
    {"func_No1", missing},       // level, experience, story flags
    {"func_No2", missingShort},  // facilities and progress
    {"func_No3", missingShort},  // cloth holdings
    {"func_No4", missingShort},  // materials
    {"func_No5", missingShort},  // decoration
    {"func_No6", missingShort},  // staff
    {"func_No7", missing},       // sales-floor racks
    {"func_No8", missing},       // atelier racks
    {"func_No9", missing},       // warehouse racks
    {"func_No22", missing},      // shop items and magazine pages
    {"func_No23", missing},      // research
    {"func_No24", missing},      // collections
    {"func_No25", missing},      // achievements
};

std::vector<FieldRule> recordFields(std::string_view save) {
  std::vector<FieldRule> rules;
  for (const record::Key* key : record::saveFields(save))
    rules.push_back({key->formName(), checkOf(key->kind), key->range, key->mostEntries()});
  return rules;
}

constexpr record::Range counted = record::counted;

// A count of the designs of a cloth type held: no more than the catalogue has of that type.
record::Range designsOf(int type) {
  const record::Key* holding = record::find("clothHoldInfoArray" + std::to_string(type));
  return {0, static_cast<std::int64_t>(record::newGameList(*holding).size())};
}

std::vector<Endpoint> build() {
  using enum Access;
  using enum Check;
  // clang-format off
  std::vector<Endpoint> rows = {
      // name         access  fields besides ud                                 handler      bad field
      {"Chk_Key",     Anyone, {{"mk", Secret}},                                 keyCheck,    missing},
      {"Change_key",  Anyone, {{"lk", Secret}, {"mk", Secret}},                 keyChange,   missing},
      {"Chk_Uname",   Anyone, {{"un", Name}},                                   nameCheck,   missing},
      {"New_Make_id", Anyone, {{"un", Name}, {"mk", Secret}},                   accountMake, missing},
      {"Load_Data",   Player, {},                                               load,        missing},
      {"func_No62",   Anyone, {},                                               serverTime,  missing},
      {"func_No21",   Anyone, {},                                               advertBoard, missingShort},
      {"func_No38",   Player, {},                                               dailyBonus,  missingShort},
      {"func_No39",   Player, {},                                               mailList,    missing},
      // A day's profit is sent as it is, a loss too: it never lowers the best day.
      {"func_No46",   Player, {{"sc", NumberOrKeep}, {"sa", NumberOrKeep, counted},
                               {"ca", NumberOrKeep, designsOf(4)}, {"pa", NumberOrKeep, designsOf(6)}},
                                                                                topSales,    missing},
      {"func_No55",   Player, {{"ty", Number}},                                 dailyCount,  missing},
      {"func_No50",   Player, {{"ky", Secret}, {"nm", Name}},                   nameChange,  missingShort},
      // The delivery boards and their gift mails: the calls without `ud` still want a session.
      {"func_No34",   Member, {{"fg", Number}, {"fe", Number}, {"ft", Note}, {"fn", Note}, {"fm", Note}},
                                                                                delivery,    missingShort},
      {"func_No52",   Player, {{"sd", Number}},                                 delivery,    missingShort},
      {"func_No35",   Member, {},                                               delivery,    missingShort},
      {"func_No43",   Member, {},                                               delivery,    missingShort},
      {"func_No37",   Member, {{"dd", Number}, {"foreignDeliveryTimerInfo", Note}}, delivery, missingShort},
      {"func_No56",   Player, {{"fg", Number}, {"fe", Number}, {"ft", Note}, {"fn", Note}, {"fm", Note}},
                                                                                delivery,    missingShort},
      {"func_No57",   Player, {{"sd", Number}},                                 delivery,    missingShort},
      {"func_No58",   Player, {},                                               delivery,    missingShort},
      {"func_No59",   Player, {},                                               delivery,    missingShort},
      {"func_No60",   Member, {{"dd", Number}},                                 delivery,    missingShort},
      {"func_No40",   Member, {{"ud", Number}, {"ty", Number}, {"sty", Number},
                               {"rd", Number}, {"tl", Note}},                   giftMail,    missingShort},
      {"func_No41",   Player, {{"mn", Number}},                                 mailDelete,  missing},
      {"func_No45",   Player, {{"cp", Note}, {"lg", Note}},                     couponUse,   missing},
      {"func_No47",   Player, {{"kw", Note}},                                   keywordUse,  missing},
      {"func_No51",   Player, {{"tp", Number}},                                 rankings,    missing},
      // Visits and adverts. The pick-up and the advertiser's boutique carry the caller as `td` and `rd`.
      {"func_No61",   Player, {},                                               visitDraw,   missingShort},
      {"func_No54",   Member, {{"rd", Number}, {"ud", Number}},                 visitAdvertiser, missingShort},
      {"func_No27",   Member, {{"wd", Number}, {"td", Number}},                 pickup,      missingShort},
      {"func_No42",   Player, {{"fd", Number}},                                 visitLog,    missingShort},
      {"func_No20",   Player, {{"pt", Number}, {"ino", Note}},                  advertPlace, missingShort},
      // The active quest: registered with its serial, its progress, its end.
      {"func_No31",   Player, {{"qn", Number, counted}, {"qc", Number, counted}, {"qr", Number, counted},
                               {"qp", Number, counted}},                        questRegistration, missingShort},
      {"func_No32",   Player, {{"qn", Number, counted}, {"questChallengeNum", Number, counted},
                               {"questProgressNum", Number, counted}},          questProgress, missingShort},
      {"func_No33",   Player, {{"sn", Number, counted}},                        questDone,   missingShort},
      // The shop items' save answers here, before the block saves' row, to settle the visitors' gift.
      {"func_No22",   Player, recordFields("func_No22"),                        itemSave,    missing},
  };
  // clang-format on
  for (const record::Currency& currency : record::currencies) {
    std::vector<FieldRule> gain = {{currency.amount, Number}};
    if (!currency.reason.empty()) gain.push_back({currency.reason, Note});
    rows.push_back({currency.gain, Player, gain, currencyChange, missing});
    rows.push_back({currency.spend, Player, {{currency.amount, Number}}, currencyChange, missing});
  }
  for (const BlockSave& save : blockSaves)
    rows.push_back({save.name, Player, recordFields(save.name), blockSave, save.badField});
  return rows;
}

}  // namespace

bool inRange(const FieldRule& rule, std::string_view value) {
  if ((rule.check != Check::Number && rule.check != Check::NumberOrKeep) || value.empty()) return true;
  const auto number = parseNumber(value);
  return number && rule.range.holds(*number);
}

std::span<const Endpoint> endpoints() {
  static const std::vector<Endpoint> rows = build();
  return rows;
}

const Endpoint* findEndpoint(std::string_view name) {
  const auto rows = endpoints();
  auto found = std::find_if(rows.begin(), rows.end(), [&](const Endpoint& row) { return row.name == name; });
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace backend
