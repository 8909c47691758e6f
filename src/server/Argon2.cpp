#include "server/Argon2.h"

#include <immintrin.h>
#include <sodium.h>

#include <bit>
#include <cstring>
#include <stdexcept>

namespace server::argon2 {
namespace {

static_assert(std::endian::native == std::endian::little, "blocks are read as little-endian words");

constexpr std::uint32_t version = 0x13;
constexpr std::uint32_t argon2idType = 2;
constexpr int slices = 4;
constexpr std::size_t addressesInBlock = 128;
constexpr std::size_t saltBytes = 16;
constexpr std::size_t tagBytes = 32;
constexpr std::string_view prefix = "$argon2id$v=19$m=";
// Far above what this server makes, and low enough that no stored text makes one hash take the
// machine's memory.
constexpr std::uint32_t mostKibibytes = 1 << 20;
constexpr std::uint32_t mostPasses = 64;
constexpr std::size_t leastSaltBytes = 8;
constexpr std::size_t leastTagBytes = crypto_generichash_blake2b_BYTES_MIN;
constexpr std::size_t mostBytes = crypto_generichash_blake2b_BYTES_MAX;

// --- BLAKE2b, and the hash of any length built on it.

class Blake2b {
 public:
  explicit Blake2b(std::size_t outputBytes) : _outputBytes(outputBytes) {
    crypto_generichash_blake2b_init(&_state, nullptr, 0, outputBytes);
  }
  Blake2b& add(std::span<const std::uint8_t> bytes) {
    crypto_generichash_blake2b_update(&_state, bytes.data(), bytes.size());
    return *this;
  }
  Blake2b& add(std::uint32_t number) {
    const std::array<std::uint8_t, 4> bytes{
        static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
        static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)};
    return add(bytes);
  }
  /// A length, then the bytes.
  Blake2b& addSized(std::span<const std::uint8_t> bytes) {
    return add(static_cast<std::uint32_t>(bytes.size())).add(bytes);
  }
  void finish(std::uint8_t* output) {
    crypto_generichash_blake2b_final(&_state, output, _outputBytes);
  }

 private:
  crypto_generichash_blake2b_state _state;
  std::size_t _outputBytes;
};

/// H': as many bytes as `output` holds, from the hash of its length and what `start` adds. Above
/// 64 bytes, each hash is of the one before and gives its first half, and the last gives all the
/// bytes that remain.
template <typename Start>
void longHash(std::span<std::uint8_t> output, Start start) {
  constexpr std::size_t whole = crypto_generichash_blake2b_BYTES_MAX;
  Blake2b first(std::min(output.size(), whole));
  first.add(static_cast<std::uint32_t>(output.size()));
  start(first);
  if (output.size() <= whole) {
    first.finish(output.data());
    return;
  }
  std::array<std::uint8_t, whole> last;
  first.finish(last.data());
  std::size_t written = 0;
  while (output.size() - written > whole) {
    std::memcpy(output.data() + written, last.data(), whole / 2);
    written += whole / 2;
    Blake2b(std::min(output.size() - written, whole)).add(last).finish(last.data());
  }
  std::memcpy(output.data() + written, last.data(), output.size() - written);
  sodium_memzero(last.data(), last.size());
}

std::span<std::uint8_t> bytesOf(HashBlock& block) {
  return {reinterpret_cast<std::uint8_t*>(block.words.data()), sizeof block};
}

// --- The compression of two blocks into a third.

[[gnu::always_inline]] inline std::uint64_t blaMka(std::uint64_t x, std::uint64_t y) {
  constexpr std::uint64_t low = 0xffff'ffff;
  return x + y + 2 * ((x & low) * (y & low));
}

[[gnu::always_inline]] inline void mix(std::uint64_t& a, std::uint64_t& b, std::uint64_t& c,
                                       std::uint64_t& d) {
  a = blaMka(a, b);
  d = std::rotr(d ^ a, 32);
  c = blaMka(c, d);
  b = std::rotr(b ^ c, 24);
  a = blaMka(a, b);
  d = std::rotr(d ^ a, 16);
  c = blaMka(c, d);
  b = std::rotr(b ^ c, 63);
}

/// The round of BLAKE2b without a message over the 16 words of `block` at `at`, seen as four rows
/// of four: over the columns, then over the diagonals.
void roundOver(HashBlock& block, const std::array<std::size_t, 16>& at) {
  std::array<std::uint64_t, 16> v;
  for (std::size_t index = 0; index < v.size(); ++index) {
    v[index] = block.words[at[index]];
  }
  mix(v[0], v[4], v[8], v[12]);
  mix(v[1], v[5], v[9], v[13]);
  mix(v[2], v[6], v[10], v[14]);
  mix(v[3], v[7], v[11], v[15]);
  mix(v[0], v[5], v[10], v[15]);
  mix(v[1], v[6], v[11], v[12]);
  mix(v[2], v[7], v[8], v[13]);
  mix(v[3], v[4], v[9], v[14]);
  for (std::size_t index = 0; index < v.size(); ++index) {
    block.words[at[index]] = v[index];
  }
}

/// Where the rounds go over a block seen as eight rows of 16 words: over each row, then over each
/// column of pairs of words.
constexpr auto roundPlaces = [] {
  std::array<std::array<std::size_t, 16>, 16> places{};
  for (std::size_t line = 0; line < 8; ++line) {
    for (std::size_t index = 0; index < 16; ++index) {
      places[line][index] = 16 * line + index;
      places[8 + line][index] = 2 * line + 16 * (index / 2) + index % 2;
    }
  }
  return places;
}();

void permutePortably(HashBlock& block) {
  for (const auto& at : roundPlaces) {
    roundOver(block, at);
  }
}

#define WIDE __attribute__((target("avx2"), always_inline)) inline

WIDE __m256i blaMka(__m256i x, __m256i y) {
  const __m256i product = _mm256_mul_epu32(x, y);
  return _mm256_add_epi64(_mm256_add_epi64(x, y), _mm256_add_epi64(product, product));
}

/// Each 64-bit word turned right by that many bits.
template <int bits>
WIDE __m256i turned(__m256i x) {
  if constexpr (bits == 32) {
    return _mm256_shuffle_epi32(x, _MM_SHUFFLE(2, 3, 0, 1));
  } else if constexpr (bits == 24) {
    const __m256i order = _mm256_setr_epi8(3, 4, 5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10, 3,
                                           4, 5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10);
    return _mm256_shuffle_epi8(x, order);
  } else if constexpr (bits == 16) {
    const __m256i order = _mm256_setr_epi8(2, 3, 4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9, 2,
                                           3, 4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9);
    return _mm256_shuffle_epi8(x, order);
  } else {
    static_assert(bits == 63);
    return _mm256_xor_si256(_mm256_srli_epi64(x, 63), _mm256_add_epi64(x, x));
  }
}

WIDE void mix(__m256i& a, __m256i& b, __m256i& c, __m256i& d) {
  a = blaMka(a, b);
  d = turned<32>(_mm256_xor_si256(d, a));
  c = blaMka(c, d);
  b = turned<24>(_mm256_xor_si256(b, c));
  a = blaMka(a, b);
  d = turned<16>(_mm256_xor_si256(d, a));
  c = blaMka(c, d);
  b = turned<63>(_mm256_xor_si256(b, c));
}

/// The round over one row of 16 words, four to a register: a, b, c and d are its quarters, which
/// are turned so that the second half of the round mixes the diagonals.
WIDE void roundOverRow(__m256i* row) {
  __m256i& a = row[0];
  __m256i& b = row[1];
  __m256i& c = row[2];
  __m256i& d = row[3];
  mix(a, b, c, d);
  b = _mm256_permute4x64_epi64(b, _MM_SHUFFLE(0, 3, 2, 1));
  c = _mm256_permute4x64_epi64(c, _MM_SHUFFLE(1, 0, 3, 2));
  d = _mm256_permute4x64_epi64(d, _MM_SHUFFLE(2, 1, 0, 3));
  mix(a, b, c, d);
  b = _mm256_permute4x64_epi64(b, _MM_SHUFFLE(2, 1, 0, 3));
  c = _mm256_permute4x64_epi64(c, _MM_SHUFFLE(1, 0, 3, 2));
  d = _mm256_permute4x64_epi64(d, _MM_SHUFFLE(0, 3, 2, 1));
}

/// The rounds over two columns at once, one in each half of the eight registers: in each half, a
/// register holds the two words of one row of the column.
WIDE void roundOverColumns(__m256i* s) {
  mix(s[0], s[2], s[4], s[6]);
  mix(s[1], s[3], s[5], s[7]);
  __m256i b0 = _mm256_alignr_epi8(s[3], s[2], 8);
  __m256i b1 = _mm256_alignr_epi8(s[2], s[3], 8);
  __m256i d0 = _mm256_alignr_epi8(s[6], s[7], 8);
  __m256i d1 = _mm256_alignr_epi8(s[7], s[6], 8);
  mix(s[0], b0, s[5], d0);
  mix(s[1], b1, s[4], d1);
  s[2] = _mm256_alignr_epi8(b0, b1, 8);
  s[3] = _mm256_alignr_epi8(b1, b0, 8);
  s[6] = _mm256_alignr_epi8(d1, d0, 8);
  s[7] = _mm256_alignr_epi8(d0, d1, 8);
}

__attribute__((target("avx2"))) void permuteWidely(HashBlock& block) {
  auto* wide = reinterpret_cast<__m256i*>(block.words.data());
  for (int row = 0; row < 8; ++row) {
    roundOverRow(wide + 4 * row);
  }
  // Two columns of pairs of words are 32 bytes of each row.
  for (int pair = 0; pair < 4; ++pair) {
    __m256i columns[8];
    for (int row = 0; row < 8; ++row) {
      columns[row] = _mm256_load_si256(wide + pair + 4 * row);
    }
    roundOverColumns(columns);
    for (int row = 0; row < 8; ++row) {
      _mm256_store_si256(wide + pair + 4 * row, columns[row]);
    }
  }
}

#undef WIDE

bool hasWideInstructions() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

enum class Into { Overwrite, Xor };

/// G: `out` becomes R ^ P(R), or takes it in by xor, where R is prev ^ ref. `out` may be `ref`,
/// which is read whole before `out` is written.
template <void permute(HashBlock&)>
[[gnu::always_inline]] inline void compressWith(const HashBlock& prev, const HashBlock& ref,
                                                HashBlock& out, Into into) {
  HashBlock permuted;
  for (std::size_t index = 0; index < permuted.words.size(); ++index) {
    permuted.words[index] = prev.words[index] ^ ref.words[index];
  }
  if (into == Into::Xor) {
    for (std::size_t index = 0; index < out.words.size(); ++index) {
      out.words[index] ^= permuted.words[index];
    }
  } else {
    out = permuted;
  }
  permute(permuted);
  for (std::size_t index = 0; index < out.words.size(); ++index) {
    out.words[index] ^= permuted.words[index];
  }
}

__attribute__((target("avx2"))) void compressWidely(const HashBlock& prev, const HashBlock& ref,
                                                    HashBlock& out, Into into) {
  compressWith<permuteWidely>(prev, ref, out, into);
}

void compressPortably(const HashBlock& prev, const HashBlock& ref, HashBlock& out, Into into) {
  compressWith<permutePortably>(prev, ref, out, into);
}

void compress(const HashBlock& prev, const HashBlock& ref, HashBlock& out, Into into,
              Instructions instructions) {
  if (instructions == Instructions::Widest && hasWideInstructions()) {
    compressWidely(prev, ref, out, into);
  } else {
    compressPortably(prev, ref, out, into);
  }
}

// --- Filling the memory: one lane of four slices, the first two of the first pass addressed
// independently of the data.

struct Lane {
  std::span<HashBlock> blocks;
  std::uint32_t passes;
  Instructions instructions;

  std::size_t segment() const { return blocks.size() / slices; }

  /// The block that block `index` of the slice refers to, from 32 pseudo-random bits.
  std::size_t reference(std::uint32_t pass, std::uint32_t slice, std::size_t index,
                        std::uint64_t random) const {
    const std::size_t area =
        pass == 0 ? slice * segment() + index - 1 : blocks.size() - segment() + index - 1;
    std::uint64_t relative = random & 0xffff'ffff;
    relative = relative * relative >> 32;
    relative = area - 1 - (area * relative >> 32);
    const std::size_t start = pass == 0 || slice == slices - 1 ? 0 : (slice + 1) * segment();
    return (start + relative) % blocks.size();
  }

  void fillSlice(std::uint32_t pass, std::uint32_t slice) {
    const bool isIndependent = pass == 0 && slice < 2;
    const HashBlock zero{};
    HashBlock counter{};
    HashBlock addresses{};
    const auto nextAddresses = [&] {
      ++counter.words[6];
      compress(zero, counter, addresses, Into::Overwrite, instructions);
      compress(zero, addresses, addresses, Into::Overwrite, instructions);
    };
    if (isIndependent) {
      counter.words[0] = pass;
      counter.words[2] = slice;
      counter.words[3] = blocks.size();
      counter.words[4] = passes;
      counter.words[5] = argon2idType;
    }
    // The first two blocks come from the initial hash.
    const std::size_t first = pass == 0 && slice == 0 ? 2 : 0;
    if (isIndependent && first != 0) {
      nextAddresses();
    }
    for (std::size_t index = first; index < segment(); ++index) {
      const std::size_t current = slice * segment() + index;
      const std::size_t previous = current == 0 ? blocks.size() - 1 : current - 1;
      if (isIndependent && index % addressesInBlock == 0) {
        nextAddresses();
      }
      const std::uint64_t random =
          isIndependent ? addresses.words[index % addressesInBlock] : blocks[previous].words[0];
      compress(blocks[previous], blocks[reference(pass, slice, index, random)], blocks[current],
               pass == 0 ? Into::Overwrite : Into::Xor, instructions);
    }
  }
};

// --- The encoded form.

std::string base64(std::span<const std::uint8_t> bytes) {
  constexpr int variant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
  std::string text(sodium_base64_encoded_len(bytes.size(), variant), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), variant);
  text.pop_back();
  return text;
}

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
  std::vector<std::uint8_t> bytes(text.size() * 3 / 4 + 1);
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                        &end, sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
      end != text.data() + text.size()) {
    return {};
  }
  bytes.resize(length);
  return bytes;
}

/// Digits at the front of `text`, which they leave; none where they are not a number of 32 bits.
std::optional<std::uint32_t> takeNumber(std::string_view& text) {
  const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  if (digits == 0 || digits > 10 || (digits > 1 && text.front() == '0')) {
    return {};
  }
  const std::uint64_t number = std::stoull(std::string(text.substr(0, digits)));
  text.remove_prefix(digits);
  if (number > UINT32_MAX) {
    return {};
  }
  return static_cast<std::uint32_t>(number);
}

bool take(std::string_view& text, std::string_view expected) {
  if (!text.starts_with(expected)) {
    return false;
  }
  text.remove_prefix(expected.size());
  return true;
}

struct Encoded {
  Cost cost;
  std::vector<std::uint8_t> salt;
  std::vector<std::uint8_t> tag;
};

std::optional<Encoded> parse(std::string_view text) {
  if (!take(text, prefix)) {
    return {};
  }
  const auto kibibytes = takeNumber(text);
  const bool hasPasses = kibibytes && take(text, ",t=");
  const auto passes = hasPasses ? takeNumber(text) : std::nullopt;
  if (!passes || !take(text, ",p=1$")) {
    return {};
  }
  const std::size_t split = text.find('$');
  if (split == std::string_view::npos) {
    return {};
  }
  auto salt = fromBase64(text.substr(0, split));
  auto tag = fromBase64(text.substr(split + 1));
  if (!salt || !tag) {
    return {};
  }
  return Encoded{{*passes, *kibibytes}, std::move(*salt), std::move(*tag)};
}

bool isWithinBounds(const Encoded& encoded) {
  const auto [passes, kibibytes] = encoded.cost;
  return passes >= 1 && passes <= mostPasses && kibibytes >= 2 * slices &&
         kibibytes <= mostKibibytes && encoded.salt.size() >= leastSaltBytes &&
         encoded.salt.size() <= mostBytes && encoded.tag.size() >= leastTagBytes &&
         encoded.tag.size() <= mostBytes;
}

void startSodium() {
  if (sodium_init() < 0) {
    throw std::runtime_error("libsodium cannot start");
  }
}

}  // namespace

void hash(std::span<std::uint8_t> tag, std::string_view password,
          std::span<const std::uint8_t> salt, Cost cost, std::span<HashBlock> memory,
          Instructions instructions) {
  if (cost.passes < 1 || cost.kibibytes < 2 * slices || memory.size() < cost.kibibytes ||
      tag.size() < leastTagBytes || tag.size() > mostBytes) {
    throw std::invalid_argument("an Argon2 hash of that cost or length cannot be made");
  }
  const auto passwordBytes = std::as_bytes(std::span(password.data(), password.size()));
  const std::span<const std::uint8_t> passwordSpan(
      reinterpret_cast<const std::uint8_t*>(passwordBytes.data()), passwordBytes.size());
  std::array<std::uint8_t, crypto_generichash_blake2b_BYTES_MAX> initial;
  Blake2b(initial.size())
      .add(1U)
      .add(static_cast<std::uint32_t>(tag.size()))
      .add(cost.kibibytes)
      .add(cost.passes)
      .add(version)
      .add(argon2idType)
      .addSized(passwordSpan)
      .addSized(salt)
      .add(0U)
      .add(0U)
      .finish(initial.data());

  // One lane, of as many blocks as the memory asked for, rounded down to whole slices.
  Lane lane{memory.first(cost.kibibytes / slices * slices), cost.passes, instructions};
  for (std::uint32_t index = 0; index < 2; ++index) {
    longHash(bytesOf(lane.blocks[index]),
             [&](Blake2b& start) { start.add(initial).add(index).add(0U); });
  }
  sodium_memzero(initial.data(), initial.size());
  for (std::uint32_t pass = 0; pass < cost.passes; ++pass) {
    for (std::uint32_t slice = 0; slice < slices; ++slice) {
      lane.fillSlice(pass, slice);
    }
  }
  longHash(tag, [&](Blake2b& start) { start.add(bytesOf(lane.blocks.back())); });
}

std::string hashPassword(std::string_view password, Cost cost, HashMemory& memory) {
  startSodium();
  std::array<std::uint8_t, saltBytes> salt;
  randombytes_buf(salt.data(), salt.size());
  std::array<std::uint8_t, tagBytes> tag;
  {
    const HashMemory::Loan loan = memory.lend(cost.kibibytes);
    hash(tag, password, salt, cost, loan.blocks());
  }
  return std::string(prefix) + std::to_string(cost.kibibytes) +
         ",t=" + std::to_string(cost.passes) + ",p=1$" + base64(salt) + '$' + base64(tag);
}

std::optional<bool> matches(std::string_view password, std::string_view encoded,
                            HashMemory& memory) {
  startSodium();
  const auto parsed = parse(encoded);
  if (!parsed) {
    return {};
  }
  if (!isWithinBounds(*parsed)) {
    return false;
  }
  std::vector<std::uint8_t> tag(parsed->tag.size());
  {
    const HashMemory::Loan loan = memory.lend(parsed->cost.kibibytes);
    hash(tag, password, parsed->salt, parsed->cost, loan.blocks());
  }
  return sodium_memcmp(tag.data(), parsed->tag.data(), tag.size()) == 0;
}

}  // namespace server::argon2
