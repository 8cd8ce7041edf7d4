/*
 * Converts bytes to Base64 text and back through a small bit buffer. Both directions shift input
 * in at the low end and take groups off the top, six bits for a letter or eight for a byte. Used
 * bits are not cleared; they are masked, cut off by the cast or shifted out.
 */
#include "platform/Base64.h"

#include <cctype>

namespace platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::size_t ValueOf(char letter) {
    return kAlphabet.find(letter == '-' ? '+' : letter == '_' ? '/' : letter);
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* next = text.data();
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) *next++ = kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // Leftover bits are filled up with zeros, and the '=' already in place pads the rest: "M" (77)
    // gives 19 and 16, so "TQ==".
    if (bitCount > 0) *next = kAlphabet[bits << (6 - bitCount) & 63];
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    // With nothing but padding and space, npos + 1 wraps to 0 and the result is empty.
    for (const unsigned char letter : text.substr(0, text.find_last_not_of("= \t\r\n") + 1)) {
        if (std::isspace(letter)) continue;
        const std::size_t value = ValueOf(char(letter));
        if (value == kAlphabet.npos) return std::nullopt;
        bits = bits << 6 | unsigned(value);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += char(bits >> bitCount);
    }
    if (bitCount == 6) return std::nullopt;  // One letter cannot hold a byte.
    return bytes;
}

}  // namespace platform
