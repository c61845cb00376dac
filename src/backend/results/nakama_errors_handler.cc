/*
 * Finds the code of a failed call by running a fixed chain of readers, where Parse sets the order
 * and the first reader to return a status ends it. A reader that does not recognise the failure
 * returns nullopt, so the next one gets its turn. Codes taken from a server's answer or from JSON
 * pass through NeverSuccess, while the fixed 499 of a cancellation or argument error needs no such
 * check. An exception_ptr can only be examined by rethrowing it, hence the small try blocks in the
 * helpers.
 */
#include "backend/results/nakama_errors_handler.h"

#include <nlohmann/json.hpp>

#include "platform/gameserver/api_response_exception.h"
#include "platform/runtime/console.h"

namespace Sunmeadow::Nakama {

namespace {

// A mapped code of 200 would report a failure as a success with an empty value; a failure is
// never a success, so such a code becomes Unknown.
NakamaOperationStatus NeverSuccess(NakamaOperationStatus status) {
    // Only the code is replaced; message, source and exception stay, so {"code":200} from a failed
    // call ends as -1 with its failure still attached.
    if (status.IsSuccess()) {
        status.code = NakamaResultCode::Unknown;
    }
    return status;
}

// Catching by const reference also accepts types derived from E. The pointer must not be null,
// since rethrowing a null one is undefined; both callers test that first.
template <class E>
bool IsA(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Goes exactly one level down, unlike FindInnerException, and gives null for a failure that is not
// a Runtime::Exception. The argument itself must not be null.
std::exception_ptr DirectInner(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Runtime::Exception& error) {
        return error.InnerException();
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

NakamaOperationStatus NakamaErrorsHandler::Parse(const std::exception_ptr& failure,
                                                 const std::string& source) {
    // From here on apiError, not the outer failure, is read and stored, so text added by wrappers
    // does not reach the status.
    if (std::exception_ptr apiError = FindInnerException<::Nakama::ApiResponseException>(failure)) {
        // The body's code goes before the HTTP status because it is the more specific: HTTP 500
        // carrying {"code":404} ends as 404.
        if (auto fromJson = TryParseJson(apiError, source)) {
            return NeverSuccess(*fromJson);
        }
        return NeverSuccess(TryResolveByCodeAndMessage(apiError, source));
    }
    // Stands before the JSON rules, so a cancellation keeps 499 whatever its message holds.
    if (auto cancelled = TryHandleOperationCanceledException(failure, source)) {
        return *cancelled;
    }
    if (auto fromInner = TryParseJson(DirectInner(failure), source)) {
        return NeverSuccess(*fromInner);
    }
    if (auto fromOuter = TryParseJson(failure, source)) {
        return NeverSuccess(*fromOuter);
    }
    if (auto argument = TryHandleArgumentException(failure, source)) {
        return *argument;
    }
    // Of the rules here only this last one logs; a recognised failure is left for the caller to
    // report.
    Runtime::Console::LogError("Failed to resolve NakamaOperationStatus from exception: "
                               + Runtime::ExceptionMessage(failure) + ", source: " + source);
    return NakamaOperationStatus(failure, source);
}

std::optional<NakamaOperationStatus>
NakamaErrorsHandler::TryParseJson(const std::exception_ptr& failure, const std::string& source) {
    if (!failure) {
        return std::nullopt;
    }
    const std::string message = Runtime::ExceptionMessage(failure);
    // Ordinary text stops here without a parse. The length test also keeps front() off an empty
    // string, and a leading space is enough to refuse the text.
    if (message.size() <= 1 || message.front() != '{') {
        return std::nullopt;
    }
    // With exceptions switched off by the last argument, bad text such as {code:7} comes back as a
    // discarded value instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(message, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    // These defaults stand when a field is absent or null: {"message":"m"} gives code 0 with text
    // m.
    std::int32_t code = 0;
    std::string text;
    if (auto found = json.find("code"); found != json.end() && !found->is_null()) {
        // A field of the wrong type refuses the whole object, so {"code":"7"} goes on to the next
        // rule rather than reading as 0.
        if (!found->is_number_integer()) {
            return std::nullopt;
        }
        // Read wide first, so that 3000000000 is refused instead of being narrowed to an unrelated
        // code.
        const auto wide = found->get<std::int64_t>();
        if (wide < INT32_MIN || wide > INT32_MAX) {
            return std::nullopt;
        }
        code = static_cast<std::int32_t>(wide);
    }
    if (auto found = json.find("message"); found != json.end() && !found->is_null()) {
        if (!found->is_string()) {
            return std::nullopt;
        }
        text = found->get<std::string>();
    }
    return NakamaOperationStatus(static_cast<NakamaResultCode>(code), std::move(text), failure,
                                 source);
}

NakamaOperationStatus
NakamaErrorsHandler::TryResolveByCodeAndMessage(const std::exception_ptr& apiError,
                                                const std::string& source) {
    // Any other exception type in apiError would escape from the catch below.
    long status = 0;
    std::string message;
    try {
        std::rethrow_exception(apiError);
    } catch (const ::Nakama::ApiResponseException& error) {
        status = error.StatusCode();
        message = error.Message();
    }
    NakamaResultCode code = NakamaResultCode::Unknown;
    // The 404 test must precede the 4xx range, which would otherwise claim it. A 204 gives Success
    // at this point, and Parse then makes it Unknown; 302 and 0 match no range and stay Unknown.
    if (status >= 200 && status <= 299) {
        code = NakamaResultCode::Success;
    } else if (status == 404) {
        code = NakamaResultCode::NotFound;
    } else if (status >= 400 && status <= 499) {
        code = NakamaResultCode::ClientError;
    } else if (status >= 500 && status <= 599) {
        code = NakamaResultCode::ServerError;
    }
    return NakamaOperationStatus(code, std::move(message), apiError, source);
}

std::optional<NakamaOperationStatus>
NakamaErrorsHandler::TryHandleOperationCanceledException(const std::exception_ptr& failure,
                                                         const std::string& source) {
    if (!failure || !IsA<Runtime::OperationCanceledException>(failure)) {
        return std::nullopt;
    }
    return NakamaOperationStatus(NakamaResultCode::ClientAbortedError,
                                 Runtime::ExceptionMessage(failure), failure, source);
}

std::optional<NakamaOperationStatus>
NakamaErrorsHandler::TryHandleArgumentException(const std::exception_ptr& failure,
                                                const std::string& source) {
    // Shares 499 with cancellations, so telling the two apart takes the message or the stored
    // exception.
    if (!failure || !IsA<Runtime::ArgumentException>(failure)) {
        return std::nullopt;
    }
    return NakamaOperationStatus(NakamaResultCode::ClientAbortedError,
                                 Runtime::ExceptionMessage(failure), failure, source);
}

}  // namespace Sunmeadow::Nakama
