#pragma once

// The failures of the game-server client library. A call the server answered with an error
// raises ApiResponseException with the answer's HTTP status, the gateway's gRPC status and the
// server's "message" text (never the raw body, so the body's gRPC "code" is not taken for a
// result code); a call that got no answer raises WebTransferException.

#include <string>

#include "platform/runtime/exception.h"

namespace Nakama {

class ApiResponseException : public Runtime::Exception {
public:
    ApiResponseException(long statusCode, std::string message, int grpcStatusCode = -1)
        : Runtime::Exception(std::move(message))
        , _statusCode(statusCode)
        , _grpcStatusCode(grpcStatusCode) {}

    // The HTTP status of the server's answer.
    long StatusCode() const { return _statusCode; }

    // The gateway's gRPC status ("code" of the error body), -1 when the body had none.
    int GrpcStatusCode() const { return _grpcStatusCode; }

    RUNTIME_EXCEPTION_TYPE(ApiResponseException, "Nakama.ApiResponseException")

private:
    long _statusCode;
    int _grpcStatusCode;
};

// No answer: the address did not resolve, the connection was refused or broke, or the exchange
// timed out.
class WebTransferException : public Runtime::Exception {
public:
    using Runtime::Exception::Exception;
    RUNTIME_EXCEPTION_TYPE(WebTransferException, "Nakama.WebTransferException")
};

}  // namespace Nakama
