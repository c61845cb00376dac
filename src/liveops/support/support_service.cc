#include "liveops/support/support_service.h"

#include <exception>

#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

std::shared_ptr<SupportService>& InstanceSlot() {
    static std::shared_ptr<SupportService> instance;
    return instance;
}

RUNTIME_PROCESS_RESET(Game, [] { InstanceSlot().reset(); });

}  // namespace

const std::shared_ptr<SupportService>& SupportService::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) {
        instance = std::make_shared<SupportService>();
    }
    return instance;
}

void SupportService::Run(SupportServiceConfig config) {
    _config = std::move(config);
    _isReady = _config.Enabled && !_config.Endpoint.empty() && !_config.ApplicationId.empty()
               && !_config.Version.empty() && !_config.Token.empty();
}

Loomwork::SendFeedbackRequest SupportService::SendFeedbackRequest() {
    if (!_isReady) {
        throw Runtime::InvalidOperationException("Service is not ready.");
    }
    return Loomwork::SendFeedbackRequest(shared_from_this());
}

std::string SupportService::WithoutToken(std::string text) const {
    const std::string& token = _config.Token;
    if (token.empty()) {
        return text;
    }
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + 3)) {
        text.replace(at, token.size(), "***");
    }
    return text;
}

Runtime::Task<SendFeedbackResponse>
SendFeedbackRequest::SendAsync(Runtime::CancellationToken cancellation) {
    if (_service->_sender == nullptr) {
        return Runtime::Task<SendFeedbackResponse>::FromException(
            std::make_exception_ptr(Runtime::NotSupportedException(
                "Feedback cannot be sent: there is no web client yet.")));
    }
    return _service->_sender->SendAsync(_service->_config, *this, cancellation);
}

}  // namespace Loomwork
