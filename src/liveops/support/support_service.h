#pragma once

// The customer-support service, through which the player sends feedback. So far only what the
// framework's support window needs: readiness after a run with a complete configuration, and a
// feedback request. Sending goes through the feedback sender that the live-ops web client will
// register; without one SendAsync fails with a not-supported error.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

struct SupportServiceConfig {
    bool Enabled = false;
    std::string Endpoint;
    std::string ApplicationId;
    std::string Version;
    // Identifies the application to the support endpoint; public, never a secret of the player.
    std::string Token;
};

struct SendFeedbackResponse {
    std::string Id;
    std::int32_t Timestamp = 0;
};

class SupportService;

class SendFeedbackRequest {
public:
    explicit SendFeedbackRequest(std::shared_ptr<SupportService> service)
        : _service(std::move(service)) {}

    SendFeedbackRequest& SetMessage(std::string message) {
        _message = std::move(message);
        return *this;
    }

    const std::string& Message() const { return _message; }

    // Sends the feedback to the support endpoint through the service's sender.
    Runtime::Task<SendFeedbackResponse> SendAsync(Runtime::CancellationToken cancellation = {});

private:
    std::shared_ptr<SupportService> _service;
    std::string _message;
};

// What sends feedback to the support endpoint: the live-ops web client, once it exists.
class IFeedbackSender {
public:
    virtual ~IFeedbackSender() = default;

    virtual Runtime::Task<SendFeedbackResponse>
    SendAsync(SupportServiceConfig config, SendFeedbackRequest request,
              Runtime::CancellationToken cancellation) = 0;
};

class SupportService : public std::enable_shared_from_this<SupportService> {
public:
    // The process-wide service, made on first use; never empty.
    static const std::shared_ptr<SupportService>& Instance();

    // Has run with an enabled configuration that names the endpoint, application id, version
    // and token.
    bool IsReady() const { return _isReady; }

    void Run(SupportServiceConfig config);

    // Fails with the invalid-operation error "Service is not ready." before the service is.
    Loomwork::SendFeedbackRequest SendFeedbackRequest();

    void SetFeedbackSender(std::shared_ptr<IFeedbackSender> sender) { _sender = std::move(sender); }

    // `text` with the configured token blanked out ("***"), for texts that are shown or logged.
    std::string WithoutToken(std::string text) const;

private:
    friend class Loomwork::SendFeedbackRequest;

    std::shared_ptr<IFeedbackSender> _sender;
    SupportServiceConfig _config;
    bool _isReady = false;
};

RUNTIME_TYPE_NAME(SupportService, "Loomwork.SupportService")

}  // namespace Loomwork
