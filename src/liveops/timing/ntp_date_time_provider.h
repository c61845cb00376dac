#pragma once

// The network-time (NTP) client: one 48-byte client request (byte 0 = 0x1B: version 3, client
// mode) to the server's first IPv4 address, one reply within 3,000 ms, whose transmit timestamp
// (bytes 40 to 47: seconds since 1900 and the fraction in units of 2^-32 s, big-endian) is the
// answer. Counted from 1900 only, so replies after early 2036 read as 1900 again. A reply shorter
// than 48 bytes fails, as its timestamp is missing; the all-zero reply is 1900-01-01, an answer.
// The exchange runs on a worker thread (platform/net); the token can only prevent its start.

#include <cstdint>
#include <string>

#include "liveops/timing/date_time_provider.h"

namespace Loomwork {

class NtpDateTimeProvider final : public IDateTimeProvider {
public:
    static constexpr const char* kGoogleServer = "time.google.com";
    static constexpr const char* kCloudflareServer = "time.cloudflare.com";
    static constexpr const char* kPoolServer = "pool.ntp.org";
    static constexpr const char* kWindowsServer = "time.windows.com";
    static constexpr std::uint16_t kPort = 123;
    static constexpr int kReceiveTimeoutMilliseconds = 3'000;

    // An empty server is an argument-null error naming "server". The port and the timeout are
    // for local responders.
    explicit NtpDateTimeProvider(std::string server, std::uint16_t port = kPort,
                                 int receiveTimeoutMilliseconds = kReceiveTimeoutMilliseconds);

    const std::string& Server() const { return _server; }

    std::uint16_t Port() const { return _port; }

    Runtime::Task<Runtime::DateTime>
    GetDateTimeAsync(Runtime::CancellationToken token = {}) override;

    Runtime::TypeKey ProviderType() const override;

    // The answer a 48-byte reply gives; a shorter one is an invalid-data error.
    static Runtime::DateTime ReadTransmitTime(const std::uint8_t* reply, std::size_t size);

private:
    std::string _server;
    std::uint16_t _port;
    int _receiveTimeoutMilliseconds;
};

RUNTIME_TYPE_NAME(NtpDateTimeProvider, "Loomwork.NtpDateTimeProvider")

}  // namespace Loomwork
