/*
 * Wraps OpenSSL's ciphers, hashes, key derivation and Base64 so that they take and return strings
 * of bytes. `Reading` and `Writing` give OpenSSL the unsigned pointers it expects, and `Require`
 * turns a failed call into an exception with a fixed text. Encryption and decryption share
 * `RunAes256Cbc`, which differs only by its direction. No state is kept here between calls.
 */
#include "platform/crypto/Ciphers.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* Reading(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writing(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool holds, const char* otherwise) {
    if (holds) return;
    // OpenSSL queues its errors per thread; entries left behind could be taken for the failure of
    // a later, unrelated call.
    ERR_clear_error();
    throw std::runtime_error(otherwise);
}

std::string RunAes256Cbc(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL receives bare pointers without lengths, so a short key or IV would be read past its
    // end.
    Require(key.size() == kAes256KeyBytes && iv.size() == kAesBlockBytes, "The key or the IV has the wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input encrypt to 32.
    std::string output(input.size() + kAesBlockBytes, '\0');
    int bodyBytes = 0;
    int tailBytes = 0;
    // The steps must run in this order, and `&&` stops at the first that fails. The final step
    // writes behind the body; when decrypting it also checks the padding, so damaged data or a
    // wrong key usually fails there.
    Require(
        context &&
            EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Reading(key), Reading(iv), int(direction)) &&
            EVP_CipherUpdate(context.get(), Writing(output), &bodyBytes, Reading(input), int(input.size())) &&
            EVP_CipherFinal_ex(context.get(), Writing(output) + bodyBytes, &tailBytes),
        "The cipher refused the data");
    output.resize(bodyBytes + tailBytes);
    return output;
}

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because failure may also be reported as a negative number, which would count
    // as true.
    Require(RAND_bytes(Writing(bytes), int(count)) == 1, "The system has no secure random numbers");
    return bytes;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Writing(digest), nullptr, EVP_sha256(), nullptr), "Hashing failed");
    return digest;
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t keyBytes) {
    std::string key(keyBytes, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()), Reading(salt), int(salt.size()), iterations,
                                   int(keyBytes), Writing(key)),
            "The key could not be derived");
    return key;
}

std::string EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes256Cbc(Direction::Encrypt, plain, key, iv);
}

std::string DecryptAes256Cbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes256Cbc(Direction::Decrypt, cipher, key, iv);
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Every three bytes started take four digits, and `EVP_EncodeBlock` adds a closing zero byte:
    // 4 bytes need 8 digits and 9 places. The resize cuts that zero off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writing(text), Reading(bytes), int(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text.substr(0, text.find_last_not_of('=') + 1));
    // One digit left over holds only 6 bits, too few for a byte. Blanks and an inner "=" are
    // refused here because the decoder tolerates some blanks at the ends.
    if (digits.size() % 4 == 1 || digits.find_first_of("= \t\r\n") != std::string::npos) return std::nullopt;
    const std::size_t length = digits.size() * 3 / 4;
    std::replace(digits.begin(), digits.end(), '-', '+');
    std::replace(digits.begin(), digits.end(), '_', '/');
    digits.resize((digits.size() + 3) / 4 * 4, '=');

    std::string bytes(digits.size(), '\0');
    // The decoder counts padding as zero bytes: 7 digits are filled up to 8 and give 6 bytes, of
    // which `length` keeps 5. A bad digit gives -1.
    if (EVP_DecodeBlock(Writing(bytes), Reading(digits), int(digits.size())) < int(length)) return std::nullopt;
    bytes.resize(length);
    return bytes;
}

}  // namespace platform
