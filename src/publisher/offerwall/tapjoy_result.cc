/*
 * Describes how an offer-wall call ended, as result objects, message texts and exceptions. The
 * constructor settles the message once, taking the caller's text or a default chosen from the two
 * codes. The throw helpers and ToString read that message later and add the error code only for a
 * failure. The currency variant passes codes and message to the same base constructor and adds a
 * currency name and balance.
 */
#include "publisher/offerwall/tapjoy_result.h"

#include <utility>

#include "platform/runtime/exception.h"

namespace Loomwork::Tapjoy {

RUNTIME_ENUM_MEMBERS(TapjoyResultCode, Succeeded, Canceled, Failed)
RUNTIME_ENUM_MEMBERS(TapjoyErrorCode, UnknownError, ServiceDisabled, ServiceNotReady,
                     ServiceUnavailable, RequestFailed, NoContent, ConcurrentOperationNotPermitted)

namespace {

// Gives text such as "(ErrorCode = RequestFailed)".
std::string ErrorCodeBracket(TapjoyErrorCode errorCode) {
    return "(ErrorCode = " + Runtime::EnumName(errorCode) + ")";
}

}  // namespace

void ITapjoyResult::ThrowIfCanceled() const {
    if (!IsCanceled()) {
        return;
    }
    // The message can be empty despite the defaults, because the constructor keeps an empty string
    // that was passed explicitly.
    if (Message().empty()) {
        throw Runtime::OperationCanceledException();
    }
    throw Runtime::OperationCanceledException(Message());
}

void ITapjoyResult::ThrowIfFailed() const {
    if (!IsFailed()) {
        return;
    }
    const std::string bracket = ErrorCodeBracket(ErrorCode());
    // RequestFailed with its default text gives "Request failed. (ErrorCode = RequestFailed)".
    // With an empty message the bracket stands alone, without a leading space.
    throw Runtime::Exception(Message().empty() ? bracket : Message() + " " + bracket);
}

// Cancellation and failure raise different exception types, so a caller can handle a cancelled
// call apart from a failed one. A succeeded result passes through both checks.
void ITapjoyResult::ThrowIfNotSucceeded() const {
    ThrowIfCanceled();
    ThrowIfFailed();
}

// An empty message is replaced by the general text for the result code, not by the more specific
// text for the error code. The error code appears only for Failed.
std::string ITapjoyResult::ToString() const {
    switch (ResultCode()) {
    case TapjoyResultCode::Failed:
        return (Message().empty() ? std::string(TapjoyResult::FailedMessage) : Message()) + " "
               + ErrorCodeBracket(ErrorCode());
    case TapjoyResultCode::Canceled:
        return Message().empty() ? std::string(TapjoyResult::CanceledMessage) : Message();
    case TapjoyResultCode::Succeeded:
        return Message().empty() ? std::string(TapjoyResult::OkMessage) : Message();
    }
    // Reached only by a value outside the three result codes, for instance one cast from an
    // integer.
    return std::string(Runtime::TypeOf<TapjoyResult>()->FullName());
}

// Only a missing message gets the default; an empty one is stored as it is, so readers of the
// message must still allow for empty.
TapjoyResult::TapjoyResult(TapjoyResultCode resultCode, TapjoyErrorCode errorCode,
                           std::optional<std::string> message)
    : _resultCode(resultCode)
    , _errorCode(errorCode)
    , _message(message ? std::move(*message) : DefaultMessage(resultCode, errorCode)) {}

// The result code decides first. The error code is looked at only when the result is neither
// Succeeded nor Canceled, so the UnknownError that such results carry never shows up in their
// text.
std::string TapjoyResult::DefaultMessage(TapjoyResultCode resultCode, TapjoyErrorCode errorCode) {
    if (resultCode == TapjoyResultCode::Succeeded) {
        return OkMessage;
    }
    if (resultCode == TapjoyResultCode::Canceled) {
        return CanceledMessage;
    }
    // There is no default case, so compilers that check enum switches can point out an error code
    // added without a message. The general text after the switch serves values outside the
    // enumeration.
    switch (errorCode) {
    case TapjoyErrorCode::UnknownError:
        return UnknownErrorMessage;
    case TapjoyErrorCode::ServiceDisabled:
        return ServiceDisabledMessage;
    case TapjoyErrorCode::ServiceNotReady:
        return ServiceNotReadyMessage;
    case TapjoyErrorCode::ServiceUnavailable:
        return ServiceUnavailableMessage;
    case TapjoyErrorCode::RequestFailed:
        return RequestFailedMessage;
    case TapjoyErrorCode::NoContent:
        return NoContentMessage;
    case TapjoyErrorCode::ConcurrentOperationNotPermitted:
        return ConcurrentOperationNotPermittedMessage;
    }
    return FailedMessage;
}

// UnknownError only fills the error code field here and does not mean that anything went wrong;
// check the result code before reading the error code.
std::shared_ptr<const TapjoyResult>
TapjoyResult::CreateSucceeded(std::optional<std::string> message) {
    return std::make_shared<TapjoyResult>(TapjoyResultCode::Succeeded,
                                          TapjoyErrorCode::UnknownError, std::move(message));
}

std::shared_ptr<const TapjoyResult>
TapjoyResult::CreateCanceled(std::optional<std::string> message) {
    return std::make_shared<TapjoyResult>(TapjoyResultCode::Canceled, TapjoyErrorCode::UnknownError,
                                          std::move(message));
}

// Without a message, the error code also selects the text, so NoContent and ServiceDisabled each
// get their own default.
std::shared_ptr<const TapjoyResult> TapjoyResult::CreateFailed(TapjoyErrorCode errorCode,
                                                               std::optional<std::string> message) {
    return std::make_shared<TapjoyResult>(TapjoyResultCode::Failed, errorCode, std::move(message));
}

TapjoyCurrencyResult::TapjoyCurrencyResult(TapjoyResultCode resultCode, std::string currencyName,
                                           int balance, TapjoyErrorCode errorCode,
                                           std::optional<std::string> message)
    : TapjoyResult(resultCode, errorCode, std::move(message))
    , _currencyName(std::move(currencyName))
    , _balance(balance) {}

std::shared_ptr<const TapjoyCurrencyResult>
TapjoyCurrencyResult::CreateSucceeded(std::string currencyName, int balance,
                                      std::optional<std::string> message) {
    return std::make_shared<TapjoyCurrencyResult>(
        TapjoyResultCode::Succeeded, std::move(currencyName), balance,
        TapjoyErrorCode::UnknownError, std::move(message));
}

// The empty name and the 0 are placeholders: a cancelled call learned no balance, so the 0 must
// not be shown or stored as the player's balance.
std::shared_ptr<const TapjoyCurrencyResult>
TapjoyCurrencyResult::CreateCanceled(std::optional<std::string> message) {
    return std::make_shared<TapjoyCurrencyResult>(TapjoyResultCode::Canceled, std::string(), 0,
                                                  TapjoyErrorCode::UnknownError,
                                                  std::move(message));
}

// As with a cancelled result, name and balance hold no reading. Unlike there, the error code is
// the caller's and picks the default message.
std::shared_ptr<const TapjoyCurrencyResult>
TapjoyCurrencyResult::CreateFailed(TapjoyErrorCode errorCode, std::optional<std::string> message) {
    return std::make_shared<TapjoyCurrencyResult>(TapjoyResultCode::Failed, std::string(), 0,
                                                  errorCode, std::move(message));
}

}  // namespace Loomwork::Tapjoy
