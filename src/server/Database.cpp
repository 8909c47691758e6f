/*
 * Wraps one SQLite connection, from opening the file to running statements and transactions on it.
 * A query is prepared and bound, then handed back as Rows that own the statement; nothing runs
 * until the first step. The first connection makes the file if need be, checks it and brings its
 * schema up to date, while further ones only apply their own settings. SQLite's error codes become
 * exceptions, except while a transaction is being destroyed.
 */
#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "server/Schema.h"

namespace server {
namespace {

using namespace platform;

constexpr int longestWaitForLock = 5000;

void check(sqlite3* connection, int result) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    throw std::runtime_error(sqlite3_errmsg(connection));
  }
}

int bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* text = std::get_if<std::string_view>(&value)) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL, so it gets a real
    // one and stays empty text. SQLITE_TRANSIENT has the bytes copied, so the view need not
    // outlive this call.
    return sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  const auto* number = std::get_if<std::int64_t>(&value);
  return number ? sqlite3_bind_int64(statement, index, *number)
                : sqlite3_bind_null(statement, index);
}

/// The file holds tokens, and SQLite would make it readable by everybody.
void createPrivately(const FilePath& file) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(file.parent_path(), reportedByOpen);
  // O_EXCL leaves a file that stands as it is, and EEXIST is then no failure. An empty file is a
  // new database to SQLite.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor >= 0) {
    close(descriptor);
  } else if (errno != EEXIST) {
    throw std::system_error(errno, std::generic_category());
  }
}

}  // namespace

// Rows must go before their Database, since sqlite3_close refuses while a statement is not
// finalized.
Database::Rows::Rows(sqlite3_stmt* statement) : _statement(statement, &sqlite3_finalize) {}

bool Database::Rows::next() {
  const int result = sqlite3_step(_statement.get());
  check(sqlite3_db_handle(_statement.get()), result);
  return result == SQLITE_ROW;
}

std::int64_t Database::Rows::number(int column) const {
  return sqlite3_column_int64(_statement.get(), column);
}

std::string Database::Rows::text(int column) const {
  const auto* text = sqlite3_column_text(_statement.get(), column);
  // The length is asked for after the text, so it counts the bytes of the converted value. The
  // copy is needed because the next step invalidates the pointer.
  return text ? std::string(text, text + sqlite3_column_bytes(_statement.get(), column)) : "";
}

Database::Transaction::Transaction(Database& database, Durability durability, Access access)
    : _database(database), _durability(durability) {
  if (access == Access::Reads) {
    _database.run("BEGIN");
    return;
  }
  // Has to come before BEGIN, as SQLite refuses to change this setting inside a transaction.
  if (durability == Durability::Deferred) {
    // Written to the log without waiting for the disk, which a later sync of the log covers.
    _database.run("PRAGMA synchronous = NORMAL");
  }
  // Takes the write lock at once, where the busy timeout applies. A plain BEGIN that had read
  // first could fail at its first write because another connection had committed meanwhile.
  _database.run("BEGIN IMMEDIATE");
}

void Database::Transaction::commit() {
  _database.run("COMMIT");
}

Database::Transaction::~Transaction() {
  sqlite3* connection = _database._connection.get();
  // Autocommit is off only while a transaction is open, so nothing is undone after a successful
  // commit or where SQLite has already rolled back.
  if (!sqlite3_get_autocommit(connection)) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  if (_durability == Durability::Deferred) {
    sqlite3_exec(connection, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  }
}

Database::Database(const FilePath& dataFolder)
    : Database(dataFolder / "server.db", Opening::Checked) {}

Database Database::another() const {
  return {_file, Opening::Another};
}

Database::Database(const FilePath& file, Opening opening)
    : _file(file), _connection(nullptr, &sqlite3_close) {
  try {
    open(opening);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot use " + file.string() + ": " + error.what());
  }
}

void Database::open(Opening opening) {
  if (opening == Opening::Checked) {
    createPrivately(_file);
  }
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  // Kept before the result is checked: even a failed open usually yields a handle, which carries
  // the message and must be closed.
  _connection.reset(connection);
  check(connection, opened);
  if (sqlite3_db_readonly(connection, "main")) {
    throw std::runtime_error("it cannot be written");
  }
  sqlite3_busy_timeout(connection, longestWaitForLock);
  // Pages are read from the file's mapping: a connection whose cache another's write has made
  // stale reads them again without a system call each.
  run("PRAGMA mmap_size = 268435456");
  // These two settings belong to each connection, whereas WAL mode is stored in the file and needs
  // no repeating.
  if (opening == Opening::Another) {
    run("PRAGMA synchronous = FULL");
    run("PRAGMA foreign_keys = ON");
    return;
  }

  // Closing would otherwise copy a left-over journal into a file that was found damaged.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  checkSoundness();
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  run("PRAGMA journal_mode = WAL");
  run("PRAGMA synchronous = FULL");
  run("PRAGMA foreign_keys = ON");
  // The version is read under the write lock and changes together with the schema, so a failure
  // rolls both back.
  Transaction transaction(*this);
  const std::int64_t version = number("PRAGMA user_version").value();
  if (version != schemaVersion) {
    std::string script = version == 0 ? schema : "";
    // Entry n - 1 leads from version n to n + 1: from version 1 to a schemaVersion of 3, entries 0
    // and 1 run in turn. Version 0 takes the whole schema and skips the loop.
    for (std::int64_t from = version; from != 0 && from < schemaVersion; ++from) {
      script += upgrades.at(from - 1);
    }
    script += concat("PRAGMA user_version = ", schemaVersion);
    check(connection, sqlite3_exec(connection, script.c_str(), nullptr, nullptr, nullptr));
  }
  transaction.commit();
}

void Database::checkSoundness() {
  if (Rows verdict = query("PRAGMA quick_check(1)"); !verdict.next() || verdict.text(0) != "ok") {
    throw std::runtime_error("it is damaged");
  }
  const std::int64_t version = number("PRAGMA user_version").value();
  // A fresh file has version 0, but so may another program's database; only one without any schema
  // entries counts as new.
  const bool isNew = version == 0 && !number("SELECT 1 FROM sqlite_schema");
  if (!isNew && (version < 1 || version > schemaVersion)) {
    throw std::runtime_error(
        concat("it has schema version ", version, ", and this program knows ", schemaVersion));
  }
}

Database::Rows Database::query(const char* sql, Values values) {
  return query(sql, std::span(values.begin(), values.size()));
}

Database::Rows Database::query(const char* sql, std::span<const Value> values) {
  sqlite3_stmt* statement = nullptr;
  check(_connection.get(), sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  // Owned before binding, so a value that fails to bind still has the statement finalized.
  Rows rows(statement);
  int index = 0;
  for (const Value& value : values) {
    check(_connection.get(), bind(statement, ++index, value));
  }
  return rows;
}

std::int64_t Database::lastRow() const {
  return sqlite3_last_insert_rowid(_connection.get());
}

std::optional<std::int64_t> Database::number(const char* sql, Values values) {
  Rows rows = query(sql, values);
  return rows.next() ? std::optional(rows.number(0)) : std::nullopt;
}

}  // namespace server
