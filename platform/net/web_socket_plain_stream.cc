#include "platform/net/web_socket_stream_steps.h"

// The connection's steps over plain TCP.

namespace Net {

template void WebSocket::Worker::Upgrade(PlainSocketStream&);
template void WebSocket::Worker::Write(PlainSocketStream&);
template void WebSocket::Worker::CloseNormally(PlainSocketStream&);

}  // namespace Net
