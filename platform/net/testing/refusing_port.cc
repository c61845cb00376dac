/*
 * Binds a TCP socket to a loopback port and keeps it open, without listening, until the object is
 * destroyed; a step that fails leaves the port at 0.
 */
#include "platform/net/testing/refusing_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Net::Testing {

RefusingPort::RefusingPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The zeroed `sin_port` asks bind for a free port; getsockname then writes the chosen one into
    // `address`.
    if (_socket >= 0 && ::bind(_socket, generic, size) == 0
        && ::getsockname(_socket, generic, &size) == 0) {
        _port = ntohs(address.sin_port);
    }
}

RefusingPort::~RefusingPort() {
    if (_socket >= 0) {
        ::close(_socket);
    }
}

}  // namespace Net::Testing
