/*
 * Keeps a self-signed TLS pair for the loopback address on disk. Files that already stand are read
 * back and tested first: a pair that cannot be used ends in an exception, and only one whose dates
 * no longer suit, or none at all, leads to a new one. That one is encoded as PEM in memory before
 * either file is written. OpenSSL objects sit in unique_ptrs with their free functions, so an
 * exception releases them.
 */
#include "server/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace server {
namespace {

using namespace platform;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;

constexpr long day = 24L * 60 * 60;

/// The pair as it stands, or what is wrong with it, naming the file.
enum class Soundness { Sound, Expiring };

// Opens both files, so one that stands without the other throws here instead of being overwritten.
// Dates alone give Expiring, which lets the caller replace the pair.
Soundness checked(const FilePath& certificateFile, const FilePath& keyFile) {
  const Buffer certificateIn(BIO_new_file(certificateFile.c_str(), "r"), &BIO_free);
  if (!certificateIn) {
    throw std::runtime_error("cannot read " + certificateFile.string());
  }
  const Buffer keyIn(BIO_new_file(keyFile.c_str(), "r"), &BIO_free);
  if (!keyIn) {
    throw std::runtime_error("cannot read " + keyFile.string());
  }
  const Certificate certificate(PEM_read_bio_X509(certificateIn.get(), nullptr, nullptr, nullptr),
                                &X509_free);
  if (!certificate) {
    throw std::runtime_error(certificateFile.string() + " holds no certificate that can be read");
  }
  const Key key(PEM_read_bio_PrivateKey(keyIn.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
  if (!key) {
    throw std::runtime_error(keyFile.string() + " holds no private key that can be read");
  }
  if (X509_check_private_key(certificate.get(), key.get()) != 1) {
    throw std::runtime_error(keyFile.string() + " is not the key of the certificate " +
                             certificateFile.string());
  }
  std::time_t nextMonth = std::time(nullptr) + 30 * day;
  // The comparison gives 0 for a date it cannot read, which fails either test and so counts as
  // Expiring. With 29 days left a certificate is Expiring, with 31 it is Sound; one that is not
  // valid yet is Expiring too.
  const bool isCurrent = X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
                         X509_cmp_time(X509_get0_notAfter(certificate.get()), &nextMonth) > 0;
  return isCurrent ? Soundness::Sound : Soundness::Expiring;
}

Certificate selfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), &X509_free);
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x509), std::time(nullptr));
  // Begins a day back, so a client whose clock runs somewhat behind still finds it valid.
  X509_gmtime_adj(X509_getm_notBefore(x509), -day);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3650 * day);
  X509_set_pubkey(x509, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("mathladder local server"), -1,
                             -1, 0);
  // The name is copied, so the common name has to be in the subject by now.
  X509_set_issuer_name(x509, X509_get_subject_name(x509));
  for (const auto& [kind, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                    std::pair{NID_basic_constraints, "critical,CA:FALSE"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value);
    X509_add_ext(x509, extension, -1);
    X509_EXTENSION_free(extension);
  }
  X509_sign(x509, key, EVP_sha256());
  return certificate;
}

// The view points into the buffer's memory and holds only while the buffer lives unchanged.
std::string_view contentOf(const Buffer& buffer) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(buffer.get(), &data);
  return {data, static_cast<std::size_t>(size)};
}

}  // namespace

void ensureCertificate(const FilePath& certificateFile, const FilePath& keyFile) {
  std::error_code unreadable;
  const bool hasCertificate = std::filesystem::exists(certificateFile, unreadable);
  const bool hasKey = std::filesystem::exists(keyFile, unreadable);
  // A pair that stands is never replaced by accident: clients may have been given it. One that
  // is sound but about to expire, or no pair at all, is made anew.
  if ((hasCertificate || hasKey) && checked(certificateFile, keyFile) == Soundness::Sound) {
    return;
  }
  const Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const Buffer certificateOut(BIO_new(BIO_s_mem()), &BIO_free);
  const Buffer keyOut(BIO_new(BIO_s_mem()), &BIO_free);
  // Tested from left to right: a null key stops before selfSigned uses it, and a key file that
  // cannot be written leaves the certificate file untouched.
  if (!key || !PEM_write_bio_X509(certificateOut.get(), selfSigned(key.get()).get()) ||
      !PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) ||
      !writeFile(keyFile, contentOf(keyOut), Readers::OnlyUser) ||
      !writeFile(certificateFile, contentOf(certificateOut))) {
    throw std::runtime_error("cannot write " + certificateFile.string());
  }
}

}  // namespace server
