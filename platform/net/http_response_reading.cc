#include "platform/net/http_request_worker.h"

// Reading the response, over plain and over TLS connections.

namespace Net {

template void HttpRequest::Worker::Receive(beast::tcp_stream&);
template void HttpRequest::Worker::Receive(TlsStream&);

}  // namespace Net
