#include <gmock/gmock.h>
#include <sodium.h>

#include <atomic>
#include <set>
#include <thread>

#include "server/Argon2.h"
#include "server/Secrets.h"

namespace server {
namespace {

using argon2::Cost;
using argon2::Instructions;

class PasswordHash : public testing::Test {
 protected:
  void SetUp() override { ASSERT_GE(sodium_init(), 0); }

  /// Libsodium's own encoded hash of that cost.
  static std::string sodiumHash(const std::string& password, Cost cost) {
    std::array<char, crypto_pwhash_STRBYTES> hash;
    EXPECT_EQ(crypto_pwhash_str(hash.data(), password.data(), password.size(), cost.passes,
                                std::size_t{cost.kibibytes} << 10),
              0);
    return hash.data();
  }
  static bool sodiumMatches(const std::string& password, const std::string& hash) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
  }

  HashMemory memory;
};

TEST_F(PasswordHash, TagsAreLibsodiumsForEachCostAndBothWaysOfCompressing) {
  const std::array<std::uint8_t, crypto_pwhash_SALTBYTES> salt{1, 2, 3, 4, 250, 251, 252, 253};
  struct Case {
    Cost cost;
    std::string password;
    std::size_t tagBytes;
  };
  // Eight blocks; a pass over several blocks of addresses; memory that is not whole slices; the
  // server's own cost with a password of Han characters; the shortest and longest tags.
  const std::vector<Case> cases{{{1, 8}, "", 32},
                                {{3, 1024}, std::string(300, 'x'), 32},
                                {{2, 1030}, "right-password", 32},
                                {{2, 19 << 10}, "小明的密码", 32},
                                {{1, 64}, "right-password", 16},
                                {{1, 64}, "right-password", 64}};
  for (const auto& [cost, password, tagBytes] : cases) {
    std::vector<std::uint8_t> expected(tagBytes);
    ASSERT_EQ(crypto_pwhash(expected.data(), expected.size(), password.data(), password.size(),
                            salt.data(), cost.passes, std::size_t{cost.kibibytes} << 10,
                            crypto_pwhash_ALG_ARGON2ID13),
              0);
    const HashMemory::Loan loan = memory.lend(cost.kibibytes);
    for (const Instructions instructions : {Instructions::Widest, Instructions::Portable}) {
      if (instructions == Instructions::Portable && cost.kibibytes > 2048) {
        continue;  // Slow under the sanitizers, and the small cases have shown it already.
      }
      std::vector<std::uint8_t> tag(tagBytes);
      argon2::hash(tag, password, salt, cost, loan.blocks(), instructions);
      EXPECT_EQ(tag, expected) << cost.passes << " passes over " << cost.kibibytes << " KiB to "
                               << tagBytes << " bytes, "
                               << (instructions == Instructions::Widest ? "widest" : "portable");
    }
  }
}

TEST_F(PasswordHash, EachLibraryMatchesTheOthersHashesAndNoWrongPassword) {
  for (const Cost cost : {Cost{1, 8}, Cost{2, 19 << 10}}) {
    const std::string ours = argon2::hashPassword("right-password", cost, memory);
    EXPECT_THAT(ours, testing::StartsWith("$argon2id$v=19$m=" + std::to_string(cost.kibibytes) +
                                          ",t=" + std::to_string(cost.passes) + ",p=1$"));
    EXPECT_TRUE(sodiumMatches("right-password", ours));
    EXPECT_FALSE(sodiumMatches("right-passwore", ours));

    // As stored by the builds before this one.
    const std::string theirs = sodiumHash("right-password", cost);
    EXPECT_EQ(argon2::matches("right-password", theirs, memory), true);
    EXPECT_EQ(argon2::matches("right-passwore", theirs, memory), false);
    EXPECT_EQ(argon2::matches("", theirs, memory), false);
  }
  // Through the server's own calls, at its two costs.
  for (const HashCost cost : {HashCost::Minimal, HashCost::Interactive}) {
    const std::string hash = hashPassword("密码", cost);
    EXPECT_TRUE(sodiumMatches("密码", hash));
    EXPECT_TRUE(matchesHash("密码", hash));
    EXPECT_FALSE(matchesHash("密", hash));
  }
  EXPECT_TRUE(matchesHash("right-password", sodiumHash("right-password", {1, 8})));
}

TEST_F(PasswordHash, AnOddOrAlteredEncodingMatchesNothing) {
  const std::string hash = argon2::hashPassword("right-password", {1, 8}, memory);
  ASSERT_THAT(hash, testing::StartsWith("$argon2id$v=19$m=8,t=1,p=1$"));
  const std::string saltAndTag = hash.substr(hash.find(",p=1$") + 4);
  const std::string tag = hash.substr(hash.rfind('$'));
  // Another first character of the tag, and of the salt: each carries six bits.
  const auto changedAt = [&](std::size_t at) {
    std::string changed = hash;
    changed[at] = changed[at] == 'A' ? 'B' : 'A';
    return changed;
  };
  const std::string otherTag = changedAt(hash.rfind('$') + 1);
  const std::string otherSalt = changedAt(hash.find(",p=1$") + 5);
  const std::vector<std::string> altered{
      otherTag, otherSalt, hash.substr(0, hash.size() - 3),
      "$argon2id$v=19$m=8,t=2,p=1" + saltAndTag, "$argon2id$v=19$m=12,t=1,p=1" + saltAndTag,
      // Costs that this server never makes, which would take the machine's memory or time, and
      // salts too short.
      "$argon2id$v=19$m=4194304,t=2,p=1" + saltAndTag, "$argon2id$v=19$m=4,t=1,p=1" + saltAndTag,
      "$argon2id$v=19$m=8,t=0,p=1" + saltAndTag, "$argon2id$v=19$m=8,t=1,p=1$c2FsdA" + tag};
  for (const std::string& text : altered) {
    EXPECT_EQ(argon2::matches("right-password", text, memory), false) << text;
  }
  // Not of the form this server makes: left to libsodium.
  const std::vector<std::string> others{"",
                                        "right-password",
                                        "$argon2i$v=19$m=8,t=1,p=1" + saltAndTag,
                                        "$argon2id$v=16$m=8,t=1,p=1" + saltAndTag,
                                        "$argon2id$v=19$m=08,t=1,p=1" + saltAndTag,
                                        "$argon2id$v=19$m=8,t=1,p=2" + saltAndTag,
                                        "$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ=" + tag};
  for (const std::string& text : others) {
    EXPECT_EQ(argon2::matches("right-password", text, memory), std::nullopt) << text;
  }
  EXPECT_FALSE(matchesHash("right-password", others[2]));
  EXPECT_FALSE(matchesHash("right-password", others[5]));
}

TEST_F(PasswordHash, AnAreaIsLentToOneHashAtATimeAndKept) {
  constexpr int threadCount = 6;
  constexpr std::size_t blockCount = 64;
  std::mutex mutex;
  std::set<HashBlock*> lent;
  std::atomic<bool> isOverlapping = false;
  std::vector<std::thread> threads;
  for (int index = 0; index < threadCount; ++index) {
    threads.emplace_back([&] {
      for (int round = 0; round < 200; ++round) {
        const HashMemory::Loan loan = memory.lend(blockCount);
        ASSERT_EQ(loan.blocks().size(), blockCount);
        {
          const std::scoped_lock lock(mutex);
          isOverlapping = isOverlapping || !lent.insert(loan.blocks().data()).second;
        }
        // A second borrower would write its own round here meanwhile.
        loan.blocks().back().words[0] = round;
        std::this_thread::yield();
        isOverlapping = isOverlapping || loan.blocks().back().words[0] != std::uint64_t(round);
        const std::scoped_lock lock(mutex);
        lent.erase(loan.blocks().data());
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_FALSE(isOverlapping);
  const int kept = memory.areaCount(blockCount);
  EXPECT_GE(kept, 1);
  EXPECT_LE(kept, threadCount);
  {
    const HashMemory::Loan again = memory.lend(blockCount);
    EXPECT_EQ(memory.areaCount(blockCount), kept) << "a free area is lent again";
    EXPECT_EQ(memory.areaCount(2 * blockCount), 0);
  }
}

}  // namespace
}  // namespace server
