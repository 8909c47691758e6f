#include "server/Secrets.h"

#include <sodium.h>

#include <cmath>
#include <stdexcept>

#include "server/Argon2.h"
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
  const bool isMinimal = cost == HashCost::Minimal;
  // Libsodium's interactive cost and its least, which its own hashes of either cost name too.
  const argon2::Cost parameters =
      isMinimal ? argon2::Cost{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN >> 10}
                : argon2::Cost{crypto_pwhash_OPSLIMIT_INTERACTIVE, 19 << 10};
  std::string hash;
  runHeavy([&] { hash = argon2::hashPassword(password, parameters); }, who);
  return hash;
}

// A hash of another form than this server makes, if ever one were stored, is left to libsodium.
bool matchesHash(std::string_view password, const std::string& hash, const std::string& who) {
  startSodium();
  bool matches = false;
  runHeavy(
      [&] {
        const auto ours = argon2::matches(password, hash);
        matches =
            ours ? *ours
                 : crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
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
