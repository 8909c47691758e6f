// Argon2id password hashes of one lane, in the encoded form that libsodium writes and reads as
// well:
// "$argon2id$v=19$m=19456,t=2,p=1$SALT$TAG", salt and tag in base64 without padding. They are
// worked out here rather than by libsodium so that each hash fills memory that is kept (see
// HashMemory); BLAKE2b still comes from libsodium.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "server/HashMemory.h"

namespace server::argon2 {

struct Cost {
  std::uint32_t passes;
  std::uint32_t kibibytes;
};

/// How a block is compressed: with AVX2 where the processor has it, else in plain C++, which gives
/// the same blocks.
enum class Instructions { Widest, Portable };

/// The raw tag (16 to 64 bytes) of `password` and `salt` (8 to 64 bytes), worked out in `memory`,
/// which holds at least `cost.kibibytes` blocks. At least one pass over eight blocks.
void hash(std::span<std::uint8_t> tag, std::string_view password,
          std::span<const std::uint8_t> salt, Cost cost, std::span<HashBlock> memory,
          Instructions instructions = Instructions::Widest);

/// The encoded hash of `password` with a random salt of 16 bytes and a tag of 32, in memory lent
/// by `memory`.
std::string hashPassword(std::string_view password, Cost cost,
                         HashMemory& memory = HashMemory::shared());

/// Whether `password` has that encoded hash, compared in constant time; none where `encoded` is
/// not a one-lane Argon2id hash of version 19. A hash whose cost is beyond what this server makes
/// by far, or whose salt or tag is too short or too long, is matched by no password.
std::optional<bool> matches(std::string_view password, std::string_view encoded,
                            HashMemory& memory = HashMemory::shared());

}  // namespace server::argon2
