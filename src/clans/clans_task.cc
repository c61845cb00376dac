/*
 * Runs a backend call that has no result and reports its end as a status, and supplies the success
 * and failure steps that the templates in the header share. A failure is parsed into a status,
 * logged, and then handed to the callback.
 */
#include "clans/clans_task.h"

#include "platform/runtime/exception.h"

namespace Game::Clans {

void LogClansFailure(const NakamaOperationStatus& status) {
    status.LogAsCloud([](const NakamaOperationStatus& logged) {
        return logged.code == NakamaResultCode::NotFound
               || Sunmeadow::Nakama::NakamaErrorsHandler::FindInnerException<
                      Runtime::OperationCanceledException>(logged.exception)
                      != nullptr;
    });
}

namespace Detail {

NakamaOperationStatus Succeeded(const std::string& source) {
    return NakamaOperationStatus(NakamaResultCode::Success, "", source);
}

NakamaOperationStatus Failed(const std::exception_ptr& error, const std::string& source) {
    NakamaOperationStatus status = Sunmeadow::Nakama::NakamaErrorsHandler::Parse(error, source);
    LogClansFailure(status);
    return status;
}

}  // namespace Detail

// The parameters are taken by value so that the coroutine frame owns them across the wait.
Runtime::Task<> ClansTask(std::function<Runtime::Task<>()> taskGetter,
                          std::function<void(const NakamaOperationStatus&)> callback,
                          std::string source) {
    std::exception_ptr failure;
    try {
        // The getter runs inside the try, so a throw before it returns a task is reported like a
        // failed wait.
        co_await taskGetter();
        if (callback)
            callback(Detail::Succeeded(source));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const NakamaOperationStatus status = Detail::Failed(failure, source);
        if (callback)
            callback(status);
    }
}
}  // namespace Game::Clans
