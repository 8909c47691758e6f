/*
 * Posts each answer to the current loop, tied to its owner, so no callback runs inside the call
 * that asked for it.
 */
#include "platform/device/Services.h"

#include "platform/base/Loop.h"

namespace platform {

void Album::requestPermission(Tie owner, std::function<void(bool)> answer) {
  // The permission is read now, not when the answer runs.
  Loop::current().post(std::move(owner), std::bind_front(std::move(answer), hasPermission()));
}

Album::Choice Album::choiceOf(const FilePath& file) {
  return {.fetch = [file](Tie owner, std::function<void(std::optional<Bytes>)> done) {
    Loop::current().post(std::move(owner), [file, done = std::move(done)] {
      constexpr std::uintmax_t largest = 100 << 20;
      std::error_code error;
      // On failure file_size gives the largest uintmax_t, so a missing file fails the same test as
      // one above 104,857,600 bytes.
      done(std::filesystem::file_size(file, error) <= largest ? readFile(file) : std::nullopt);
    });
  }};
}

void WeChat::authorise(Tie owner, std::function<void(const Authorisation&)> answer) {
  Loop::current().post(std::move(owner),
                       std::bind_front(std::move(answer), Authorisation{sendingFailed}));
}

}  // namespace platform
