#include "platform/net/web_socket_stream_steps.h"

// The connection's writing and closing over TLS.

namespace Net {

template void WebSocket::Worker::Write(TlsSocketStream&);
template void WebSocket::Worker::CloseNormally(TlsSocketStream&);

}  // namespace Net
