#include "platform/net/web_socket_stream_steps.h"

// The connection's upgrade and reading over TLS (writing and closing are in
// web_socket_tls_writing.cc: each half takes long to compile).

namespace Net {

template void WebSocket::Worker::Upgrade(TlsSocketStream&);

}  // namespace Net
