/*
 * Fills in statuses and renders them as text or log entries. Whether an exception is attached
 * decides the form: ToString then prefers its text, and LogAsCloud adds it below the message.
 */
#include "backend/results/nakama_operation_status.h"

#include <utility>

#include "host/framework/dev_only_debug.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Sunmeadow::Nakama {

// ToString prints names from this list, so a new enumerator in the header has to be added here
// too.
RUNTIME_ENUM_MEMBERS(NakamaResultCode, Unknown, Success, ClientError, NotFound, ClientAbortedError,
                     ServerError)

NakamaOperationStatus::NakamaOperationStatus(std::exception_ptr failure, std::string source)
    : code(NakamaResultCode::Unknown)
    , message(failure ? Runtime::ExceptionMessage(failure) : std::string())
    , source(std::move(source))
    , exception(std::move(failure)) {}

// Leaves the exception null, so ToString falls back to message and code.
NakamaOperationStatus::NakamaOperationStatus(NakamaResultCode code, std::string message,
                                             std::string source)
    : code(code)
    , message(std::move(message))
    , source(std::move(source)) {}

// The message is separate from the exception because it can be a part read out of it, such as the
// JSON message field.
NakamaOperationStatus::NakamaOperationStatus(NakamaResultCode code, std::string message,
                                             std::exception_ptr exception, std::string source)
    : code(code)
    , message(std::move(message))
    , source(std::move(source))
    , exception(std::move(exception)) {}

std::string NakamaOperationStatus::ToString() const {
    // The mapped code is not added in this case; without an exception the result looks like "down
    // : ServerError".
    if (exception) {
        return Runtime::ExceptionText(exception);
    }
    return message + " : " + Runtime::EnumName(code);
}

void NakamaOperationStatus::LogAsCloud(
    const std::function<bool(const NakamaOperationStatus&)>& isHidden) const {
    // The line break is written even without an exception, so such an entry ends in one.
    const std::string text = "<color=red>" + source + "</color>: " + message + "\n"
                             + (exception ? Runtime::ExceptionText(exception) : std::string());
    // The first test matters: calling an empty std::function throws, and the default argument is
    // empty.
    if (isHidden && isHidden(*this)) {
        Loomwork::DevOnlyDebug::LogError(text);
    } else {
        Runtime::Console::LogError(text);
    }
}

// No exception is set, so ToString gives "Test Message: Success! : Success".
NakamaOperationStatus NakamaOperationStatus::TestSuccess(std::string source) {
    return {NakamaResultCode::Success, "Test Message: Success!", std::move(source)};
}

NakamaOperationStatus NakamaOperationStatus::TestError(std::string source) {
    return {NakamaResultCode::ServerError, "Test Message: Error!", std::move(source)};
}

}  // namespace Sunmeadow::Nakama
