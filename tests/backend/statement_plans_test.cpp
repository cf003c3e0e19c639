// No statement the server runs reads through a table that grows with its players: every one finds its rows
// by an index. The statements are those the backend's tests make the server prepare (run again here with a
// log of them), and every SQL text written in the server's sources must be among them, so that a statement
// added later is checked too, or this test says that no test reaches it.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backend/database.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Tables that never grow with the players: a full read of one costs the same on any server.
const std::set<std::string> fixedTables = {"meta", "neighbours"};

// Statements that read a growing table whole on purpose, by a piece of their text, and why that is bounded.
struct Allowed {
  std::string text, reason;
};
const std::vector<Allowed> allowedScans = {
    {"RANK() OVER",
     "a ranking places every player: under 2,000 players read in the call, from 2,000 on kept "
     "and read again every 5 s on a connection of its own (rankings.cpp)"},
    {"SELECT uid FROM accounts UNION SELECT uid FROM neighbours ORDER BY uid",
     "the visit draw's list of boutiques, read whole once a server start (or after a rolled-back "
     "creation), then only past its newest account (visits.cpp)"},
    {"SELECT uid, name, folded, looks FROM accounts ORDER BY uid",
     "once a server start: every name's key is made again by today's rule (database.cpp)"},
};

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The C++ string literals of `source`, adjacent ones joined as the compiler joins them.
std::vector<std::string> literals(const std::string& source) {
  std::vector<std::string> found;
  bool joining = false;
  for (std::size_t i = 0; i < source.size();) {
    const char c = source[i];
    if (source.compare(i, 2, "//") == 0) {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i) + 2;
    } else if (c == '\'') {
      for (++i; i < source.size() && source[i] != '\''; ++i)
        if (source[i] == '\\') ++i;
      ++i;
      joining = false;
    } else if (c == '"') {
      std::string text;
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] == '\\') ++i;
        text += source[i];
      }
      ++i;
      if (joining) {
        found.back() += text;
      } else {
        found.push_back(text);
      }
      joining = true;
    } else {
      if (!std::isspace(static_cast<unsigned char>(c))) joining = false;
      ++i;
    }
  }
  return found;
}

// The SQL written in the server's sources: every literal that opens a statement, in the pieces that lie
// between the places a format fills.
std::vector<std::pair<std::string, std::string>> sqlInSources() {
  static const std::regex opening(R"(^\s*(SELECT|INSERT|UPDATE|DELETE|WITH|REPLACE)\b)");
  std::vector<std::pair<std::string, std::string>> pieces;  // (file, piece)
  for (const auto& entry : fs::directory_iterator(fs::path(BOUTIQUE_SOURCE_DIR) / "src/backend")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    for (const std::string& literal : literals(contentOf(entry.path()))) {
      if (!std::regex_search(literal, opening)) continue;
      for (std::size_t from = 0;;) {
        const std::size_t hole = literal.find("{}", from);
        pieces.emplace_back(entry.path().filename().string(), literal.substr(from, hole - from));
        if (hole == std::string::npos) break;
        from = hole + 2;
      }
    }
  }
  return pieces;
}

// The suites of the backend's tests, which all run the server on a database of their own.
std::string backendSuites() {
  static const std::regex test(R"(\bTEST(?:_F)?\(\s*(\w+)\s*,)");
  std::set<std::string> suites;
  for (const auto& entry : fs::directory_iterator(fs::path(BOUTIQUE_SOURCE_DIR) / "tests/backend")) {
    const std::string source = contentOf(entry.path());
    for (std::sregex_iterator at(source.begin(), source.end(), test), end; at != end; ++at)
      suites.insert((*at)[1]);
  }
  suites.erase("StatementPlans");
  std::string filter;
  for (const std::string& suite : suites) filter += (filter.empty() ? "" : ":") + suite + ".*";
  return filter;
}

// The table each name in a FROM or JOIN stands for: the table itself and its alias.
std::map<std::string, std::string> tableNames(const std::string& sql, const std::set<std::string>& tables) {
  static const std::regex named(R"(\b(?:FROM|JOIN)\s+(\w+)(?:\s+(?:AS\s+)?(\w+))?)", std::regex::icase);
  std::map<std::string, std::string> names;
  for (std::sregex_iterator at(sql.begin(), sql.end(), named), end; at != end; ++at) {
    const std::string table = (*at)[1];
    if (!tables.contains(table)) continue;
    names[table] = table;
    if ((*at)[2].matched) names[(*at)[2]] = table;
  }
  return names;
}

TEST(StatementPlans, NoStatementReadsAGrowingTableWhole) {
  testing_support::TempDir dir;
  const fs::path logFile = dir.path() / "statements.txt";
  const std::string command = "BOUTIQUE_STATEMENT_LOG='" + logFile.string() + "' '" +
                              fs::read_symlink("/proc/self/exe").string() + "' --gtest_filter='" +
                              backendSuites() + "' > '" + (dir.path() / "suite.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the backend's tests fail:\n"
                                             << contentOf(dir.path() / "suite.txt");

  std::set<std::string> prepared;
  std::istringstream lines(contentOf(logFile));
  for (std::string line; std::getline(lines, line);) prepared.insert(line);
  ASSERT_GT(prepared.size(), 50u);

  for (const auto& [file, piece] : sqlInSources()) {
    bool seen = false;
    for (const std::string& sql : prepared) seen = seen || sql.find(piece) != std::string::npos;
    EXPECT_TRUE(seen) << file << ": no backend test makes the server prepare the statement with\n  " << piece
                      << "\nso its plan goes unchecked: add a test that runs it";
  }

  backend::Database db(dir.path() / "fresh.db");
  std::set<std::string> tables;
  SQLite::Statement listed(db.handle(), "SELECT name FROM sqlite_master WHERE type = 'table'");
  while (listed.executeStep()) tables.insert(listed.getColumn(0).getString());

  for (const std::string& sql : prepared) {
    const auto allowed = std::find_if(allowedScans.begin(), allowedScans.end(), [&](const Allowed& a) {
      return sql.find(a.text) != std::string::npos;
    });
    if (allowed != allowedScans.end()) continue;
    const auto names = tableNames(sql, tables);
    SQLite::Statement plan(db.handle(), "EXPLAIN QUERY PLAN " + sql);
    std::string steps;
    std::vector<std::string> scanned;
    while (plan.executeStep()) {
      const std::string detail = plan.getColumn(3).getString();
      steps += "\n  " + detail;
      if (!detail.starts_with("SCAN ")) continue;
      const std::string name = detail.substr(5, detail.find(' ', 5) - 5);
      const auto table = names.find(name);
      if (table != names.end() && !fixedTables.contains(table->second)) scanned.push_back(table->second);
    }
    EXPECT_TRUE(scanned.empty()) << "reads " << scanned.front() << " whole:\n  " << sql << steps;
  }
}

}  // namespace
