/*
 * Builds an EC key and a certificate signed with that same key through OpenSSL, then writes both
 * as PEM files. Own holds the OpenSSL objects that need freeing and turns a null from their makers
 * into an exception.
 */
#include "backend/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace backend {
namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
    if (!object) throw std::runtime_error("The test certificate could not be made");
    return {object, free};
}

}  // namespace

void WriteTestCertificate(const std::string& subjectAltName, const std::filesystem::path& certificateFile,
                          const std::filesystem::path& keyFile) {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // The window runs from 86400 seconds before now to 86400 after, so a clock slightly behind
    // this one still accepts the certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kSecondsPerDay);
    X509_set_pubkey(certificate.get(), key.get());

    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    const auto hosts =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectAltName.c_str()), X509_EXTENSION_free);
    X509_add_ext(certificate.get(), hosts.get(), -1);
    // Signing comes last because the signature covers the fields and the extension set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The temporary BIO lives until the end of the statement, which frees it and closes the file.
    PEM_write_bio_X509(Own(BIO_new_file(certificateFile.c_str(), "w"), BIO_free).get(), certificate.get());
    PEM_write_bio_PrivateKey(Own(BIO_new_file(keyFile.c_str(), "w"), BIO_free).get(), key.get(), nullptr, nullptr, 0,
                             nullptr, nullptr);
}

}  // namespace backend
