#pragma once

// A port of 127.0.0.1 that refuses connections while it lives, for tests of an unreachable
// server: it is bound, so that no other process of a parallel suite takes it (as one may take the
// port of a server just closed), and never listening.

namespace Net::Testing {

class RefusingPort {
public:
    RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    ~RefusingPort();

    // 0 when no port could be bound.
    [[nodiscard]] int Port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace Net::Testing
