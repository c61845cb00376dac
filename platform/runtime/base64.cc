/*
 * Encodes bytes as Base64 and decodes them, for the standard and the URL form. Both forms share
 * one encoder and one decoder, which take the alphabet as an argument; padding is written by the
 * encoder and stripped by WithoutPadding before decoding. A character's position in the alphabet
 * is its 6-bit value.
 */
#include "platform/runtime/base64.h"

#include "platform/runtime/exception.h"

namespace Runtime::Base64 {

namespace {

constexpr std::string_view kStandard =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrl =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EncodeWith(std::span<const std::uint8_t> bytes, std::string_view alphabet, bool pad) {
    std::string text;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // Without padding this is an upper bound.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += alphabet[(group >> 6) & 63];
        text += alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two last bytes are placed at the top of a 24-bit group with zeros below. The byte
        // of `f`, 0x66, gives the values 25 and 32, so `Zg`, and then `==` when padded.
        std::uint32_t group = bytes[i] << 16;
        if (rest == 2) {
            group |= bytes[i + 1] << 8;
        }
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        if (rest == 2) {
            text += alphabet[(group >> 6) & 63];
        }
        if (pad) {
            text.append(3 - rest, '=');
        }
    }
    return text;
}

[[noreturn]] void Broken() {
    throw FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more "
        "than two padding characters, or an illegal character among the padding characters.");
}

// `text` without padding; its length modulo 4 may not be 1.
std::vector<std::uint8_t> DecodeWith(std::string_view text, std::string_view alphabet) {
    // A single leftover character carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1) {
        Broken();
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        const std::size_t value = alphabet.find(c);
        if (value == std::string_view::npos) {
            Broken();
        }
        // Older bits shifted out at the top are already written. At most 12 bits are pending here:
        // characters bring the count to 6, 12, 10 and 8, and a byte is taken from each of the last
        // three.
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((group >> bits) & 0xFF));
        }
    }
    // The 4 or 2 bits left after a short last group belong to no byte and are dropped.
    return bytes;
}

std::string_view WithoutPadding(std::string_view text, bool padRequired) {
    std::size_t padding = 0;
    // Strips at most two `=`. A further one stays in the text and fails in DecodeWith, as neither
    // alphabet contains it: `====` leaves `==`.
    while (padding < text.size() && padding < 2 && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    // The length is judged with its padding, so `Zg==` passes and `Zg` or `Zg=` does not.
    if (padRequired && text.size() % 4 != 0) {
        Broken();
    }
    return text.substr(0, text.size() - padding);
}

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    return EncodeWith(bytes, kStandard, true);
}

std::vector<std::uint8_t> Decode(std::string_view text) {
    return DecodeWith(WithoutPadding(text, true), kStandard);
}

std::string EncodeUrl(std::span<const std::uint8_t> bytes) {
    return EncodeWith(bytes, kUrl, false);
}

std::vector<std::uint8_t> DecodeUrl(std::string_view text) {
    // Padding is optional here: `Zg` and `Zg==` both decode to `f`.
    return DecodeWith(WithoutPadding(text, false), kUrl);
}

}  // namespace Runtime::Base64
