// One call of the API, and the tables that name the function for each path.
#pragma once

#include "server/Backend.h"
#include "server/Refusal.h"
#include "server/Signature.h"

namespace server {

struct Call {
  /// The signer's account.
  const Account& account() const { return signer.value().account; }
  /// For a call of heavy work: runs `change` on the store that writes, in a transaction of its
  /// own, which refuses a signature accepted before.
  void write(const std::function<void(Store&)>& change) const;

  Backend& backend;
  /// For a call of heavy work, a store that only reads.
  Store& store;
  platform::Millis now;
  Fields fields;
  /// The sender's address.
  std::string client;
  std::optional<Signer> signer;
  /// Of a call of heavy work that changes something, which `write` guards against a replay.
  std::optional<Signature> signature;
  Database::Durability durability = Database::Durability::Synced;
};

/// An accepted reply. A call refuses by throwing a Refusal.
struct Reply {
  platform::Json data;
  /// Never empty or "0" by accident: to a request for an SMS code that means "not registered".
  std::string message = "成功";
  /// Members beside `Code`, `Msg` and `Data`.
  platform::Json topLevel = platform::Json::object();
};

enum class Access {
  /// A signed envelope of a user who has logged in.
  Signed,
  /// A signed envelope with the salt, also before a login.
  Salted,
  /// A plain object of fields.
  Open,
};

/// In XML, a reply is `Code`, `Msg` and its top-level members, as the children of one root.
enum class Format { Json, Xml };

enum class Effect {
  /// A signed call of this kind is refused when its signature has been accepted before.
  Changes,
  /// Sent again, it is answered again: the application may well ask the same twice within one
  /// millisecond, and the answer changes nothing.
  ReadsOnly,
};

enum class Work {
  /// Carried out within one transaction, which Api opens: a few milliseconds at most.
  Light,
  /// Hashes a password. Api opens no transaction, so that the hash holds up no other call: the
  /// call reads outside one, hashes, and then changes what it changes through `Call::write`.
  Heavy,
};

struct Route {
  std::string_view path;
  Reply (*answer)(const Call&);
  Access access = Access::Signed;
  Format format = Format::Json;
  Effect effect = Effect::Changes;
  Database::Durability durability = Database::Durability::Synced;
  Work work = Work::Light;
};

using Routes = std::vector<Route>;
Routes accountRoutes();
Routes phoneRoutes();
Routes homeRoutes();
Routes courseRoutes();
Routes contestRoutes();

/// A moment in local time, by a pattern of strftime.
std::string dateText(platform::Millis moment, const char* pattern);

}  // namespace server
