#include "server/Accounts.h"

#include "platform/base/Text.h"

namespace server {
namespace {

constexpr int visitorNameLength = 8;
constexpr int mostTokens = 16;
constexpr platform::Millis placeKept = 30LL * 24 * 60 * 60'000;

}  // namespace

Accounts::Accounts(Database& database, std::string visitorPassword, HashCost cost)
    : _database(database), _visitorPassword(std::move(visitorPassword)), _cost(cost) {}

Account Accounts::addVisitor() {
  std::string login = randomDigits(visitorNameLength);
  while (withLogin(login)) {
    login = randomDigits(visitorNameLength);
  }
  return add(login, nullptr);
}

Account Accounts::ofWeChatUser(const std::string& user) {
  const auto known = find("wechat_user", user);
  return known ? *known : add("wx" + randomName(), user);
}

Account Accounts::add(const std::string& login, Database::Value weChatUser) {
  _database.run("INSERT INTO accounts (uid, login, wechat_user) VALUES (?, ?, ?)",
                {randomName(), login, weChatUser});
  return withLogin(login).value();
}

std::optional<Account> Accounts::find(const char* column, std::string_view value) {
  const std::string sql = platform::concat(
      "SELECT id, uid, login, password_hash, phone, photo, name, sex, birthday, province, city, "
      "town FROM accounts WHERE ",
      column, " = ?");
  auto row = _database.query(sql.c_str(), {value});
  if (!row.next()) {
    return {};
  }
  return Account{
      .id = row.number(0),
      .uid = row.text(1),
      .login = row.text(2),
      .passwordHash = row.text(3),
      .phone = row.text(4),
      .photo = row.text(5),
      .profile = {row.text(6), row.text(7), row.text(8), row.text(9), row.text(10), row.text(11)}};
}

// A wrong password takes as long whether the account has a hash, has none or does not exist, so
// that the time tells nothing of which accounts there are. A visitor's right password, which is no
// secret, is let in at once: that tells no more than the login's success does.
bool Accounts::hasPassword(const std::optional<Account>& account, std::string_view password,
                           const std::string& client) const {
  const bool isHashed = account && !account->passwordHash.empty();
  if (!isHashed && account && password == _visitorPassword) {
    return true;
  }
  const bool matches =
      matchesHash(password, isHashed ? account->passwordHash : standInHash(_cost), client);
  return isHashed && matches;
}

std::string Accounts::hashOf(std::string_view password, const std::string& client) const {
  return password == _visitorPassword ? "" : hashPassword(password, _cost, client);
}

void Accounts::setPassword(AccountId id, const std::string& hash, std::string_view keptToken) {
  _database.run("UPDATE accounts SET password_hash = nullif(?, '') WHERE id = ?", {hash, id});
  _database.run("DELETE FROM tokens WHERE account = ? AND token <> ?", {id, keptToken});
}

bool Accounts::isKnownAt(AccountId id, const std::string& address, platform::Millis now) {
  return _database
      .number("SELECT 1 FROM login_places WHERE account = ? AND address = ? AND moment > ?",
              {id, address, now - placeKept})
      .has_value();
}

void Accounts::loggedInAt(AccountId id, const std::string& address, platform::Millis now) {
  _database.run("DELETE FROM login_places WHERE account = ? AND moment <= ?",
                {id, now - placeKept});
  _database.run(
      "INSERT INTO login_places (account, address, moment) VALUES (?, ?, ?) "
      "ON CONFLICT DO UPDATE SET moment = excluded.moment",
      {id, address, now});
}

std::string Accounts::addToken(AccountId id) {
  std::string token = randomName();
  _database.run("INSERT INTO tokens (account, token) VALUES (?, ?)", {id, token});
  _database.run(
      "DELETE FROM tokens WHERE id IN "
      "(SELECT id FROM tokens WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {id, mostTokens});
  return token;
}

std::vector<std::string> Accounts::tokens(AccountId id) {
  std::vector<std::string> tokens;
  auto rows = _database.query("SELECT token FROM tokens WHERE account = ? ORDER BY id DESC", {id});
  while (rows.next()) {
    tokens.push_back(rows.text(0));
  }
  return tokens;
}

std::set<std::string> Accounts::photos() {
  std::set<std::string> photos;
  auto rows = _database.query("SELECT photo FROM accounts WHERE photo IS NOT NULL");
  while (rows.next()) {
    photos.insert(rows.text(0));
  }
  return photos;
}

void Accounts::setPhone(AccountId id, std::string_view phone) {
  _database.run("UPDATE accounts SET phone = nullif(?, '') WHERE id = ?", {phone, id});
}

void Accounts::setPhoto(AccountId id, std::string_view photo) {
  _database.run("UPDATE accounts SET photo = ? WHERE id = ?", {photo, id});
}

void Accounts::setProfile(AccountId id, const Profile& profile) {
  const auto& [name, sex, birthday, province, city, town] = profile;
  _database.run(
      "UPDATE accounts SET name = ?, sex = ?, birthday = ?, province = ?, city = ?, town = ? "
      "WHERE id = ?",
      {name, sex, birthday, province, city, town, id});
}

}  // namespace server
