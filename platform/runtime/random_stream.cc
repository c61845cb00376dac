#include "platform/runtime/random_stream.h"

#include <map>
#include <random>
#include <string>

#include "platform/runtime/process_resets.h"
#include "platform/runtime/random_stream_seed.h"

namespace Runtime {

namespace {

std::uint64_t DeviceSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

struct Streams {
    std::uint64_t gameSeed = DeviceSeed();
    std::map<std::string, RandomStream, std::less<>> byName;
};

Streams& NamedStreams() {
    static Streams streams;
    return streams;
}

// The name's 64-bit FNV-1a hash mixed into the game seed, so that each name starts elsewhere.
std::uint64_t SeedOf(std::uint64_t gameSeed, std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return gameSeed ^ hash;
}

// The seed the game was given survives: it is the run's setting, not state the game built.
RUNTIME_PROCESS_RESET(Runtime, [] { NamedStreams().byName.clear(); });

}  // namespace

RandomStream::result_type RandomStream::operator()() {
    _state += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<result_type>((z ^ (z >> 31)) >> 32);
}

RandomStream& NamedRandomStream(std::string_view name) {
    Streams& streams = NamedStreams();
    auto found = streams.byName.find(name);
    if (found == streams.byName.end()) {
        found =
            streams.byName.emplace(std::string(name), RandomStream(SeedOf(streams.gameSeed, name)))
                .first;
    }
    return found->second;
}

void SeedRandomStreams(std::uint64_t seed) {
    Streams& streams = NamedStreams();
    streams.gameSeed = seed;
    streams.byName.clear();
}

}  // namespace Runtime
