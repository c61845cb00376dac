#pragma once

// The outcome of every offer-wall call: a result code, an error code that says why a failure
// happened, and a message (the codes' default message when none was given; an empty one is
// kept). Results are immutable and shared; ordinary failures are results, and only the Throw*
// members turn a non-success into an error.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Tapjoy {

enum class TapjoyResultCode : std::int32_t {
    Succeeded = 0,
    Canceled = 1,
    Failed = 2,
};

enum class TapjoyErrorCode : std::int32_t {
    UnknownError = 0,
    ServiceDisabled = 1,
    ServiceNotReady = 2,
    ServiceUnavailable = 3,
    RequestFailed = 4,
    NoContent = 5,
    ConcurrentOperationNotPermitted = 6,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(TapjoyResultCode);
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TapjoyErrorCode);

class ITapjoyResult {
public:
    virtual ~ITapjoyResult() = default;

    virtual TapjoyResultCode ResultCode() const = 0;
    virtual TapjoyErrorCode ErrorCode() const = 0;
    virtual const std::string& Message() const = 0;

    bool IsSucceeded() const { return ResultCode() == TapjoyResultCode::Succeeded; }

    bool IsFailed() const { return ResultCode() == TapjoyResultCode::Failed; }

    bool IsCanceled() const { return ResultCode() == TapjoyResultCode::Canceled; }

    bool IsCompleted() const { return IsSucceeded() || IsFailed() || IsCanceled(); }

    // Canceled: an operation-canceled error with the message (its default one when empty).
    void ThrowIfCanceled() const;
    // Failed: an error "<message> (ErrorCode = <name>)", or only the bracket when empty.
    void ThrowIfFailed() const;
    void ThrowIfNotSucceeded() const;

    // Failed: "<message> (ErrorCode = <name>)"; Canceled and Succeeded: the message, or
    // "Operation cancaled." and "Ok" when it is empty; any other code: the type's name.
    virtual std::string ToString() const;
};

class ITapjoyCurrencyResult : public virtual ITapjoyResult {
public:
    virtual const std::string& CurrencyName() const = 0;
    virtual int Balance() const = 0;
};

using TapjoyResultPtr = std::shared_ptr<const ITapjoyResult>;
using TapjoyCurrencyResultPtr = std::shared_ptr<const ITapjoyCurrencyResult>;

class TapjoyResult : public virtual ITapjoyResult {
public:
    static constexpr const char* OkMessage = "Ok";
    static constexpr const char* CanceledMessage = "Operation cancaled.";
    static constexpr const char* FailedMessage = "Operation failed.";
    static constexpr const char* UnknownErrorMessage = "Unknown error.";
    static constexpr const char* ServiceDisabledMessage = "Service disabled.";
    static constexpr const char* ServiceNotReadyMessage = "Service not ready.";
    static constexpr const char* ServiceUnavailableMessage = "Service unavailable.";
    static constexpr const char* RequestFailedMessage = "Request failed.";
    static constexpr const char* NoContentMessage = "No content.";
    static constexpr const char* ConcurrentOperationNotPermittedMessage =
        "Concurrent operation not permitted.";

    // No message (not an empty one) takes the default message of the two codes.
    TapjoyResult(TapjoyResultCode resultCode, TapjoyErrorCode errorCode,
                 std::optional<std::string> message);

    static std::shared_ptr<const TapjoyResult>
    CreateSucceeded(std::optional<std::string> message = std::nullopt);
    static std::shared_ptr<const TapjoyResult>
    CreateCanceled(std::optional<std::string> message = std::nullopt);
    static std::shared_ptr<const TapjoyResult>
    CreateFailed(TapjoyErrorCode errorCode, std::optional<std::string> message = std::nullopt);

    static std::string DefaultMessage(TapjoyResultCode resultCode, TapjoyErrorCode errorCode);

    TapjoyResultCode ResultCode() const final { return _resultCode; }

    TapjoyErrorCode ErrorCode() const final { return _errorCode; }

    const std::string& Message() const final { return _message; }

private:
    TapjoyResultCode _resultCode;
    TapjoyErrorCode _errorCode;
    std::string _message;
};

RUNTIME_TYPE_NAME(TapjoyResult, "Loomwork.Tapjoy.TapjoyResult")

class TapjoyCurrencyResult final : public TapjoyResult, public ITapjoyCurrencyResult {
public:
    TapjoyCurrencyResult(TapjoyResultCode resultCode, std::string currencyName, int balance,
                         TapjoyErrorCode errorCode, std::optional<std::string> message);

    static std::shared_ptr<const TapjoyCurrencyResult>
    CreateSucceeded(std::string currencyName, int balance,
                    std::optional<std::string> message = std::nullopt);
    static std::shared_ptr<const TapjoyCurrencyResult>
    CreateCanceled(std::optional<std::string> message = std::nullopt);
    static std::shared_ptr<const TapjoyCurrencyResult>
    CreateFailed(TapjoyErrorCode errorCode, std::optional<std::string> message = std::nullopt);

    const std::string& CurrencyName() const override { return _currencyName; }

    int Balance() const override { return _balance; }

private:
    std::string _currencyName;
    int _balance;
};

RUNTIME_TYPE_NAME(TapjoyCurrencyResult, "Loomwork.Tapjoy.TapjoyCurrencyResult")

}  // namespace Loomwork::Tapjoy
