#pragma once

// One datagram out and one back, in the background: the host name is resolved, its first IPv4
// address taken, a UDP socket connected to it, the datagram sent and one reply of up to
// `replyLimit` bytes received. The exchange runs on a thread of its own and posts its end to the
// main-thread context, so Done() and the results change only between main-thread work.
// Releasing the exchange ends one still under way and waits for its thread to end.
//
// A reply that does not come within the receive timeout, a name that does not resolve and a
// socket error fail it. The reply's length is what arrived; callers check it against what their
// protocol needs.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/task.h"
#include "platform/runtime/task_completion_source.h"

namespace Net {

struct UdpExchangeOptions {
    int receiveTimeoutMilliseconds = 3'000;
    std::size_t replyLimit = 512;
};

class UdpExchange {
public:
    // Starts at once; an empty host fails at the next pump.
    [[nodiscard]] static std::shared_ptr<UdpExchange> Start(std::string host, std::uint16_t port,
                                                            std::vector<std::uint8_t> datagram,
                                                            UdpExchangeOptions options = {});

    ~UdpExchange();
    UdpExchange(const UdpExchange&) = delete;
    UdpExchange& operator=(const UdpExchange&) = delete;

    bool Done() const { return _done; }

    bool Succeeded() const { return _done && _error.empty(); }

    // Why it failed once done and failed, else empty.
    const std::string& Error() const { return _error; }

    const std::vector<std::uint8_t>& Reply() const { return _reply; }

    // Completes (never fails) once Done() holds.
    Runtime::Task<> Completion() const { return _completion.Task(); }

private:
    struct Worker;

    UdpExchange() = default;

    void Finish(std::vector<std::uint8_t> reply, std::string error);

    std::unique_ptr<Worker> _worker;
    Runtime::TaskCompletionSource<> _completion;
    bool _done = false;
    std::vector<std::uint8_t> _reply;
    std::string _error;
};

}  // namespace Net
