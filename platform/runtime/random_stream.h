#pragma once

// Streams of random numbers by name, for the draws that decide an outcome of their own (a board
// of made-up rivals, a lottery's cells): each name has a generator seeded from the game's seed and
// the name, so that the draws made elsewhere in the game never move what such a stream gives.
// Equal game seeds and names give equal sequences; without a seed (random_stream_seed.h) the game
// seed comes from the device once per process. Main thread only.

#include <cstdint>
#include <limits>
#include <string_view>

namespace Runtime {

// A 64-bit SplitMix generator, usable wherever the standard library takes a uniform random bit
// generator.
class RandomStream {
public:
    using result_type = std::uint32_t;

    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    static constexpr result_type min() { return 0; }

    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    result_type operator()();

private:
    std::uint64_t _state;
};

// The stream of `name`, made on its first use from the game seed; the same object until the
// game seed changes or the process state is reset.
[[nodiscard]] RandomStream& NamedRandomStream(std::string_view name);

}  // namespace Runtime
