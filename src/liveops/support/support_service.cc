/*
 * Turns a configured endpoint into feedback calls that share one HTTP path. Run has to succeed
 * first: it checks and stores the configuration, and until then the service hands out no requests.
 * A send builds its whole form on the caller's stack, then moves the stream and the save copy into
 * an Upload that a free coroutine owns, so the request object may be destroyed meanwhile. Sending,
 * reading back and pruning all go through Exchange, which adds the token, links cancellation and
 * turns bad statuses into exceptions. The module at the end runs the service from the host's Main
 * queue.
 */
#include "liveops/support/support_service.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "host/app_host/app_host_action_extensions.h"
#include "platform/engine/application_info.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/stream.h"
#include "platform/engine/system_info.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/uri_escape.h"

namespace Loomwork {

// The form carries these names as text, through EnumName in TextParts, so renaming a member
// changes what the endpoint receives.
RUNTIME_ENUM_MEMBERS(Platform, Undefined, Standalone, GooglePlay, Apple, Amazon, Huaewi)
RUNTIME_ENUM_MEMBERS(OSFamily, Undefined, Windows, Linux, Mac, Android, Ios)

namespace {

std::shared_ptr<SupportService>& InstanceSlot() {
    static std::shared_ptr<SupportService> instance;
    return instance;
}

// Drops only the slot's reference. Requests that still share the old service keep it alive, while
// the next Instance() makes a new one that is not ready until Run is called again.
RUNTIME_PROCESS_RESET(Game, [] { InstanceSlot().reset(); });

template <class T>
T Parse(const std::string& body) {
    T value{};
    if (!Runtime::PopulateFromJsonText(body, Runtime::RecordRef(value))) {
        throw Runtime::InvalidDataException("The support endpoint's answer is not readable.");
    }
    return value;
}

// Copies of the save that a killed upload left in `folder`.
void RemoveLeftoverCopies(const std::filesystem::path& folder) {
    // The error_code overloads keep this from throwing: a missing or unreadable folder just ends
    // the loop. Only direct entries are looked at, not subfolders.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(SupportService::kCopyPrefix)) {
            // A separate code, because a copy that cannot be deleted must not end the loop, which
            // stops on `error`.
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

void RequireNoBoundary(const SendFeedbackRequest::Part& part) {
    // Matches anywhere in the value, not just at the start of a line, so a message such as "see
    // --NyVR810" is refused too. Names are not checked; they are literals in this code.
    if (part.value.find(std::string("--") + SupportService::kBoundary) != std::string::npos) {
        throw Runtime::ArgumentException("The part holds the form's boundary.", part.name);
    }
}

// A single text part Id = "42" gives the line "--NyVR810", its two header lines, an empty line,
// "42", and then "--NyVR810--". Each line ends in CRLF, and the empty line is what separates
// headers from value. Values go in unescaped, so RequireNoBoundary has to pass on every part
// beforehand.
std::string Form(const std::vector<SendFeedbackRequest::Part>& parts) {
    const std::string boundary = std::string("--") + SupportService::kBoundary;
    std::string body;
    for (const SendFeedbackRequest::Part& part : parts) {
        body += boundary + "\r\n";
        if (part.fileName) {
            body += "Content-Disposition: form-data; name=\"" + part.name + "\"; filename=\""
                    + *part.fileName + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
        } else {
            body += "Content-Type: text/plain; charset=utf-8\r\nContent-Disposition: form-data; "
                    "name=\""
                    + part.name + "\"\r\n\r\n";
        }
        body += part.value + "\r\n";
    }
    return body + boundary + "--\r\n";
}

}  // namespace

// Endpoint and AppToken stay empty here; the caller has to fill them in, or Run throws for an
// enabled configuration.
SupportServiceConfig::SupportServiceConfig()
    : AppId(Engine::ApplicationInfo::Identifier())
    , AppVersion(Engine::ApplicationInfo::Version()) {}

const std::shared_ptr<SupportService>& SupportService::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) {
        instance = std::make_shared<SupportService>();
    }
    return instance;
}

// Once ready, later calls are ignored even with a different configuration. The checks come before
// the first assignment, so a call that throws leaves the service unchanged and Run may be tried
// again.
void SupportService::Run(SupportServiceConfig config) {
    if (_isReady || !config.Enabled) {
        return;
    }
    const std::pair<const std::string*, const char*> required[] = {
        {&config.Endpoint, "Endpoint"},
        {&config.AppId, "AppId"},
        {&config.AppVersion, "AppVersion"},
        {&config.AppToken, "AppToken"}};
    for (const auto& [value, name] : required) {
        if (value->empty()) {
            throw Runtime::ArgumentNullException(name);
        }
    }
    // Exchange simply appends the relative path, so the base must end in a slash: "base" and
    // "base/" both lead to "base/Feedback".
    _endpoint = config.Endpoint.ends_with('/') ? config.Endpoint : config.Endpoint + "/";
    _appId = config.AppId;
    _appVersion = config.AppVersion;
    _appToken = config.AppToken;
    _uploadIcon = config.UploadIcon;
    // Constants, not detected: every form names GooglePlay and Android.
    _platform = Loomwork::Platform::GooglePlay;
    _osFamily = Loomwork::OSFamily::Android;
    RemoveLeftoverCopies(Engine::ApplicationPaths::PersistentDataPath());
    // Set last, since it is what lets requests through RequireReady.
    _isReady = true;
}

void SupportService::RequireReady() const {
    if (!_isReady) {
        throw Runtime::InvalidOperationException("Service is not ready.");
    }
}

// shared_from_this needs a service already owned by a shared_ptr, as the one from Instance() is;
// on a plain object it throws. The request then shares ownership of the service.
Loomwork::SendFeedbackRequest SupportService::SendFeedbackRequest() {
    RequireReady();
    return Loomwork::SendFeedbackRequest(shared_from_this());
}

Loomwork::GetFeedbackRequest SupportService::GetFeedbackRequest(std::string id) {
    RequireReady();
    if (id.empty()) {
        throw Runtime::ArgumentNullException("id");
    }
    return Loomwork::GetFeedbackRequest(shared_from_this(), std::move(id));
}

// Posts without a body and drops the answer's text; a caller learns only whether Exchange failed.
Runtime::Task<> SupportService::PruneFeedbacksAsync(Runtime::CancellationToken token) {
    RequireReady();
    Net::HttpMessage message;
    message.method = "POST";
    Runtime::Task<std::string> exchange = Exchange("prune", std::move(message), token);
    co_await exchange;
}

std::string SupportService::WithoutToken(std::string text) const {
    const std::string& token = _appToken;
    // An empty token would match at every position, and the loop below would insert "***" without
    // end.
    if (token.empty()) {
        return text;
    }
    // The search resumes after the three asterisks. With token "abc12", "x abc12 y" matches at 2,
    // becomes "x *** y", and the search goes on from 5.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + 3)) {
        text.replace(at, token.size(), "***");
    }
    return text;
}

// Works through `this` across the wait, so the service must stay alive until the task ends; Send
// ensures that by holding it in its Upload.
Runtime::Task<std::string> SupportService::Exchange(std::string relative, Net::HttpMessage message,
                                                    Runtime::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    message.headers.emplace_back("app-token", _appToken);
    Net::HttpRequestOptions options;
    options.timeoutMilliseconds = kTimeoutMilliseconds;
    const std::shared_ptr<Net::HttpRequest> request =
        Net::HttpRequest::Send(_endpoint + relative, std::move(message), options);
    // The callback holds the request weakly, so a registration does not prolong its life; if the
    // request is already gone, lock() gives null and nothing is aborted.
    const Runtime::CancellationTokenRegistration abort =
        token.Register([weak = std::weak_ptr<Net::HttpRequest>(request)] {
            if (const auto held = weak.lock()) {
                held->Abort();
            }
        });
    co_await request->Completion();
    // Checked before Succeeded(), so a canceled exchange ends as a cancellation and not as an
    // IOException about the aborted request.
    token.ThrowIfCancellationRequested();
    if (!request->Succeeded()) {
        throw Runtime::IOException(WithoutToken(request->Error()));
    }
    const int status = request->StatusCode();
    if (status < 200 || status > 299) {
        // The start of the endpoint's answer says why; the token never shows.
        constexpr std::size_t kShown = 200;
        throw Runtime::IOException(WithoutToken(
            Runtime::Format("Response status code does not indicate success: {0}.", status)
            + (request->Body().empty() ? "" : " " + request->Body().substr(0, kShown))));
    }
    co_return request->Body();
}

SendFeedbackRequest::SendFeedbackRequest(std::shared_ptr<SupportService> service)
    : _service(std::move(service)) {}

// Matters for a request that was never sent: an autoclose stream is closed here. After a send has
// begun, the stream and the copy belong to the Upload and nothing is left to release.
SendFeedbackRequest::~SendFeedbackRequest() {
    ReleaseGameSave();
}

SendFeedbackRequest::SendFeedbackRequest(SendFeedbackRequest&&) noexcept = default;
SendFeedbackRequest& SendFeedbackRequest::operator=(SendFeedbackRequest&&) noexcept = default;

SendFeedbackRequest& SendFeedbackRequest::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}

SendFeedbackRequest& SendFeedbackRequest::SetIdfa(std::string idfa) {
    _idfa = std::move(idfa);
    return *this;
}

SendFeedbackRequest& SendFeedbackRequest::SetNakamaUserId(std::string userId) {
    _nakamaUserId = std::move(userId);
    return *this;
}

SendFeedbackRequest& SendFeedbackRequest::SetMessage(std::string message) {
    _message = std::move(message);
    return *this;
}

SendFeedbackRequest& SendFeedbackRequest::SetGameSavePath(std::string path) {
    _gameSavePath = std::move(path);
    return *this;
}

SendFeedbackRequest& SendFeedbackRequest::SetGameSaveStream(std::shared_ptr<Engine::Stream> stream,
                                                            bool autoclose) {
    _gameSaveStream = std::move(stream);
    _gameSaveStreamAutoclose = autoclose;
    // Without this, a second send, when the stream is already gone, would fall back to a path set
    // earlier.
    _gameSavePath.clear();
    return *this;
}

SendFeedbackRequest& SendFeedbackRequest::SetShowUploadIcon(bool showIcon) {
    _showUploadIcon = showIcon;
    return *this;
}

std::vector<SendFeedbackRequest::Part> SendFeedbackRequest::TextParts() const {
    const SupportService& service = *_service;
    std::vector<Part> parts;
    // Player-supplied fields are left out when empty; application and device fields are sent even
    // when empty, so the endpoint always finds those names in the form.
    const auto add = [&](const char* name, const std::string& value, bool always) {
        if (always || !value.empty()) {
            parts.push_back({name, value, std::nullopt});
        }
    };
    add("Id", _id, false);
    add("Message", _message, false);
    add("App.Id", service.AppId(), true);
    add("App.Version", service.AppVersion(), true);
    add("App.EngineVersion", Engine::ApplicationInfo::EngineVersion(), true);
    add("Device.Platform", Runtime::EnumName(service.Platform()), true);
    add("Device.Model", Engine::SystemInfo::DeviceModel(), true);
    add("Device.OSFamily", Runtime::EnumName(service.OSFamily()), true);
    add("Device.OS", Engine::SystemInfo::OperatingSystem(), true);
    add("uids.Idfa", _idfa, false);
    add("uids.NakamaUserId", _nakamaUserId, false);
    return parts;
}

// A stream wins over a path. The file branch also records the copy in _gameSaveCopyPath, which
// ReleaseGameSave or the Upload must later delete.
std::optional<std::string> SendFeedbackRequest::TakeGameSave() {
    if (_gameSaveStream) {
        const std::vector<std::uint8_t> bytes = Engine::ReadToEnd(*_gameSaveStream);
        return std::string(bytes.begin(), bytes.end());
    }
    if (_gameSavePath.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path save(_gameSavePath);
    // For "slots/save.json" the copy is "slots/support-service.<guid>.save.json". The new guid
    // keeps two sends of the same save from sharing, and deleting, one copy.
    const std::filesystem::path copy =
        save.parent_path()
        / (std::string(SupportService::kCopyPrefix) + Runtime::Guid::NewGuid().ToString() + "."
           + save.filename().string());
    try {
        std::filesystem::copy_file(save, copy, std::filesystem::copy_options::overwrite_existing);
        // Recorded before the copy is opened, so a copy that exists but cannot be read is still
        // deleted later.
        _gameSaveCopyPath = copy.string();
        std::ifstream file(copy, std::ios::binary);
        if (!file) {
            throw Runtime::IOException("The copy cannot be opened.");
        }
        return std::string(std::istreambuf_iterator<char>(file), {});
    } catch (const std::exception& error) {
        Runtime::Console::LogError(Runtime::Format("Failed to make copy of {0}.\n{1}",
                                                   _gameSavePath, std::string(error.what())));
        // A save that cannot be copied does not stop the feedback; the form goes out without the
        // file part.
        return std::nullopt;
    }
}

// Can be called repeatedly: the stream is reset and the path cleared, so a second call finds
// nothing to do.
void SendFeedbackRequest::ReleaseGameSave() {
    if (_gameSaveStream) {
        if (_gameSaveStreamAutoclose) {
            _gameSaveStream->Close();
        }
        _gameSaveStream.reset();
    }
    if (!_gameSaveCopyPath.empty()) {
        std::error_code ignored;
        std::filesystem::remove(_gameSaveCopyPath, ignored);
        _gameSaveCopyPath.clear();
    }
}

namespace {

// What a send holds once it has begun: it outlives the request object, which may go first.
struct Upload {
    // Keeps the service alive while Exchange is suspended inside it, even if the request and the
    // process-wide slot let go of it.
    std::shared_ptr<SupportService> service;
    // The view chosen when the send began, so a later SetUploadIcon cannot cause Hide to reach a
    // different view from the one shown.
    std::shared_ptr<IUploadIconView> icon;
    std::shared_ptr<Engine::Stream> stream;
    bool autoclose = false;
    std::string copyPath;

    void Release() {
        if (stream && autoclose) {
            stream->Close();
        }
        stream.reset();
        if (!copyPath.empty()) {
            std::error_code ignored;
            std::filesystem::remove(copyPath, ignored);
            copyPath.clear();
        }
    }
};

Runtime::Task<SendFeedbackResponse> Send(Upload upload, Net::HttpMessage message,
                                         Runtime::CancellationToken token) {
    // The exception is held back until the icon is hidden and the stream and copy are released, so
    // both outcomes share one cleanup. Parsing comes after it too, so an unreadable answer leaves
    // nothing behind.
    std::exception_ptr failure;
    std::string body;
    try {
        Runtime::Task<std::string> exchange =
            upload.service->Exchange("Feedback", std::move(message), token);
        body = co_await exchange;
    } catch (...) {
        failure = std::current_exception();
    }
    if (upload.icon) {
        upload.icon->Hide();
    }
    upload.Release();
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return Parse<SendFeedbackResponse>(body);
}

Runtime::Task<std::optional<SendFeedbackResponse>>
Observe(std::shared_ptr<SupportService> service, Runtime::Task<SendFeedbackResponse> send) {
    std::exception_ptr failure;
    std::optional<SendFeedbackResponse> response;
    try {
        response = co_await send;
    } catch (...) {
        failure = std::current_exception();
    }
    // Everything caught ends up here, cancellation included: it is logged with the token blanked,
    // and the caller gets an empty optional.
    if (failure) {
        Runtime::Console::LogError("Failed to send feedback due to exception\n"
                                   + service->WithoutToken(Runtime::ExceptionText(failure)));
    }
    co_return response;
}

}  // namespace

// Not a coroutine: the checks, reading the save and building the form finish before it returns,
// and their exceptions are thrown straight at the caller, not through the task. TrySendAsync
// relies on knowing both ways.
Runtime::Task<SendFeedbackResponse>
SendFeedbackRequest::SendAsync(Runtime::CancellationToken token) {
    // A moved-from request has no service left.
    if (!_service) {
        throw Runtime::ObjectDisposedException("SendFeedbackRequest");
    }
    std::vector<Part> parts = TextParts();
    // Text is checked before the save is touched, so a refused message costs no file copy and
    // leaves the stream unread.
    for (const Part& part : parts) {
        RequireNoBoundary(part);
    }
    try {
        if (std::optional<std::string> save = TakeGameSave()) {
            // The file part is named "gamesave.json" whatever the save's own name is. If its bytes
            // hold the boundary, the handler below deletes the copy and releases the stream before
            // rethrowing.
            parts.push_back({"GameSaveFile", std::move(*save), std::string("gamesave.json")});
            RequireNoBoundary(parts.back());
        }
    } catch (...) {
        ReleaseGameSave();
        throw;
    }
    Upload upload{_service, _showUploadIcon ? _service->UploadIcon() : nullptr,
                  std::move(_gameSaveStream), _gameSaveStreamAutoclose,
                  std::move(_gameSaveCopyPath)};
    _gameSaveStream.reset();
    // A moved-from string has no guaranteed content; a path left in it would let the request's
    // destructor delete a copy the upload still owns.
    _gameSaveCopyPath.clear();
    if (upload.icon) {
        upload.icon->Show();
    }
    Net::HttpMessage message;
    message.method = "POST";
    message.headers.emplace_back("Content-Type", std::string("multipart/form-data; boundary=")
                                                     + SupportService::kBoundary);
    message.body = Form(parts);
    return Send(std::move(upload), std::move(message), token);
}

Runtime::Task<std::optional<SendFeedbackResponse>>
SendFeedbackRequest::TrySendAsync(Runtime::CancellationToken token) {
    const std::shared_ptr<SupportService> service = _service;
    try {
        return Observe(service, SendAsync(token));
    } catch (...) {
        // SendAsync may throw before any task exists. Wrapping that exception in a failed task
        // sends it through the same logging as a failure during the upload.
        return Observe(
            service, Runtime::Task<SendFeedbackResponse>::FromException(std::current_exception()));
    }
}

// An id of "a&b" travels as "feedback?id=a%26b&appId=...", so the ampersand stays part of the id.
Runtime::Task<GetFeedbackResponse> GetFeedbackRequest::SendAsync(Runtime::CancellationToken token) {
    // Escaped, so an id cannot add query keys, a fragment or header lines.
    const std::string relative = "feedback?id=" + Runtime::EscapeDataString(_id)
                                 + "&appId=" + Runtime::EscapeDataString(_service->AppId());
    Runtime::Task<std::string> exchange = _service->Exchange(relative, {}, token);
    const std::string body = co_await exchange;
    co_return Parse<GetFeedbackResponse>(body);
}

HttpRetryMessageHandler::HttpRetryMessageHandler(Inner inner) : _inner(std::move(inner)) {
    // An empty std::function would throw when called, so the network handler takes its place;
    // tests or callers can pass their own.
    if (!_inner) {
        _inner = [](const std::string& url,
                    const Net::HttpMessage& message) -> Runtime::Task<Answer> {
            const std::shared_ptr<Net::HttpRequest> request = Net::HttpRequest::Send(url, message);
            co_await request->Completion();
            if (!request->Succeeded()) {
                throw Runtime::IOException(request->Error());
            }
            co_return Answer{request->StatusCode(), request->Body()};
        };
    }
}

Runtime::Task<HttpRetryMessageHandler::Answer>
HttpRetryMessageHandler::SendAsync(std::string url, Net::HttpMessage message,
                                   Runtime::CancellationToken token) {
    Answer answer;
    // Answers 503, 503, 200 cost two waits, 2000 ms, and return the 200. Three 503s cost three
    // waits, 3000 ms, and return the last 503 without throwing, so callers must check the status.
    // The token is passed to the waits alone, and an exception from the inner handler leaves the
    // loop at once.
    for (int attempt = 0; attempt < MaxRetries; ++attempt) {
        Runtime::Task<Answer> send = _inner(url, message);
        answer = co_await send;
        if (answer.status >= 200 && answer.status <= 299) {
            co_return answer;
        }
        Runtime::Task<> wait = Runtime::Delay(TimeoutMilliseconds, token);
        co_await wait;
    }
    co_return answer;
}

void SupportModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) {
    Halden::AppHostActionExtensions::AddRunAction(
        builder, Halden::AppHostQueue::Main, ServiceName,
        Halden::AppHostAction::Callback("Loomwork.SupportModule.Run", [this](Halden::IAppHost&) {
            if (!_config) {
                _config = std::make_shared<SupportServiceConfig>();
            }
            // Runs before Run, so it can fill in required values such as Endpoint. It edits the
            // shared configuration object in place, which a caller that supplied one will see; Run
            // then works on its own copy.
            if (_action) {
                _action(*_config);
            }
            SupportService::Instance()->Run(*_config);
        }));
}

// Either argument may be null: a missing configuration is made when the action runs, and a missing
// callback is skipped. The two shorter overloads depend on this.
Halden::IAppHostBuilder&
SupportModuleExtensions::AddSupportService(Halden::IAppHostBuilder& builder,
                                           std::shared_ptr<SupportServiceConfig> config,
                                           SupportModule::ConfigAction action) {
    return builder.AddModule(std::make_shared<SupportModule>(std::move(config), std::move(action)),
                             Halden::AddModuleOptions::None);
}

Halden::IAppHostBuilder&
SupportModuleExtensions::AddSupportService(Halden::IAppHostBuilder& builder,
                                           SupportModule::ConfigAction action) {
    return AddSupportService(builder, nullptr, std::move(action));
}

Halden::IAppHostBuilder&
SupportModuleExtensions::AddSupportService(Halden::IAppHostBuilder& builder,
                                           std::shared_ptr<SupportServiceConfig> config) {
    return AddSupportService(builder, std::move(config), nullptr);
}

}  // namespace Loomwork
