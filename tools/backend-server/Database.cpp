/*
 * Wraps one SQLite connection so that callers see a bool and a reason. Open has to succeed before
 * the other calls are of use; after it, Run and Query go through Prepare, which compiles and binds
 * one statement, while Exec hands plain SQL text to SQLite. Transaction brackets whatever its
 * callback does on the same connection.
 */
#include "tools/backend-server/Database.h"

#include <sqlite3.h>

namespace backend_server {

std::int64_t Database::Row::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Database::Row::Text(int column) const {
  // A NULL column gives a null pointer here and so an empty string. The byte count is asked for
  // after the text, as it measures that text form, and it keeps zero bytes inside it.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

Database::~Database() {
  if (db_) sqlite3_close_v2(db_);
}

std::string Database::Failure(std::string_view what) const {
  return std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
}

bool Database::Open(const std::string& path, std::string& error) {
  const char* name = path.empty() ? ":memory:" : path.c_str();
  // NOMUTEX leaves out SQLite's own locking of the connection, so callers must take turns.
  if (sqlite3_open_v2(name, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    error = Failure("cannot open " + path);
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);
  // A damaged file fails here, before anything could write to it.
  std::string check;
  bool whole = Query("PRAGMA quick_check", {}, [&](const Row& row) { check = row.Text(0); }, error);
  if (!whole || check != "ok") {
    if (whole) error = "failed its check: " + check;
    error = path + " is damaged (" + error + "); it is left as it is: move it away to start with no players";
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  // Comes after the check because switching to WAL writes to the file.
  return Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error);
}

bool Database::Exec(std::string_view sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : Failure("failed");
  sqlite3_free(message);
  return false;
}

bool Database::Prepare(std::string_view sql, std::initializer_list<Value> parameters, sqlite3_stmt*& statement,
                       std::string& error) {
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    error = Failure("cannot prepare");
    return false;
  }
  int index = 1;
  for (const Value& v : parameters) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the parameters need not outlive this call.
    // Parameter numbers start at 1.
    int rc = std::holds_alternative<std::int64_t>(v)
                 ? sqlite3_bind_int64(statement, index, std::get<std::int64_t>(v))
                 : sqlite3_bind_text64(statement, index, std::get<std::string>(v).data(), std::get<std::string>(v).size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) {
      error = Failure("cannot bind");
      sqlite3_finalize(statement);
      statement = nullptr;
      return false;
    }
    ++index;
  }
  return true;
}

bool Database::Run(std::string_view sql, std::initializer_list<Value> parameters, std::string& error) {
  return Query(sql, parameters, [](const Row&) {}, error);
}

bool Database::Query(std::string_view sql, std::initializer_list<Value> parameters,
                     const std::function<void(const Row&)>& row, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (!Prepare(sql, parameters, statement, error)) return false;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(Row(statement));
  // The message is read before finalize, while it still belongs to the failed step. Rows handed
  // out before a failure have already reached the callback.
  if (rc != SQLITE_DONE) error = Failure("failed");
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE;
}

bool Database::Transaction(const std::function<bool(std::string& error)>& work, std::string& error) {
  // IMMEDIATE takes the write lock now, so a competing writer is met here and not halfway through
  // the work.
  if (!Exec("BEGIN IMMEDIATE", error)) return false;
  if (work(error) && Exec("COMMIT", error)) return true;
  // A failed rollback reports to `ignored`, so that `error` keeps the reason the work or the
  // commit failed.
  std::string ignored;
  Exec("ROLLBACK", ignored);
  return false;
}

}  // namespace backend_server
