// The accounts: their names, passwords, tokens, phones and profiles.
#pragma once

#include <set>
#include <vector>

#include "platform/base/Loop.h"
#include "server/Database.h"
#include "server/Secrets.h"

namespace server {

using AccountId = std::int64_t;

struct Profile {
  std::string name, sex, birthday, province, city, town;
};

/// An empty text is "none".
struct Account {
  AccountId id = 0;
  /// What the application calls the account in signed requests.
  std::string uid;
  /// What a parent types to log in.
  std::string login;
  /// None while the account has the visitor password, which is no secret.
  std::string passwordHash;
  std::string phone;
  std::string photo;
  Profile profile;
};

class Accounts {
 public:
  Accounts(Database& database, std::string visitorPassword, HashCost cost);

  Account addVisitor();
  /// Makes the account at this user's first login.
  Account ofWeChatUser(const std::string& user);

  std::optional<Account> withUid(std::string_view uid) { return find("uid", uid); }
  std::optional<Account> withLogin(std::string_view login) { return find("login", login); }
  std::optional<Account> withPhone(std::string_view phone) { return find("phone", phone); }

  /// False for no account. Takes the time of one hash whatever the account, so that the time of
  /// a refusal does not tell whether a name exists. Reads nothing: for outside a transaction.
  /// `client` asks, for the turns of heavy work.
  bool hasPassword(const std::optional<Account>& account, std::string_view password,
                   const std::string& client) const;
  /// What `setPassword` stores: the empty text for the visitor password. Reads nothing.
  std::string hashOf(std::string_view password, const std::string& client) const;
  /// Ends every token of the account but the one named.
  void setPassword(AccountId id, const std::string& hash, std::string_view keptToken = {});

  /// Whether the account has logged in with its password from the address in the last 30 days.
  bool isKnownAt(AccountId id, const std::string& address, platform::Millis now);
  void loggedInAt(AccountId id, const std::string& address, platform::Millis now);

  /// A token for one more device. Only the latest few of an account stay good.
  std::string addToken(AccountId id);
  std::vector<std::string> tokens(AccountId id);
  /// The photos that accounts name.
  std::set<std::string> photos();

  /// The empty text releases the phone.
  void setPhone(AccountId id, std::string_view phone);
  void setPhoto(AccountId id, std::string_view photo);
  void setProfile(AccountId id, const Profile& profile);

 private:
  std::optional<Account> find(const char* column, std::string_view value);
  Account add(const std::string& login, Database::Value weChatUser);

  Database& _database;
  std::string _visitorPassword;
  HashCost _cost;
};

}  // namespace server
