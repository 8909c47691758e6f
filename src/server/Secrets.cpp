#include "server/Secrets.h"

#include <sodium.h>

#include <cmath>
#include <stdexcept>

#include "server/Workload.h"

namespace server {
namespace {

void startSodium() {
  if (sodium_init() < 0) {
    throw std::runtime_error("libsodium cannot start");
  }
}

}  // namespace

std::string hashPassword(std::string_view password, HashCost cost, const std::string& who) {
  startSodium();
  const bool isMinimal = cost == HashCost::Minimal;
  const auto passes = isMinimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const std::size_t memory = isMinimal ? crypto_pwhash_MEMLIMIT_MIN : 19 << 20;
  char hash[crypto_pwhash_STRBYTES];
  int result = 0;
  runHeavy(
      [&] { result = crypto_pwhash_str(hash, password.data(), password.size(), passes, memory); },
      who);
  if (result != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return hash;
}

bool matchesHash(std::string_view password, const std::string& hash, const std::string& who) {
  startSodium();
  bool matches = false;
  runHeavy(
      [&] {
        matches = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
      },
      who);
  return matches;
}

const std::string& standInHash(HashCost cost) {
  // Made when first needed, once, whichever thread asks first.
  if (cost == HashCost::Interactive) {
    static const std::string interactive = hashPassword(randomName(), cost);
    return interactive;
  }
  static const std::string minimal = hashPassword(randomName(), cost);
  return minimal;
}

std::string randomDigits(int count) {
  startSodium();
  const auto lowest = static_cast<std::uint32_t>(std::lround(std::pow(10, count - 1)));
  return std::to_string(lowest + randombytes_uniform(9 * lowest));
}

std::string randomName() {
  startSodium();
  unsigned char bytes[16];
  char digits[2 * sizeof bytes + 1];
  randombytes_buf(bytes, sizeof bytes);
  return sodium_bin2hex(digits, sizeof digits, bytes, sizeof bytes);
}

bool isSameSecret(std::string_view one, std::string_view other) {
  return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

}  // namespace server
