#include "server/Api.h"

#include <iostream>

#include "platform/base/Text.h"
#include "platform/base/Xml.h"

namespace server {
namespace {

using namespace platform;

Json refused(const Refusal& refusal) {
  return {{"Code", static_cast<int>(refusal.reason)}, {"Msg", refusal.what()}, {"Data", nullptr}};
}

Json outcomeOf(const std::function<Reply()>& work) {
  try {
    Reply reply = work();
    Json outcome = std::move(reply.topLevel);
    outcome["Code"] = 0;
    outcome["Msg"] = reply.message;
    outcome["Data"] = std::move(reply.data);
    return outcome;
  } catch (const Refusal& refusal) {
    return refused(refusal);
  } catch (const std::exception& error) {
    std::cerr << "local server: " << error.what() << '\n';
    return refused({Refusal::ServerFault, "服务器无法读写数据，请检查存储空间后再试"});
  }
}

// With the charset named, the HTTP library does not compress a reply, which on loopback would cost
// more time than the call.
Api::Answer written(const Json& outcome, Format format) {
  if (format == Format::Json) {
    return {writeJson(outcome), "application/json; charset=utf-8"};
  }
  std::string children;
  for (const auto& [name, value] : outcome.items()) {
    if (!value.is_null()) {
      children += concat('<', name, '>', escapeXml(textOf(value)), "</", name, '>');
    }
  }
  return {"<Result>" + children + "</Result>", "application/xml; charset=utf-8"};
}

}  // namespace

Api::Api(Backend& backend) : _backend(backend) {
  for (const Routes& routes :
       {accountRoutes(), phoneRoutes(), homeRoutes(), courseRoutes(), contestRoutes()}) {
    for (const Route& route : routes) {
      _routes.emplace(route.path, route);
    }
  }
}

std::optional<Api::Answer> Api::answer(std::string_view path, std::string_view body,
                                       const std::string& client) {
  const auto found = _routes.find(path);
  if (found == _routes.end()) {
    return {};
  }
  const Route& route = found->second;
  return written(outcomeOf([&] { return carryOut(route, body, client); }), route.format);
}

Api::Answer Api::uploadPhoto(Form form, const std::string& client) {
  Json outcome = outcomeOf([&] { return replacePhoto(form, client); });
  outcome["Success"] = outcome["Code"] == 0 ? 1 : 0;
  return written(outcome, Format::Xml);
}

Reply Api::carryOut(const Route& route, std::string_view body, const std::string& client) {
  const Json parsed = parseJson(body).value_or(nullptr);
  const Fields request(parsed);
  const bool isOpen = route.access == Access::Open;

  const bool changes = route.effect == Effect::Changes;
  const Stores::Lease store =
      changes && route.work == Work::Light ? _backend.stores.writer() : _backend.stores.reader();
  Call call{.backend = _backend,
            .store = *store,
            .now = now(),
            .fields = isOpen ? request : Fields(field(parsed, "Data")),
            .client = client,
            .durability = route.durability};
  std::optional<Signature> signature;
  const auto checkSigner = [&] {
    if (isOpen) {
      return;
    }
    signature = Signature::ofEnvelope(request);
    if (route.access == Access::Salted && request.text("Salt") != _backend.options.settings.salt) {
      Fields::refuse("Salt");
    }
    if (route.access == Access::Salted && signature->uid.empty()) {
      signature->checkAnonymous(call.now);
    } else {
      call.signer = signature->signer(store->accounts, call.now);
    }
  };
  if (route.work == Work::Heavy) {
    checkSigner();
    if (changes) {
      call.signature = signature;
    }
    return route.answer(call);
  }
  Database::Transaction transaction(store->database, route.durability,
                                    changes ? Database::Access::Writes : Database::Access::Reads);
  checkSigner();
  if (signature && changes) {
    _backend.replays.admit(store->database, signature->digest, signature->timestamp, call.now);
  }
  Reply reply = route.answer(call);
  transaction.commit();
  if (signature && changes) {
    _backend.replays.committed();
  }
  return reply;
}

// The picture is decoded and written anew before the transaction, which then only names it.
Reply Api::replacePhoto(Form& form, const std::string& client) {
  const Json stamp{{"Timestamp", parseNumber(form["Timestamp"]).value_or(-1)}};
  const Signature signature{.uid = form["Uid"],
                            .timestamp = Fields(stamp).milliseconds("Timestamp"),
                            .digest = form["Signature"]};

  const Millis moment = now();
  const Account account = signature.signer(_backend.stores.reader()->accounts, moment).account;
  const std::string photo = _backend.photos.add(form["txtfile"], client);
  try {
    const Stores::Lease writer = _backend.stores.writer();
    Database::Transaction transaction(writer->database);
    _backend.replays.admit(writer->database, signature.digest, signature.timestamp, moment);
    writer->accounts.setPhoto(account.id, photo);
    transaction.commit();
    _backend.replays.committed();
  } catch (...) {
    _backend.photos.remove(photo);
    throw;
  }
  // Only now, so that the account never names a file that is gone.
  if (!account.photo.empty()) {
    _backend.photos.remove(account.photo);
  }
  return {.topLevel = {{"FaceBig", _backend.photoAddress(photo)}}};
}

Millis Api::now() const {
  return _backend.now();
}

}  // namespace server
