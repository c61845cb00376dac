#include "content/game/qk_operations_factory.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "publisher/quill_kit.h"

namespace {

void Track(const std::string& name, const nlohmann::ordered_json& parameters) {
    QuillKitInternal::QuillKit::trackEvent(name, parameters.dump());
}

}  // namespace

Runtime::Task<> QKDownloadOperation::OnStartAsync(Runtime::CancellationToken cancellationToken) {
    _startedAt = Engine::Time::RealtimeSinceStartup();
    Runtime::Task<std::int64_t> size = GetDownloadSizeAsync(cancellationToken);
    _size = co_await size;
    Track("download_assets_started", {{"tag", Tag()}, {"size", _size}});
}

Runtime::Task<> QKDownloadOperation::OnCompleteAsync(Runtime::CancellationToken) {
    nlohmann::ordered_json parameters = {
        {"tag", Tag()},
        {"size", _size},
        {"time", Engine::Time::RealtimeSinceStartup() - _startedAt}};
    if (Status() == Loomwork::Addressable::OperationStatus::Succeeded) {
        Track("download_assets_completed", parameters);
    } else {
        parameters["error"] = Exception() == nullptr ? "" : Runtime::ExceptionMessage(Exception());
        Track("download_assets_failed", parameters);
    }
    co_return;
}
