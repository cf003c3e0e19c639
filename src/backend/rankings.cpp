// The seven rankings: every player's boutique by one measure, best first, boutiques that are level sharing a
// place. The reply lists the first 50 and the caller's own place.
#include <string>

#include "backend/handlers.h"
#include "record/record.h"

namespace backend {

namespace {

constexpr int shownRows = 50;

// A ranking by a value of the record, with a second value that parts equal ones ("" for none).
struct RecordMeasure {
  const char* key;
  const char* tieKey;
};

// Ranking 0 best day's profit, 1 best day's takings, 2 theme costumes held (type 4), 3 era costumes held
// (type 6), 4 level (then experience), 5 shop points, 6 gold.
constexpr RecordMeasure recordMeasures[] = {
    {"topSalesNum", ""},    {"topSalesAmountNum", ""}, {"", ""}, {"", ""}, {"qGameLevelNum", "qmGameExpNum"},
    {"qmShopPointNum", ""}, {"qmGoldNum", ""},
};
constexpr const char* heldColumns[] = {"", "", "type4_held", "type6_held"};

// The neighbours' boutiques, which no one plays, are not ranked.
constexpr const char* players = " WHERE a.uid NOT IN (SELECT uid FROM neighbours)";

// Every player's boutique with its `value` and `tie`, as the scored rows the rankings are made of.
std::string scored(int measure) {
  if (recordMeasures[measure].key[0] == '\0')
    return std::string("SELECT a.uid AS uid, a.name AS name, COALESCE(s.") + heldColumns[measure] +
           ", 0) AS value, 0 AS tie FROM accounts a LEFT JOIN standing s ON s.uid = a.uid" + players;
  return std::string(
             "SELECT a.uid AS uid, a.name AS name, COALESCE(CAST(r.value AS INTEGER), CAST(?1 AS INTEGER)) AS value,"
             " COALESCE(CAST(t.value AS INTEGER), 0) AS tie FROM accounts a"
             " LEFT JOIN record r ON r.uid = a.uid AND r.key = ?2"
             " LEFT JOIN record t ON t.uid = a.uid AND t.key = ?3") +
         players;
}

std::string ranked(int measure) {
  return "WITH scored AS (" + scored(measure) +
         "), ranked AS (SELECT uid, name, value, RANK() OVER (ORDER BY value DESC, tie DESC) AS place"
         " FROM scored) ";
}

void bindMeasure(SQLite::Statement& statement, int measure) {
  const RecordMeasure& record = recordMeasures[measure];
  if (record.key[0] == '\0') return;
  statement.bind(1, record::newGameWire(*record::find(record.key)));
  statement.bind(2, record.key);
  statement.bind(3, record.tieKey);
}

}  // namespace

Reply rankings(Call& call) {
  const std::int64_t tp = call.fields.number("tp");
  if (tp < 0 || tp >= static_cast<std::int64_t>(std::size(recordMeasures))) return error("NotValueScope");
  const int measure = static_cast<int>(tp);

  auto& rows =
      call.db.statement(ranked(measure) + "SELECT place, name, value FROM ranked ORDER BY place, uid LIMIT " +
                        std::to_string(shownRows));
  bindMeasure(rows, measure);
  Json list = Json::array();
  while (rows.executeStep())
    list.push_back({{"rank", rows.getColumn(0).getInt64()},
                    {"shopname", rows.getColumn(1).getString()},
                    {"value", rows.getColumn(2).getInt64()}});

  auto& mine = call.db.statement(ranked(measure) + "SELECT place FROM ranked WHERE uid = ?4");
  bindMeasure(mine, measure);
  mine.bind(4, call.uid);
  Reply reply = ok();
  reply.body["myrank"] = mine.executeStep() ? mine.getColumn(0).getInt64() : 0;
  reply.body["rank"] = std::move(list);
  return reply;
}

}  // namespace backend
