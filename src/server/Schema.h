// The tables of the server's database. Moments are Unix time in milliseconds.
#pragma once

#include <array>

namespace server {

/// Kept in the file as its user_version. It rises with every change of the tables.
inline constexpr int schemaVersion = 3;

// The tables as they stand at `schemaVersion`. A change here needs a higher version and one more
// step in `upgrades`, which must lead an older file to the same tables; a forgotten step would
// still compile, as a null pointer. ALTER TABLE adds columns at the end, which is why `sender` and
// `account` come last in `error_log`. Ranking and Progress rely on the unique keys of `results`
// and `progress`, by which REPLACE finds the row to supersede. Many accounts may lack a phone or a
// WeChat user, since SQLite lets a UNIQUE column hold any number of NULLs.
inline constexpr const char* schema = R"sql(
CREATE TABLE accounts (
  id            INTEGER PRIMARY KEY,
  uid           TEXT NOT NULL UNIQUE,
  login         TEXT NOT NULL UNIQUE,
  password_hash TEXT,  -- NULL while the account has the visitor password
  phone         TEXT UNIQUE,
  wechat_user   TEXT UNIQUE,
  photo         TEXT,  -- a file of the photo folder
  name TEXT, sex TEXT, birthday TEXT, province TEXT, city TEXT, town TEXT
) STRICT;

CREATE TABLE tokens (
  id      INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts,
  token   TEXT NOT NULL
) STRICT;
CREATE INDEX tokens_by_account ON tokens (account);

CREATE TABLE progress (
  account INTEGER PRIMARY KEY REFERENCES accounts,
  level   INTEGER NOT NULL,
  stage   INTEGER NOT NULL
) STRICT;

CREATE TABLE results (
  id      INTEGER PRIMARY KEY,  -- of equal results, the earlier ranks first
  board   TEXT NOT NULL,
  account INTEGER NOT NULL REFERENCES accounts,
  cost    INTEGER NOT NULL,     -- a time, or a score negated: less is better
  moment  INTEGER NOT NULL,
  UNIQUE (board, account)
) STRICT;
CREATE INDEX results_by_rank ON results (board, cost);

CREATE TABLE partner_applications (
  account INTEGER NOT NULL REFERENCES accounts,
  phone   TEXT NOT NULL,
  name TEXT, detail TEXT, province TEXT, city TEXT, town TEXT,
  moment  INTEGER NOT NULL
) STRICT;

CREATE TABLE error_log (
  id     INTEGER PRIMARY KEY,
  moment INTEGER NOT NULL,
  title TEXT, description TEXT,
  sender TEXT,     -- the client's address
  account INTEGER  -- the signer's, or NULL for a report made before any login
) STRICT;
CREATE INDEX error_log_by_sender ON error_log (sender);
CREATE INDEX error_log_by_account ON error_log (account);

CREATE TABLE replays (
  id        INTEGER PRIMARY KEY,  -- in the order accepted
  digest    TEXT NOT NULL,        -- a signature accepted while its time stamp is good
  timestamp INTEGER NOT NULL
) STRICT;

CREATE TABLE login_places (
  account INTEGER NOT NULL REFERENCES accounts,
  address TEXT NOT NULL,     -- where the account last logged in with its password
  moment  INTEGER NOT NULL,
  PRIMARY KEY (account, address)
) STRICT, WITHOUT ROWID;
)sql";

/// What brings a file of each version before up to the next: the first from version 1 to 2.
inline constexpr std::array<const char*, schemaVersion - 1> upgrades{
    R"sql(
ALTER TABLE error_log ADD COLUMN sender TEXT;
CREATE INDEX error_log_by_sender ON error_log (sender);
)sql",
    R"sql(
ALTER TABLE error_log ADD COLUMN account INTEGER;
CREATE INDEX error_log_by_account ON error_log (account);
CREATE TABLE replays (
  id        INTEGER PRIMARY KEY,  -- in the order accepted
  digest    TEXT NOT NULL,        -- a signature accepted while its time stamp is good
  timestamp INTEGER NOT NULL
) STRICT;
CREATE TABLE login_places (
  account INTEGER NOT NULL REFERENCES accounts,
  address TEXT NOT NULL,
  moment  INTEGER NOT NULL,
  PRIMARY KEY (account, address)
) STRICT, WITHOUT ROWID;
)sql",
};

}  // namespace server
