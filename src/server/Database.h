// One SQLite file. Values reach it as bound parameters only, and every failure is thrown as
// std::runtime_error. For one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "platform/base/Bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Database {
 public:
  using Value = std::variant<std::nullptr_t, std::int64_t, std::string_view>;
  using Values = std::initializer_list<Value>;

  /// The result of a query. NULL reads as 0 or as the empty text.
  class Rows {
   public:
    /// Moves to the first row, then to each further one; false at the end.
    bool next();
    std::int64_t number(int column) const;
    std::string text(int column) const;

   private:
    friend Database;
    explicit Rows(sqlite3_stmt* statement);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
  };

  /// When a committed transaction's changes reach the disk.
  enum class Durability {
    /// Before the commit returns.
    Synced,
    /// With the next synced commit, or the next checkpoint. Until then they outlast the end of the
    /// program, but not a power cut: for what is lost then without harm, such as a login's token.
    Deferred,
  };

  /// Undoes its changes unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Database& database, Durability durability = Durability::Synced);
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void commit() { _database.run("COMMIT"); }

   private:
    Database& _database;
    Durability _durability;
  };

  /// Opens the server's database in the folder, or makes it. A file that is damaged, or has another
  /// schema, is refused and left as it is.
  explicit Database(const platform::FilePath& dataFolder);

  Rows query(const char* sql, Values values = {});
  void run(const char* sql, Values values = {}) { query(sql, values).next(); }
  /// The first column of the first row; nothing when there is no row.
  std::optional<std::int64_t> number(const char* sql, Values values = {});

 private:
  void open(const platform::FilePath& file);
  void checkSoundness();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace server
