// One connection to the server's SQLite file. Values reach it as bound parameters only, and every
// failure is thrown as std::runtime_error. A connection is for one thread at a time; others to the
// same file, made with `another`, read beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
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

  /// A transaction that writes waits for the others' writes; one that reads only keeps what it
  /// reads consistent, beside writes and other reads.
  enum class Access { Writes, Reads };

  /// Undoes its changes unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Database& database, Durability durability = Durability::Synced,
                         Access access = Access::Writes);
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void commit();

   private:
    Database& _database;
    Durability _durability;
  };

  /// Opens the server's database in the folder, or makes it. A file that is damaged, or has another
  /// schema, is refused and left as it is.
  explicit Database(const platform::FilePath& dataFolder);
  /// One more connection to the same file, which this one has checked.
  Database another() const;

  Rows query(const char* sql, Values values = {});
  Rows query(const char* sql, std::span<const Value> values);
  void run(const char* sql, Values values = {}) { query(sql, values).next(); }
  void runWith(const char* sql, std::span<const Value> values) { query(sql, values).next(); }
  /// The first column of the first row; nothing when there is no row.
  std::optional<std::int64_t> number(const char* sql, Values values = {});
  /// The id of the row that the last INSERT added.
  std::int64_t lastRow() const;

 private:
  enum class Opening { Checked, Another };

  Database(const platform::FilePath& file, Opening opening);
  void open(Opening opening);
  void checkSoundness();

  platform::FilePath _file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace server
