#include "content/game/qk_operations_factory.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "publisher/quill_kit.h"

namespace {

void Track(const std::string& name, const nlohmann::ordered_json& parameters) {
    // An error text need not be UTF-8; a broken byte is replaced rather than failing the report.
    QuillKitInternal::QuillKit::trackEvent(
        name, parameters.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace

Runtime::Task<> QKDownloadOperation::OnStartAsync(Runtime::CancellationToken cancellationToken) {
    // A failing size query ends the run here, before anything is reported.
    Runtime::Task<std::int64_t> size = GetDownloadSizeAsync(cancellationToken);
    _size = co_await size;
    _startedAt = Engine::Time::RealtimeSinceStartup();
    Track(std::string(EventName) + "_started", {{"target", Tag()}, {"download_size", _size}});
}

Runtime::Task<> QKDownloadOperation::OnCompleteAsync(Runtime::CancellationToken) {
    nlohmann::ordered_json parameters = {{"target", Tag()}, {"download_size", _size}};
    const bool succeeded = Status() == Loomwork::Addressable::OperationStatus::Succeeded;
    if (!succeeded && Exception() != nullptr) {
        parameters["error_reason"] = Runtime::ExceptionText(Exception());
    }
    parameters["duration"] = Engine::Time::RealtimeSinceStartup() - _startedAt;
    Track(std::string(EventName) + (succeeded ? "_completed" : "_failed"), parameters);
    co_return;
}
