/*
 * Gets the time from a network-time server with a single UDP exchange. GetDateTimeAsync builds the
 * request, waits for the exchange and hands the reply to ReadTransmitTime, which needs no network
 * and can be used on its own. Failures leave as exceptions, and calls only read the server, port
 * and timeout set at construction.
 */
#include "liveops/timing/ntp_date_time_provider.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/net/udp_exchange.h"
#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

constexpr std::size_t kPacketSize = 48;

// Each byte is widened before the shift, as a byte of 128 or more shifted by 24 would not fit a
// signed int. Bytes 83 AA 7E 80 (hex) give 2,208,988,800.
std::uint64_t BigEndian32(const std::uint8_t* bytes) {
    return static_cast<std::uint64_t>(bytes[0]) << 24 | static_cast<std::uint64_t>(bytes[1]) << 16
           | static_cast<std::uint64_t>(bytes[2]) << 8 | static_cast<std::uint64_t>(bytes[3]);
}

}  // namespace

NtpDateTimeProvider::NtpDateTimeProvider(std::string server, std::uint16_t port,
                                         int receiveTimeoutMilliseconds)
    : _server(std::move(server))
    , _port(port)
    , _receiveTimeoutMilliseconds(receiveTimeoutMilliseconds) {
    // Checks the member, because the parameter has been moved from.
    if (_server.empty()) {
        throw Runtime::ArgumentNullException("server");
    }
}

Runtime::DateTime NtpDateTimeProvider::ReadTransmitTime(const std::uint8_t* reply,
                                                        std::size_t size) {
    // Must come before the reads below, which go up to byte 47.
    if (size < kPacketSize) {
        throw Runtime::InvalidDataException("The network-time reply holds " + std::to_string(size)
                                            + " bytes, not " + std::to_string(kPacketSize) + ".");
    }
    const std::uint64_t seconds = BigEndian32(reply + 40);
    const std::uint64_t fraction = BigEndian32(reply + 44);
    // 2,208,988,800 seconds lead to 1970-01-01, and a fraction of 2^31 adds 500 ms. Both products
    // fit 64 bits.
    const double milliseconds =
        static_cast<double>(seconds * 1000) + static_cast<double>(fraction * 1000) / 4294967296.0;
    return Runtime::DateTime(1900, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc)
        .AddMilliseconds(milliseconds);
}

Runtime::Task<Runtime::DateTime>
NtpDateTimeProvider::GetDateTimeAsync(Runtime::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    std::vector<std::uint8_t> request(kPacketSize, 0);
    request[0] = 0x1B;
    // Held by this frame only, so the exchange ends with it on every way out.
    const std::shared_ptr<Net::UdpExchange> exchange = Net::UdpExchange::Start(
        _server, _port, std::move(request),
        {.receiveTimeoutMilliseconds = _receiveTimeoutMilliseconds, .replyLimit = kPacketSize});
    co_await exchange->Completion();
    // A failed exchange is recognised here, after the wait.
    if (!exchange->Succeeded()) {
        throw Runtime::IOException("Network-time query of '" + _server
                                   + "' failed: " + exchange->Error());
    }
    co_return ReadTransmitTime(exchange->Reply().data(), exchange->Reply().size());
}

Runtime::TypeKey NtpDateTimeProvider::ProviderType() const {
    return Runtime::TypeOf<NtpDateTimeProvider>();
}

}  // namespace Loomwork
