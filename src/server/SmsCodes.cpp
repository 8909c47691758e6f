/*
 * Issues codes and redeems them from a map in memory, so a restart voids those still pending. A
 * sending passes four throttles, is written to the phone's file, and only then is counted and made
 * redeemable. Redeeming must name the same purpose, account and phone. Both hold one mutex
 * throughout and drop expired codes first.
 */
#include "server/SmsCodes.h"

#include "platform/base/Text.h"

namespace server {
namespace {

using namespace platform;

constexpr Millis lifetime = 10 * 60'000;
constexpr int codeLength = 6;
constexpr int mostWrongTries = 5;
constexpr Millis day = 24 * 60 * 60'000;
constexpr Throttle::Limits gapToAPhone{.perKey = 1, .window = 60'000};
// Keyed by the phone alone, so codes for different purposes share these ten a day.
constexpr Throttle::Limits toAPhone{.perKey = 10, .window = day};
constexpr Throttle::Limits forAnAccount{.perKey = 10, .window = day};
constexpr Throttle::Limits fromAnAddress{.perKey = 20, .window = day};

const char* wordingOf(SmsCodes::Purpose purpose) {
  using enum SmsCodes::Purpose;
  static const std::map<SmsCodes::Purpose, const char*> wording{{ResetPassword, "重置密码"},
                                                                {BindPhone, "绑定手机号"},
                                                                {ReleasePhone, "解除绑定手机号"},
                                                                {ApplyAsPartner, "申请城市合伙人"}};
  return wording.at(purpose);
}

}  // namespace

SmsCodes::SmsCodes(FilePath folder)
    : _folder(std::move(folder)),
      _gapToAPhone(gapToAPhone),
      _byPhone(toAPhone),
      _byAccount(forAnAccount),
      _byClient(fromAnAddress) {}

void SmsCodes::send(const Claim& claim, const std::string& client, Millis now) {
  const std::scoped_lock lock(_mutex);
  dropExpired(now);
  const std::string account = concat(claim.account);
  // A code to bind a phone and then one to reset its password are not kept apart.
  const std::string phonePurpose = concat(claim.phone, '/', static_cast<int>(claim.purpose));
  // All four checks come before the first count, so a request that one throttle refuses uses up
  // nothing in the others. Holding _mutex from here to the counts keeps two sendings from both
  // taking the last place.
  _gapToAPhone.check(phonePurpose, now);
  _byPhone.check(claim.phone, now);
  _byAccount.check(account, now);
  _byClient.check(client, now);
  const std::string code = randomDigits(codeLength);
  const FilePath inbox = _folder / (claim.phone + ".txt");
  const std::string message = concat("【数学小阶梯】您正在", wordingOf(claim.purpose),
                                     "，十分钟内有效的验证码是 ", code, '\n');
  // The file is written anew with its old text and the new line. A failed write throws before
  // anything is counted or stored, so an earlier code for the claim stays good.
  if (!writeFile(inbox, readFile(inbox).value_or("") + message, Readers::OnlyUser)) {
    throw std::runtime_error("cannot write into " + _folder.string());
  }
  _gapToAPhone.count(phonePurpose, now);
  _byPhone.count(claim.phone, now);
  _byAccount.count(account, now);
  _byClient.count(client, now);
  // Replacing the whole entry also sets wrongTries back to zero.
  _pending[claim] = {code, now + lifetime};
}

bool SmsCodes::redeem(const Claim& claim, std::string_view code, Millis now) {
  const std::scoped_lock lock(_mutex);
  dropExpired(now);
  const auto found = _pending.find(claim);
  if (found == _pending.end()) {
    return false;
  }
  const bool isRight = isSameSecret(found->second.code, code);
  // A right code is erased at once and so works only once. Wrong ones raise the count, and the
  // fifth erases the entry: a sixth try fails even with the right code.
  if (isRight || ++found->second.wrongTries == mostWrongTries) {
    _pending.erase(found);
  }
  return isRight;
}

// The caller holds _mutex. The moment of expiry is already too late: a code sent at 0 is last
// accepted at 599,999.
void SmsCodes::dropExpired(Millis now) {
  std::erase_if(_pending, [now](const auto& entry) { return now >= entry.second.expiry; });
}

}  // namespace server
