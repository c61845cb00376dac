#pragma once

// The customer-support client. A player's ticket id is sent with an optional message, the
// application's and the device's description, the player's identifiers and a copy of the player
// save to the studio's support endpoint as one multipart form ("Feedback"); a stored feedback can
// be read back by its id ("feedback?id=") and old ones pruned ("prune"). Every request carries
// the application's token in the "app-token" header.
//
// The form's boundary is fixed ("NyVR810"), so a part that holds "--NyVR810" is refused rather
// than sent broken. The save is sent from a copy next to it ("support-service.<guid>.<name>"),
// removed once the request ends; copies a killed upload left behind are removed at the next run.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/net/http_request.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Stream;
}

namespace Loomwork {

// Sent by name.
enum class Platform : std::int32_t {
    Undefined = 0,
    Standalone = 1,
    GooglePlay = 2,
    Apple = 3,
    Amazon = 4,
    Huaewi = 5,
};
RUNTIME_TYPE_NAME(Platform, "Loomwork.Platform");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(Platform);

enum class OSFamily : std::int32_t {
    Undefined = 0,
    Windows = 1,
    Linux = 2,
    Mac = 3,
    Android = 4,
    Ios = 5,
};
RUNTIME_TYPE_NAME(OSFamily, "Loomwork.OSFamily");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(OSFamily);

// A progress indicator shown while a feedback uploads.
class IUploadIconView {
public:
    virtual ~IUploadIconView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

struct SupportServiceConfig {
    // The application's identifier and version as the engine gives them.
    SupportServiceConfig();

    bool Enabled = true;
    // Absolute base address of the endpoint.
    std::string Endpoint;
    std::string AppId;
    std::string AppVersion;
    // Identifies the application to the endpoint; public, never a secret of the player.
    std::string AppToken;
    std::shared_ptr<IUploadIconView> UploadIcon;
};

struct SendFeedbackResponse {
    std::string Id;
    std::int32_t Timestamp = 0;

    template <class Self = SendFeedbackResponse>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Id", &Self::Id),
                          Runtime::Field("Timestamp", &Self::Timestamp)};
    }
};

struct GetFeedbackResponse {
    struct ApplicationModel {
        std::string Id, Version, EngineVersion;

        template <class Self = ApplicationModel>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("Id", &Self::Id), Field("Version", &Self::Version),
                              Field("EngineVersion", &Self::EngineVersion)};
        }
    };

    struct DeviceModel {
        std::string Platform, Model, OSFamily, OS;

        template <class Self = DeviceModel>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("Platform", &Self::Platform), Field("Model", &Self::Model),
                              Field("OSFamily", &Self::OSFamily), Field("OS", &Self::OS)};
        }
    };

    struct UserIdentifiersModel {
        std::string Idfa, NakamaUserId;

        template <class Self = UserIdentifiersModel>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("Idfa", &Self::Idfa),
                              Field("NakamaUserId", &Self::NakamaUserId)};
        }
    };

    std::string Id;
    std::int32_t Timestamp = 0;
    ApplicationModel App;
    DeviceModel Device;
    UserIdentifiersModel Uids;
    std::string Message;
    std::string GameSaveFileUri;

    template <class Self = GetFeedbackResponse>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Id", &Self::Id),
                          Field("Timestamp", &Self::Timestamp),
                          Field("app", &Self::App),
                          Field("device", &Self::Device),
                          Field("uids", &Self::Uids),
                          Field("Message", &Self::Message),
                          Field("GameSaveFileUri", &Self::GameSaveFileUri)};
    }
};

class SupportService;

// One feedback to send; the setters chain. Meant to be sent once: a given stream is released by
// the send, a save path stays (a second send copies the save again).
class SendFeedbackRequest {
public:
    explicit SendFeedbackRequest(std::shared_ptr<SupportService> service);
    ~SendFeedbackRequest();
    SendFeedbackRequest(SendFeedbackRequest&&) noexcept;
    SendFeedbackRequest& operator=(SendFeedbackRequest&&) noexcept;

    SendFeedbackRequest& SetId(std::string id);
    SendFeedbackRequest& SetIdfa(std::string idfa);
    SendFeedbackRequest& SetNakamaUserId(std::string userId);
    SendFeedbackRequest& SetMessage(std::string message);
    SendFeedbackRequest& SetGameSavePath(std::string path);
    // Clears the save path; `autoclose` closes the stream when the send ends.
    SendFeedbackRequest& SetGameSaveStream(std::shared_ptr<Engine::Stream> stream, bool autoclose);
    SendFeedbackRequest& SetShowUploadIcon(bool showIcon);

    const std::string& Message() const { return _message; }

    const std::string& GameSavePath() const { return _gameSavePath; }

    // Fails on a transport error, a status other than 2xx or a part holding the boundary.
    Runtime::Task<SendFeedbackResponse> SendAsync(Runtime::CancellationToken token = {});
    // Never fails: an error is logged ("Failed to send feedback due to exception") and gives none.
    Runtime::Task<std::optional<SendFeedbackResponse>>
    TrySendAsync(Runtime::CancellationToken token = {});

    // The form as it would be sent now (the save's bytes as given); for the sender and tests.
    struct Part {
        std::string name;
        std::string value;
        // Set for the save's file part.
        std::optional<std::string> fileName;
    };

private:
    std::vector<Part> TextParts() const;
    // The save's bytes from the stream or from a fresh copy of the file; none when there is no
    // save or the copy failed (logged).
    std::optional<std::string> TakeGameSave();
    void ReleaseGameSave();

    std::shared_ptr<SupportService> _service;
    std::string _id;
    std::string _idfa;
    std::string _nakamaUserId;
    std::string _message;
    std::string _gameSaveCopyPath;
    std::string _gameSavePath;
    std::shared_ptr<Engine::Stream> _gameSaveStream;
    bool _gameSaveStreamAutoclose = false;
    bool _showUploadIcon = true;
};

class GetFeedbackRequest {
public:
    GetFeedbackRequest(std::shared_ptr<SupportService> service, std::string id)
        : _service(std::move(service))
        , _id(std::move(id)) {}

    Runtime::Task<GetFeedbackResponse> SendAsync(Runtime::CancellationToken token = {});

private:
    std::shared_ptr<SupportService> _service;
    std::string _id;
};

class SupportService : public std::enable_shared_from_this<SupportService> {
public:
    static constexpr const char* kBoundary = "NyVR810";
    static constexpr const char* kCopyPrefix = "support-service.";
    static constexpr int kTimeoutMilliseconds = 20 * 60 * 1000;

    // The process-wide service, made on first use; never empty.
    static const std::shared_ptr<SupportService>& Instance();

    // Nothing when ready already or disabled; argument-null "Endpoint", "AppId", "AppVersion",
    // "AppToken" (the first that is empty) otherwise. Removes the save copies of earlier runs
    // from the persistent data folder.
    void Run(SupportServiceConfig config);

    bool IsReady() const { return _isReady; }

    const std::string& AppId() const { return _appId; }

    const std::string& AppVersion() const { return _appVersion; }

    Loomwork::Platform Platform() const { return _platform; }

    Loomwork::OSFamily OSFamily() const { return _osFamily; }

    const std::shared_ptr<IUploadIconView>& UploadIcon() const { return _uploadIcon; }

    void SetUploadIcon(std::shared_ptr<IUploadIconView> icon) { _uploadIcon = std::move(icon); }

    // Each fails with "Service is not ready." before the service is; GetFeedbackRequest also
    // with argument-null "id" for an empty id.
    Loomwork::SendFeedbackRequest SendFeedbackRequest();
    Loomwork::GetFeedbackRequest GetFeedbackRequest(std::string id);
    // The readiness failure comes through the task.
    Runtime::Task<> PruneFeedbacksAsync(Runtime::CancellationToken token = {});

    // `text` with the configured token blanked out ("***"), for texts that are shown or logged.
    std::string WithoutToken(std::string text) const;

    // One exchange with the endpoint at `relative` (its base plus the path); fails on a transport
    // error and on a status other than 2xx; gives the body.
    Runtime::Task<std::string> Exchange(std::string relative, Net::HttpMessage message,
                                        Runtime::CancellationToken token);

private:
    void RequireReady() const;

    std::string _endpoint;
    std::string _appId;
    std::string _appVersion;
    std::string _appToken;
    Loomwork::Platform _platform = Loomwork::Platform::Undefined;
    Loomwork::OSFamily _osFamily = Loomwork::OSFamily::Undefined;
    std::shared_ptr<IUploadIconView> _uploadIcon;
    bool _isReady = false;
};

RUNTIME_TYPE_NAME(SupportService, "Loomwork.SupportService")

// Sends a request up to three times: after each status other than 2xx it waits a second, and
// after the third it gives that last answer. Transport failures end it at once. The support
// service's own requests do not use it.
class HttpRetryMessageHandler {
public:
    static constexpr int MaxRetries = 3;
    static constexpr int TimeoutMilliseconds = 1000;

    struct Answer {
        int status = 0;
        std::string body;
    };

    using Inner = std::function<Runtime::Task<Answer>(const std::string& url,
                                                      const Net::HttpMessage& message)>;

    // By default the inner handler is the network itself.
    explicit HttpRetryMessageHandler(Inner inner = {});

    Runtime::Task<Answer> SendAsync(std::string url, Net::HttpMessage message,
                                    Runtime::CancellationToken token = {});

private:
    Inner _inner;
};

// The run action "SupportService" in CommonServices, Main queue: the configure callback on a
// default (or the given) configuration, then SupportService::Instance()->Run.
class SupportModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "SupportService";
    using ConfigAction = std::function<void(SupportServiceConfig&)>;

    SupportModule(std::shared_ptr<SupportServiceConfig> config, ConfigAction action)
        : _config(std::move(config))
        , _action(std::move(action)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) override;

private:
    std::shared_ptr<SupportServiceConfig> _config;
    ConfigAction _action;
};

RUNTIME_TYPE_NAME(SupportModule, "Loomwork.SupportModule")

class SupportModuleExtensions {
public:
    SupportModuleExtensions() = delete;

    static Halden::IAppHostBuilder& AddSupportService(Halden::IAppHostBuilder& builder,
                                                      std::shared_ptr<SupportServiceConfig> config,
                                                      SupportModule::ConfigAction action);
    static Halden::IAppHostBuilder& AddSupportService(Halden::IAppHostBuilder& builder,
                                                      SupportModule::ConfigAction action);
    static Halden::IAppHostBuilder& AddSupportService(Halden::IAppHostBuilder& builder,
                                                      std::shared_ptr<SupportServiceConfig> config);
};

}  // namespace Loomwork
