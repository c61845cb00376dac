/*
 * Creates, parses, prints and hashes GUIDs. kTextOrder links the text form to the stored bytes and
 * is used in both directions, so parsing and printing stay inverse to each other. New values come
 * from a random generator that each thread owns, which SeedNewGuids can reset to a fixed sequence.
 */
#include "platform/runtime/guid.h"

#include <cstring>
#include <random>

#include "platform/runtime/guid_seed.h"

namespace Runtime {

namespace {

// Byte index of each pair of hex digits of the text form, in text order.
constexpr std::array<int, 16> kTextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
// Text positions where a hyphen stands.
constexpr std::array<std::size_t, 4> kHyphens = {8, 13, 18, 23};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Built on a thread's first call from eight random_device values. Being thread-local, it needs no
// lock, and seeding it affects one thread only.
std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(),
                           device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

}  // namespace

void SeedNewGuids(std::uint64_t seed) {
    Generator().seed(seed);
}

Guid Guid::NewGuid() {
    std::mt19937_64& generator = Generator();
    Bytes bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        std::uint64_t word = generator();
        std::memcpy(bytes.data() + i, &word, 8);
    }
    // The third group is stored little-endian, so its leading digit lies in byte 7, not 6: 0xAB
    // becomes 0x4B.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    // Reading text[hyphen] relies on the length check above.
    for (std::size_t hyphen : kHyphens) {
        if (text[hyphen] != '-') {
            return std::nullopt;
        }
    }
    Bytes bytes;
    std::size_t position = 0;
    for (int index : kTextOrder) {
        // Steps over the hyphens already checked. A hyphen anywhere else reaches HexDigit and is
        // refused as -1.
        if (position == 8 || position == 13 || position == 18 || position == 23) {
            ++position;
        }
        int high = HexDigit(text[position]);
        int low = HexDigit(text[position + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(high * 16 + low);
        position += 2;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < kTextOrder.size(); ++i) {
        // These count bytes, not characters: four bytes are eight digits, so the first hyphen
        // lands at position 8.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        std::uint8_t byte = _bytes[static_cast<std::size_t>(kTextOrder[i])];
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace Runtime

std::size_t std::hash<Runtime::Guid>::operator()(const Runtime::Guid& guid) const noexcept {
    std::uint64_t words[2];
    std::memcpy(words, guid.ToByteArray().data(), sizeof words);
    // Multiplying one half keeps GUIDs with two equal halves from all hashing to the same value,
    // as a plain XOR would.
    return std::hash<std::uint64_t>{}(words[0] ^ (words[1] * 0x9E3779B97F4A7C15ULL));
}
