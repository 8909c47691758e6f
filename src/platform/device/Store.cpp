/*
 * Keeps named texts in memory and writes them as one JSON object. Plain values are stored as
 * strings, secrets as objects whose "sealed" member is base64, and the constructor tells them
 * apart by that shape. Secrets are plain text in memory; sealing happens in flush and unsealing on
 * loading.
 */
#include "platform/device/Store.h"

#include <sodium.h>

#include "platform/base/Json.h"
#include "platform/display/QtBridge.h"

namespace platform {
namespace {

unsigned char* raw(Bytes& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<Bytes> readKey(const FilePath& file) {
  // sodium_init may be called repeatedly: it returns 1 when already done, and only a negative
  // result is a failure.
  auto key = sodium_init() < 0 ? std::nullopt : readFile(file);
  return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<Bytes> readOrMakeKey(const FilePath& file) {
  if (auto key = readKey(file)) {
    return key;
  }
  Bytes key(crypto_secretbox_KEYBYTES, '\0');
  crypto_secretbox_keygen(raw(key));
  return writeFile(file, key, Readers::OnlyUser) ? std::optional(key) : std::nullopt;
}

constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
// A box is nonce, then authentication tag, then ciphertext: 24 + 16 bytes, so a text of 5 bytes
// makes a box of 45.
constexpr std::size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

std::string seal(std::string text, Bytes key) {
  Bytes box(overhead + text.size(), '\0');
  // A fresh nonce for each sealing, since one must not serve twice under the same key; it travels
  // in front of the box for unseal to read.
  randombytes_buf(box.data(), nonceSize);
  crypto_secretbox_easy(raw(box) + nonceSize, raw(text), text.size(), raw(box), raw(key));
  return toQtBytes(box).toBase64().toStdString();
}

std::string unseal(const std::string& sealed, std::optional<Bytes> key) {
  Bytes box = QByteArray::fromBase64(toQtBytes(sealed)).toStdString();
  // Without the size check, a short box would make the subtraction below wrap round to a huge
  // length.
  if (!key || box.size() < overhead) {
    return {};
  }
  std::string text(box.size() - overhead, '\0');
  const int status = crypto_secretbox_open_easy(raw(text), raw(box) + nonceSize,
                                                box.size() - nonceSize, raw(box), raw(*key));
  // A wrong key or an altered box fails authentication and gives an empty text.
  return status == 0 ? text : "";
}

}  // namespace

Store::Store(FilePath file, FilePath keyFile)
    : _file(std::move(file)), _keyFile(std::move(keyFile)) {
  const Json stored = parseJson(readFile(_file).value_or("")).value_or(Json());
  if (!stored.is_object()) {
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    _values[key] = value.is_object()
                       ? Value{unseal(textOf(field(value, "sealed")), readKey(_keyFile)), true}
                       : Value{textOf(value)};
  }
}

std::string Store::get(const std::string& key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? "" : found->second.text;
}

void Store::set(const std::string& key, std::string value) {
  _values[key] = {std::move(value)};
  _changed = true;
}

void Store::setSecret(const std::string& key, const std::string& value) {
  _values[key] = {value, true};
  _changed = true;
}

void Store::clear() {
  _values.clear();
  _changed = true;
}

bool Store::flush() {
  if (!_changed) {
    return true;
  }
  Json stored = Json::object();
  for (const auto& [name, value] : _values) {
    // The key file is touched only for secrets, so a store of plain values never creates one.
    if (!value.isSecret) {
      stored[name] = value.text;
    } else if (const auto key = readOrMakeKey(_keyFile)) {
      stored[name] = {{"sealed", seal(value.text, *key)}};
    } else {
      // Leaves before anything is written: the old file stays whole and _changed stays set.
      return false;
    }
  }
  _changed = !writeFile(_file, writeJson(stored), Readers::OnlyUser);
  return !_changed;
}

}  // namespace platform
