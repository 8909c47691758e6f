// What is proved by an SMS code: a password reset, binding and releasing a phone, and the
// application to become a city partner.
#include "server/calls/Call.h"

namespace server {
namespace {

using enum SmsCodes::Purpose;

// The screens tell these three outcomes by the exact message.
constexpr const char* notRegistered = "0";
// Sent both as a plain message (bindPhone, releasePhone) and inside a Refusal (resetPassword,
// applyAsPartner), so a change of wording reaches all four.
constexpr const char* wrongCode = "验证码不正确！";
constexpr const char* passwordChanged = "修改成功！";

// The claim joins purpose, account and phone. hasRightCode has to be given an equal claim later,
// which is why binding and releasing build theirs with one function for both steps.
Reply sendCode(const Call& call, const SmsCodes::Claim& claim) {
  call.backend.smsCodes.send(claim, call.client, call.now);
  return {.message = "验证码已发送"};
}

// Redeeming may use the code up, so callers make their other checks first and ask this last.
bool hasRightCode(const Call& call, const SmsCodes::Claim& claim) {
  return call.backend.smsCodes.redeem(claim, call.fields.text("Code"), call.now);
}

// With issms 0 this only asks whether the phone is registered: an empty reply means yes, the
// notRegistered message means no. With 1 a registered phone is also sent a code.
Reply sendResetCode(const Call& call) {
  const std::string phone = call.fields.phone("phonenumber");
  // Taken before the lookup, so that a question counts for the client whether or not the phone
  // turns out to be registered.
  call.backend.phoneQuestions.take(call.client, call.now);
  const bool wantsCode = call.fields.integer("issms", 0, 1) == 1;
  const auto account = call.store.accounts.withPhone(phone);
  if (!account) {
    return {.message = notRegistered};
  }
  return wantsCode ? sendCode(call, {ResetPassword, account->id, phone}) : Reply{};
}

// Heavy work: the code is checked before the new password is hashed, outside a transaction.
Reply resetPassword(const Call& call) {
  const std::string phone = call.fields.phone("Login");
  const std::string password = call.fields.newPassword("Pwd");
  // Checked before the code is redeemed, so a child who picks this password can choose another and
  // still use the same code.
  if (password == call.backend.options.settings.visitorPassword) {
    // The phone number could not log in with it.
    throw Refusal(Refusal::Denied, "新密码不能和初始密码相同");
  }
  const auto account = call.store.accounts.withPhone(phone);
  // An unknown phone and a wrong code end in the same message. The order matters too: account->id
  // may be read only once the account is known to exist.
  if (!account || !hasRightCode(call, {ResetPassword, account->id, phone})) {
    throw Refusal(Refusal::Denied, wrongCode);
  }
  const std::string hash = call.store.accounts.hashOf(password, call.client);
  // This call runs outside a transaction, so the change goes through call.write. The slow hash is
  // ready by then and does not hold the writer up.
  call.write([&](Store& writer) { writer.accounts.setPassword(account->id, hash); });
  // Comes after the write, so the failed logins are forgiven only if the new password was stored.
  call.backend.failedLogins.forgive(account->login, call.client);
  return {.message = passwordChanged};
}

// Runs when the code is sent and again when it is redeemed, because either account or phone may
// have been bound in the meantime.
SmsCodes::Claim claimToBind(const Call& call) {
  const std::string phone = call.fields.phone("PhoneNumber");
  if (!call.account().phone.empty()) {
    throw Refusal(Refusal::Denied, "该账号已绑定手机号，请先解除绑定");
  }
  if (call.store.accounts.withPhone(phone)) {
    throw Refusal(Refusal::Denied, "该手机号已绑定其他账号");
  }
  return {BindPhone, call.account().id, phone};
}

// The phone is taken from the account and not from the post, so the code can go only to the number
// that is bound now.
SmsCodes::Claim claimToRelease(const Call& call) {
  if (call.account().phone.empty()) {
    throw Refusal(Refusal::Denied, "该账号还没有绑定手机号");
  }
  return {ReleasePhone, call.account().id, call.account().phone};
}

Reply sendBindCode(const Call& call) {
  return sendCode(call, claimToBind(call));
}

Reply bindPhone(const Call& call) {
  const auto claim = claimToBind(call);
  // A wrong code is answered with a plain message here, not with a Refusal; nothing has been
  // stored yet that would need undoing.
  if (!hasRightCode(call, claim)) {
    return {.message = wrongCode};
  }
  call.store.accounts.setPhone(claim.account, claim.phone);
  return {.message = "绑定手机号成功"};
}

Reply sendReleaseCode(const Call& call) {
  return sendCode(call, claimToRelease(call));
}

Reply releasePhone(const Call& call) {
  if (!hasRightCode(call, claimToRelease(call))) {
    return {.message = wrongCode};
  }
  call.store.accounts.setPhone(call.account().id, "");
  return {.message = "解除绑定手机号成功"};
}

Reply sendPartnerCode(const Call& call) {
  return sendCode(call, {ApplyAsPartner, call.account().id, call.fields.phone("phonenumber")});
}

// The phone in the claim is read from the field Iphone here but from phonenumber in
// sendPartnerCode. Both must carry the same number, or the claims differ and the code does not
// match.
Reply applyAsPartner(const Call& call) {
  constexpr int longestDetail = 2000;
  const Fields& fields = call.fields;
  const SmsCodes::Claim claim{ApplyAsPartner, call.account().id, fields.phone("Iphone")};
  // Stored first, so that a bad field does not use the code up; a wrong code undoes it.
  call.store.database.run(
      "INSERT INTO partner_applications "
      "(account, phone, name, detail, province, city, town, moment) VALUES (?, ?, ?, ?, ?, ?, ?, "
      "?)",
      {claim.account, claim.phone, fields.text("Name"), fields.text("Detail", longestDetail),
       fields.text("Province"), fields.text("City"), fields.text("Town"), call.now});
  if (!hasRightCode(call, claim)) {
    // This has to be thrown: returning the message, as bindPhone does, would let the application
    // stored above stand.
    throw Refusal(Refusal::Denied, wrongCode);
  }
  return {.message = "申请已提交，感谢您的支持！"};
}

}  // namespace

// The two reset calls are open because whoever forgot the password cannot log in; they find the
// account by its phone. The other calls use call.account() and keep the default access. Heavy is
// what has resetPassword run without a transaction of its own.
Routes phoneRoutes() {
  return {
      {"/api/Account/IfRegister", sendResetCode, Access::Open},
      {.path = "/api/Account/ForgetPwd",
       .answer = resetPassword,
       .access = Access::Open,
       .work = Work::Heavy},
      {"/api/Home/SetPhoneNumSendCode", sendBindCode},
      {"/api/Home/SetPhoneNum", bindPhone},
      {"/api/Notice/RelievePhoneNumSendCode", sendReleaseCode},
      {"/api/Notice/RelievePhoneNum", releasePhone},
      {"/api/Notice/FWZApplyPhoneNumSendCode", sendPartnerCode},
      {"/api/Home/FwzApply2", applyAsPartner},
  };
}

}  // namespace server
