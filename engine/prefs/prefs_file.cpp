#include "engine/prefs/prefs_file.h"

#include <sqlite3.h>

#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks a file as ours, so a stray SQLite database at our path is never taken for
// preferences (and never overwritten).
constexpr int APPLICATION_ID = 0x426D5066;
constexpr int SCHEMA_VERSION = 1;
// Waiting for another connection's lock longer than this would freeze the game.
constexpr int BUSY_TIMEOUT_MS = 1000;
constexpr int MAX_ASIDE_NUMBER = 10000;

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

enum class Verdict { Ours, Empty, Broken, Unusable };

struct Inspection {
  Verdict verdict;
  std::string reason;
};

std::string ErrorText(sqlite3* db, int code) {
  return std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + " (code " + std::to_string(code) + ")";
}

// Damage is a property of the file; anything else (a lock, permissions, a full disk)
// is a property of the moment and must not cost the player the file.
Inspection Classify(sqlite3* db, int code) {
  const int primary = code & 0xff;
  // Our statements are fixed, so a plain SQLITE_ERROR comes from the file's content (a
  // header SQLite cannot read, a schema not ours); locks, access and I/O have codes of their own.
  const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
  return {damaged ? Verdict::Broken : Verdict::Unusable, ErrorText(db, code)};
}

int Prepare(sqlite3* db, const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  statement.reset(raw);
  return rc;
}

// Steps a statement to its first row: SQLITE_ROW when it has one.
int FirstRow(sqlite3* db, const char* sql, Statement& statement) {
  const int rc = Prepare(db, sql, statement);
  return rc == SQLITE_OK ? sqlite3_step(statement.get()) : rc;
}

int QueryInt(sqlite3* db, const char* sql, long long& answer) {
  Statement statement;
  const int rc = FirstRow(db, sql, statement);
  if (rc != SQLITE_ROW) return rc;
  answer = sqlite3_column_int64(statement.get(), 0);
  return SQLITE_OK;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  error = ErrorText(db, rc);
  return false;
}

Inspection Load(sqlite3* db, PrefsValues& values) {
  Statement select;
  int rc = Prepare(db, "SELECT key, value FROM prefs", select);
  if ((rc & 0xff) == SQLITE_ERROR)
    return {Verdict::Broken, "marked as ours but without our table: " + ErrorText(db, rc)};
  if (rc != SQLITE_OK) return Classify(db, rc);
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    std::string key(key_text ? key_text : "", sqlite3_column_bytes(select.get(), 0));
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
          Log::Warning("prefs: key \"" + key + "\" holds " + std::to_string(number) + ", out of int range; ignored");
          continue;
        }
        values.emplace(std::move(key), static_cast<int>(number));
        break;
      }
      case SQLITE_FLOAT:
        values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 1)));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        values.emplace(std::move(key), std::string(text ? text : "", sqlite3_column_bytes(select.get(), 1)));
        break;
      }
      case SQLITE_NULL:
        // SQLite has no NaN: a NaN float is stored as NULL, and we write no other NULL.
        values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
        break;
      default:
        Log::Warning("prefs: key \"" + key + "\" holds a blob; ignored");
        break;
    }
  }
  if (rc != SQLITE_DONE) {
    values.clear();
    return Classify(db, rc);
  }
  return {Verdict::Ours, ""};
}

// Only reads until the file is known to be ours: a foreign file is kept as it was.
Inspection Inspect(sqlite3* db, PrefsValues& values) {
  Statement check;
  int rc = FirstRow(db, "PRAGMA quick_check", check);
  if (rc != SQLITE_ROW) return Classify(db, rc);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  const std::string problem = verdict ? verdict : "";
  if (problem != "ok") return {Verdict::Broken, "damaged: " + problem};
  check.reset();
  long long application_id = 0;
  long long version = 0;
  long long objects = 0;
  if ((rc = QueryInt(db, "PRAGMA application_id", application_id)) != SQLITE_OK ||
      (rc = QueryInt(db, "PRAGMA user_version", version)) != SQLITE_OK ||
      (rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) {
    return Classify(db, rc);
  }
  if (application_id == 0 && version == 0 && objects == 0) return {Verdict::Empty, ""};
  if (application_id != APPLICATION_ID) return {Verdict::Broken, "an SQLite database that is not a preference file"};
  if (version != SCHEMA_VERSION) return {Verdict::Broken, "unknown schema version " + std::to_string(version)};
  return Load(db, values);
}

Inspection Connect(const fs::path& path, Db& db, PrefsValues& values) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.reset(raw);
  if (rc != SQLITE_OK) return Classify(raw, rc);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
  return Inspect(raw, values);
}

// A rollback journal with synchronous=FULL: before a commit touches the file, the
// old pages are in the journal and synced; removing the journal is the commit point.
// A process killed at any moment leaves either no journal (the commit is whole) or a
// hot journal that the next open rolls back (the previous commit is whole). FULL,
// not NORMAL, also makes a Save that reported success survive a power cut; a file of
// a few hundred keys does not feel the extra sync. A rollback journal rather than
// WAL keeps the committed state in the one file, with no -wal file to carry along.
bool Configure(sqlite3* db, bool fresh, std::string& error) {
  if (!Exec(db, "PRAGMA journal_mode=DELETE", error) || !Exec(db, "PRAGMA synchronous=FULL", error)) return false;
  if (!fresh) return true;
  std::string create = "BEGIN IMMEDIATE;";
  create += "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value);";
  create += "PRAGMA application_id=" + std::to_string(APPLICATION_ID) + ";";
  create += "PRAGMA user_version=" + std::to_string(SCHEMA_VERSION) + ";";
  create += "COMMIT;";
  if (Exec(db, create.c_str(), error)) return true;
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool MoveAside(const fs::path& path, const std::string& reason) {
  fs::path aside;
  for (int n = 1; n <= MAX_ASIDE_NUMBER && aside.empty(); ++n) {
    fs::path candidate = path;
    candidate += ".broken-" + std::to_string(n);
    if (!Exists(candidate)) aside = candidate;
  }
  if (aside.empty()) {
    Log::Error("prefs: " + path.string() + " is unusable (" + reason + ") and no free name is left to keep it aside");
    return false;
  }
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    Log::Error("prefs: " + path.string() + " is unusable (" + reason + ") and could not be moved to " + aside.string() +
               ": " + ec.message());
    return false;
  }
  Log::Error("prefs: " + path.string() + " is unusable (" + reason + "); kept as " + aside.string() +
             ", starting from defaults");
  return true;
}

int Bind(sqlite3_stmt* insert, const PrefsValue& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(insert, 2, *number);
  if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(insert, 2, *real);
  const std::string& text = std::get<std::string>(value);
  return sqlite3_bind_text64(insert, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool WriteAll(sqlite3* db, const PrefsValues& values, std::string& error) {
  if (!Exec(db, "BEGIN IMMEDIATE", error) || !Exec(db, "DELETE FROM prefs", error)) return false;
  Statement insert;
  int rc = Prepare(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2)", insert);
  for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it) {
    rc = sqlite3_bind_text64(insert.get(), 1, it->first.data(), it->first.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = Bind(insert.get(), it->second);
    if (rc == SQLITE_OK && (rc = sqlite3_step(insert.get())) == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(insert.get());
  }
  if (rc != SQLITE_OK) {
    error = ErrorText(db, rc);
    return false;
  }
  return Exec(db, "COMMIT", error);
}

}  // namespace

std::unique_ptr<PrefsFile> PrefsFile::Open(const fs::path& path, PrefsValues& values) {
  values.clear();
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    Log::Error("prefs: cannot create the folder of " + path.string() + ": " + ec.message() + "; nothing will be saved");
    return nullptr;
  }
  Db db;
  Inspection found = Connect(path, db, values);
  if (found.verdict == Verdict::Broken) {
    db.reset();
    if (!MoveAside(path, found.reason)) return nullptr;
    found = Connect(path, db, values);
  }
  std::string error;
  if (found.verdict == Verdict::Ours || found.verdict == Verdict::Empty) {
    if (Configure(db.get(), found.verdict == Verdict::Empty, error)) {
      return std::unique_ptr<PrefsFile>(new PrefsFile(path, db.release()));
    }
  } else {
    error = found.reason;
  }
  values.clear();
  Log::Error("prefs: cannot use " + path.string() + ": " + error + "; starting from defaults, nothing will be saved");
  return nullptr;
}

PrefsFile::PrefsFile(fs::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

PrefsFile::~PrefsFile() { sqlite3_close(db_); }

bool PrefsFile::Write(const PrefsValues& values) {
  std::string error;
  if (WriteAll(db_, values, error)) return true;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  Log::Error("prefs: saving " + path_.string() + " failed: " + error);
  return false;
}

}  // namespace engine
