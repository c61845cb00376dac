#include "content/game/qk_operations_factory.h"

#include <string>

#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_object_text.h"
#include "publisher/quill_kit.h"

namespace {

void Track(const std::string& name, const Runtime::JsonObjectText& parameters) {
    // An error text need not be UTF-8; a broken byte is replaced rather than failing the report.
    QuillKitInternal::QuillKit::trackEvent(name, parameters.Text(/*replaceBrokenText=*/true));
}

}  // namespace

Runtime::Task<> QKDownloadOperation::OnStartAsync(Runtime::CancellationToken cancellationToken) {
    // A failing size query ends the run here, before anything is reported.
    Runtime::Task<std::int64_t> size = GetDownloadSizeAsync(cancellationToken);
    _size = co_await size;
    _startedAt = Engine::Time::RealtimeSinceStartup();
    Track(std::string(EventName) + "_started",
          Runtime::JsonObjectText().Add("target", Tag()).Add("download_size", _size));
}

Runtime::Task<> QKDownloadOperation::OnCompleteAsync(Runtime::CancellationToken) {
    Runtime::JsonObjectText parameters;
    parameters.Add("target", Tag()).Add("download_size", _size);
    const bool succeeded = Status() == Loomwork::Addressable::OperationStatus::Succeeded;
    if (!succeeded && Exception() != nullptr) {
        parameters.Add("error_reason", Runtime::ExceptionText(Exception()));
    }
    parameters.Add("duration", Engine::Time::RealtimeSinceStartup() - _startedAt);
    Track(std::string(EventName) + (succeeded ? "_completed" : "_failed"), parameters);
    co_return;
}
