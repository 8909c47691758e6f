// Password hashes, unguessable texts and their comparison. A hash takes one of the turns of heavy
// work.
#pragma once

#include <string>
#include <string_view>

namespace server {

enum class HashCost {
  /// Argon2id with two passes over 19 MiB, kept for the next hash.
  Interactive,
  /// One pass over 8 KiB, the least that libsodium allows: for test runs only.
  Minimal,
};

/// Holds its own salt and cost. `who` asks, for the turns of heavy work.
std::string hashPassword(std::string_view password, HashCost cost, const std::string& who = {});
bool matchesHash(std::string_view password, const std::string& hash, const std::string& who = {});
/// Of a random password, for checking against where there is no hash to check.
const std::string& standInHash(HashCost cost);

/// A number of `count` digits, at most nine, the first of which is not 0.
std::string randomDigits(int count);
/// 32 hexadecimal digits.
std::string randomName();

/// Takes the same time wherever two texts of one length differ.
bool isSameSecret(std::string_view one, std::string_view other);

}  // namespace server
