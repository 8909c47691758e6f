// The tables of the server's database. Moments are Unix time in milliseconds.
#pragma once

namespace server {

/// Kept in the file as its user_version. It rises with every change of the tables.
inline constexpr int schemaVersion = 2;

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
  sender TEXT  -- the client's address
) STRICT;
CREATE INDEX error_log_by_sender ON error_log (sender);
)sql";

/// What brings a file of the version before up to this one.
inline constexpr const char* upgrade = R"sql(
ALTER TABLE error_log ADD COLUMN sender TEXT;
CREATE INDEX error_log_by_sender ON error_log (sender);
)sql";

}  // namespace server
