#pragma once

// A UDP responder on 127.0.0.1 for tests of the datagram clients and for the runner's scripts:
// it answers every datagram with the reply scripted at the time (any length, as a faulty server
// might send), or stays silent, and counts what it received. It serves on a thread of its own;
// every member is safe to call from the test's thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Net::Testing {

class LoopbackUdpResponder {
public:
    // Listens on a free port of 127.0.0.1; silent until a reply is scripted.
    LoopbackUdpResponder();
    ~LoopbackUdpResponder();
    LoopbackUdpResponder(const LoopbackUdpResponder&) = delete;
    LoopbackUdpResponder& operator=(const LoopbackUdpResponder&) = delete;

    std::uint16_t Port() const;

    // The reply from now on; none keeps silent.
    void Answer(std::optional<std::vector<std::uint8_t>> reply);

    int DatagramCount() const;

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace Net::Testing
