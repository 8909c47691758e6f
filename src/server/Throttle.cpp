/*
 * Remembers the moments counted for each key and refuses once too many lie within the window. The
 * public methods of Throttle take its mutex, while checkHeld and countHeld rely on the caller
 * holding it. LoginThrottle combines three throttles under a mutex of its own, locked before
 * theirs: admit counts a try as failed in advance, and succeeded takes that back.
 */
#include "server/Throttle.h"

#include <algorithm>

#include "server/Refusal.h"

namespace server {
namespace {

/// Past this many keys, every key is cleared of old moments, so that the map stays bounded by
/// what happens within the window.
constexpr std::size_t keysBeforeSweep = 4096;

}  // namespace

void Throttle::dropPast(std::deque<platform::Millis>& moments, platform::Millis now) const {
  // Measured both ways, so that a clock set back does not lengthen the wait.
  std::erase_if(moments,
                [&](platform::Millis moment) { return std::abs(now - moment) >= _limits.window; });
}

void Throttle::checkHeld(const std::string& key, platform::Millis now) {
  const auto found = _moments.find(key);
  if (found == _moments.end()) {
    return;
  }
  dropPast(found->second, now);
  // With perKey at 5, the fifth try passes on four held moments, and a sixth is refused until the
  // oldest leaves the window. A refused try is not counted, so it does not lengthen the wait.
  if (std::ssize(found->second) >= _limits.perKey) {
    throw Refusal(Refusal::TooOften, "尝试次数太多，请稍后再试");
  }
}

void Throttle::countHeld(const std::string& key, platform::Millis now) {
  // The sweep runs before the insertion, since it may erase this very key; the line after it then
  // creates the key afresh.
  if (_moments.size() >= keysBeforeSweep) {
    for (auto entry = _moments.begin(); entry != _moments.end();) {
      dropPast(entry->second, now);
      entry = entry->second.empty() ? _moments.erase(entry) : std::next(entry);
    }
  }
  _moments[key].push_back(now);
}

void Throttle::check(const std::string& key, platform::Millis now) {
  const std::scoped_lock lock(_mutex);
  checkHeld(key, now);
}

void Throttle::count(const std::string& key, platform::Millis now) {
  const std::scoped_lock lock(_mutex);
  countHeld(key, now);
}

void Throttle::take(const std::string& key, platform::Millis now) {
  const std::scoped_lock lock(_mutex);
  checkHeld(key, now);
  countHeld(key, now);
}

void Throttle::giveBack(const std::string& key, platform::Millis moment) {
  const std::scoped_lock lock(_mutex);
  const auto found = _moments.find(key);
  if (found == _moments.end()) {
    return;
  }
  // Erases a single moment even when several are equal. One that has already been dropped is not
  // found, and nothing else is taken in its place.
  const auto at = std::ranges::find(found->second, moment);
  if (at != found->second.end()) {
    found->second.erase(at);
  }
  if (found->second.empty()) {
    _moments.erase(found);
  }
}

void Throttle::forget(const std::string& key) {
  const std::scoped_lock lock(_mutex);
  _moments.erase(key);
}

LoginThrottle::Try LoginThrottle::admit(const std::string& account, const std::string& address,
                                        bool isKnownPlace, platform::Millis now) {
  Try attempt{account, address, isKnownPlace, now};
  // Covers the checks and the counts together, so that two tries cannot both pass on the last
  // place and a refusal by one throttle leaves all three uncounted.
  const std::scoped_lock lock(_mutex);
  _byPair.check(pairOf(attempt), now);
  // From a known place the wider counts are neither asked nor raised, so failures elsewhere do not
  // block it. The Try carries the flag so that succeeded gives back only what was counted.
  if (!isKnownPlace) {
    _byAccount.check(account, now);
    _byAddress.check(address, now);
    _byAccount.count(account, now);
    _byAddress.count(address, now);
  }
  _byPair.count(pairOf(attempt), now);
  return attempt;
}

void LoginThrottle::succeeded(const Try& done) {
  const std::scoped_lock lock(_mutex);
  // The pair starts afresh, but the wider counts lose just this one try: a login to one account
  // does not wipe out the address's failures on others.
  _byPair.forget(pairOf(done));
  if (!done.isKnownPlace) {
    _byAccount.giveBack(done.account, done.moment);
    _byAddress.giveBack(done.address, done.moment);
  }
}

void LoginThrottle::forgive(const std::string& account, const std::string& address) {
  const std::scoped_lock lock(_mutex);
  // Must be built as pairOf builds it, or nothing is forgotten.
  _byPair.forget(account + '\n' + address);
  _byAccount.forget(account);
}

}  // namespace server
