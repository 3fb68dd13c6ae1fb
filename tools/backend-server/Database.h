#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace backend_server {

// One SQLite connection. Every call gives false with the reason in `error` when it fails;
// nothing throws. Not thread-safe: one caller at a time.
class Database {
 public:
  using Value = std::variant<std::int64_t, std::string>;
  // One result row while a query steps.
  class Row {
   public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

   private:
    sqlite3_stmt* statement_;
  };

  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens (or creates) the file, or an in-memory database for an empty path, in WAL mode
  // with full syncs, and checks it. A damaged file is left exactly as it is.
  bool Open(const std::string& path, std::string& error);
  bool Exec(std::string_view sql, std::string& error);
  bool Run(std::string_view sql, std::initializer_list<Value> parameters, std::string& error);
  bool Query(std::string_view sql, std::initializer_list<Value> parameters, const std::function<void(const Row&)>& row,
             std::string& error);

  // Runs `work` in one transaction: committed when it returns true, rolled back otherwise.
  bool Transaction(const std::function<bool(std::string& error)>& work, std::string& error);

 private:
  bool Prepare(std::string_view sql, std::initializer_list<Value> parameters, sqlite3_stmt*& statement,
               std::string& error);
  std::string Failure(std::string_view what) const;

  sqlite3* db_ = nullptr;
};

}  // namespace backend_server
