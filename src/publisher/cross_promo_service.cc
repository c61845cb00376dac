#include "publisher/cross_promo_service.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "platform/engine/application_info.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/system_info.h"
#include "platform/net/http_request.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/type_info.h"
#include "platform/runtime/uri_escape.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_assets.h"
#include "publisher/quill_kit_bridge.h"

namespace QuillKitInternal {

namespace {

// The persistent object whose routines run the service's web requests.
class CrossPromoRoutines final : public Engine::Behaviour {};

}  // namespace

RUNTIME_TYPE_NAME(CrossPromoRoutines, "QuillKit.CrossPromoRoutines")

namespace {

using Json = nlohmann::ordered_json;
using Request = std::shared_ptr<Net::HttpRequest>;

struct CrossPromoState {
    std::optional<std::string> promoHost;
    std::optional<std::string> storePageAddress;
    bool wasInitialized = false;
    bool isInitialized = false;
    bool isClickProcessing = false;
    int currentLine = -1;
    std::vector<CrossPromoResponseLine> lines;
    std::vector<std::string> cachedExternalIds;
    std::string skadData;
    Engine::Ref<CrossPromoRoutines> routines;
    Engine::Ref<Engine::SceneObject> promoBox;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Runtime::ScopedSubscription click;
};

CrossPromoState& CurrentCrossPromo() {
    static CrossPromoState state;
    return state;
}

RUNTIME_PROCESS_RESET(Game, [] { CurrentCrossPromo() = CrossPromoState(); });

std::filesystem::path Folder() {
    return Engine::ApplicationPaths::PersistentDataPath();
}

std::filesystem::path LocalPath(const CrossPromoResponseLine& line) {
    return Folder() / line.LocalFileName();
}

void Send(const std::string& name, const std::string& extra1, const std::string& extra2 = "") {
    try {
        QuillKit::trackEvent(name, extra1, extra2);
    } catch (...) {
        Runtime::Console::LogError("[CrossPromo][TrackEvent]:" + name + "] exception: "
                                   + Runtime::ExceptionMessage(std::current_exception()));
    }
}

// Every caught failure: logged and reported to the SDK, with the line's id where one is
// involved.
void Report(const std::string& message, const std::string& externalId = "") {
    Runtime::Console::LogError("[CrossPromo]" + message);
    Send("qk_engine_exception", message, externalId);
}

Request Get(const std::string& url, int timeoutMilliseconds, std::size_t bodyLimit = 64 * 1024) {
    Net::HttpRequestOptions options;
    options.timeoutMilliseconds = timeoutMilliseconds;
    options.bodyLimit = bodyLimit;
    return Net::HttpRequest::Get(url, options);
}

// A file-name part of our own making: 1 to 64 letters, digits, "-", "_" or ".", never "..".
bool IsSafeExternalId(const std::string& id) {
    return !id.empty() && id.size() <= 64 && id.find("..") == std::string::npos
           && std::ranges::all_of(id, [](char c) {
                  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                         || c == '-' || c == '_' || c == '.';
              });
}

bool IsWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string Text(const Json& line, const char* key) {
    const auto found = line.find(key);
    return found != line.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::vector<CrossPromoResponseLine> ParseLines(const std::string& body) {
    const Json answer = Runtime::ParseJson(body);
    std::vector<CrossPromoResponseLine> lines;
    if (!answer.is_object() || !answer.contains("lines") || !answer["lines"].is_array()) {
        return lines;
    }
    for (const Json& each : answer["lines"]) {
        if (!each.is_object()) {
            continue;
        }
        CrossPromoResponseLine line{
            .ExternalId = Text(each, "external_id"),
            .AppTitle = Text(each, "app_title"),
            .AppStoreId = Text(each, "app_store_id"),
            .AppScheme = Text(each, "app_scheme"),
            .ClickUrl = Text(each, "click_url"),
            .ImpressionUrl = Text(each, "impression_url"),
            .ResultUrl = Text(each, "result_url"),
            .CreativeText = Text(each, "creative_text"),
            .CreativeButton = Text(each, "creative_button"),
            .CreativeType = Text(each, "creative_type"),
            .CreativeUrl = Text(each, "creative_url"),
            .HasCatalog = each.value("hasCatalog", false) == true,
            .CatalogParams = Text(each, "catalogParams"),
        };
        if (!IsSafeExternalId(line.ExternalId)) {
            Report("[ProcessResponse] Skipped a line with an unusable external id: '"
                   + line.ExternalId + "'.");
            continue;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The ids of the cached videos, from their files' names.
std::vector<std::string> CachedExternalIds() {
    std::vector<std::string> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with(CrossPromoService::kFilePrefix)
            && entry.path().extension() == ".mp4") {
            ids.push_back(entry.path().stem().string().substr(
                std::string_view(CrossPromoService::kFilePrefix).size()));
        }
    }
    std::ranges::sort(ids);
    return ids;
}

void DeleteOldSchemeFiles() {
    std::error_code error;
    std::vector<std::filesystem::path> old;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        if (entry.path().filename().string().starts_with(CrossPromoService::kOldFilePrefix)) {
            old.push_back(entry.path());
        }
    }
    for (const auto& path : old) {
        std::filesystem::remove(path, error);
    }
}

void EvictStaleCreatives() {
    const CrossPromoState& state = CurrentCrossPromo();
    if (state.lines.empty() || state.cachedExternalIds.empty()) {
        return;
    }
    try {
        for (const std::string& id : state.cachedExternalIds) {
            const bool carried = std::ranges::any_of(
                state.lines, [&id](const auto& line) { return line.ExternalId == id; });
            if (!carried) {
                std::filesystem::remove(Folder() / (CrossPromoService::kFilePrefix + id + ".mp4"));
            }
        }
    } catch (const std::exception& error) {
        Report(std::string("Removing creatives from cache exception ") + error.what() + ", ");
    }
}

// Written whole under a temporary name, so a broken download never counts as cached.
bool SaveCreative(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// The first entry per id wins; "none" when the map is empty.
std::string MapText(const std::vector<std::pair<std::string, std::string>>& entries,
                    const char* none) {
    if (entries.empty()) {
        return none;
    }
    Json map = Json::object();
    for (const auto& [id, title] : entries) {
        if (!map.contains(id)) {
            map[id] = title;
        }
    }
    return map.dump();
}

// On this platform the bridge answers the installed-app query false without asking the
// native side.
bool IsAppInstalled(const std::string&) {
    return false;
}

void CheckAppInstalledAndCachedCreatives() {
    CrossPromoState& state = CurrentCrossPromo();
    if (state.lines.empty()) {
        Runtime::Console::LogWarning(
            "[CrossPromo][CheckAppInstalledAndCachedCreatives] Cross promo lines are empty.");
        return;
    }
    try {
        std::vector<std::pair<std::string, std::string>> installed;
        std::vector<std::pair<std::string, std::string>> cached;
        std::vector<std::string> ids;
        for (const auto& line : state.lines) {
            if (std::ranges::find(ids, line.ExternalId) == ids.end()) {
                ids.push_back(line.ExternalId);
            }
        }
        for (const std::string& id : ids) {
            std::vector<std::string> titles;
            std::vector<std::string> schemes;
            bool isCached = false;
            for (const auto& line : state.lines) {
                if (line.ExternalId != id) {
                    continue;
                }
                if (!line.AppTitle.empty()
                    && std::ranges::find(titles, line.AppTitle) == titles.end()) {
                    titles.push_back(line.AppTitle);
                }
                if (!line.AppScheme.empty()
                    && std::ranges::find(schemes, line.AppScheme) == schemes.end()) {
                    schemes.push_back(line.AppScheme);
                }
                isCached = isCached || std::filesystem::exists(LocalPath(line));
            }
            std::string title;
            for (const std::string& each : titles) {
                title += (title.empty() ? "" : ", ") + each;
            }
            const bool isInstalled = std::ranges::any_of(schemes, &IsAppInstalled);
            for (auto& line : state.lines) {
                if (line.ExternalId == id) {
                    line.WasInstalled = line.WasInstalled || isInstalled;
                    line.WasLoaded = line.WasLoaded || isCached;
                }
            }
            if (isInstalled) {
                installed.emplace_back(id, title);
            }
            if (isCached) {
                cached.emplace_back(id, title);
            }
        }
        Send("cross_installed", MapText(installed, "No installed apps"));
        Send("cross_cached", MapText(cached, "No cached creatives"));
    } catch (const std::exception& error) {
        Report(std::string("[CheckAppInstalledAndCachedCreatives] Exception: ") + error.what());
    }
}

// True when the creative came and is cached.
bool SaveDownload(const CrossPromoResponseLine& line, const Net::HttpRequest& request) {
    if (!request.Succeeded()) {
        Runtime::Console::LogError("[CrossPromo] Download of " + line.ExternalId + " from "
                                   + line.CreativeUrl + " failed: " + request.Error());
        return false;
    }
    if (request.Body().empty()) {
        return false;
    }
    if (!SaveCreative(LocalPath(line), request.Body())) {
        Report("[DownloadCrossPromoCreatives] Error saving file. Line: " + line.CreativeUrl
                   + ", Exception: the file could not be written",
               line.ExternalId);
        return false;
    }
    return true;
}

// The first line of each app whose creative is neither installed nor cached yet.
std::vector<CrossPromoResponseLine> CreativesToDownload() {
    std::vector<CrossPromoResponseLine> wanted;
    std::set<std::string> seen;
    for (const auto& line : CurrentCrossPromo().lines) {
        if (!seen.insert(line.ExternalId).second) {
            continue;
        }
        if (line.WasInstalled) {
            Runtime::Console::Log("[CrossPromo] " + line.ExternalId + " is installed; skipped.");
            continue;
        }
        if (std::filesystem::exists(LocalPath(line))) {
            continue;
        }
        if (!IsWebAddress(line.CreativeUrl)) {
            Report("[DownloadCrossPromoCreatives] Not a web address: " + line.CreativeUrl,
                   line.ExternalId);
            continue;
        }
        wanted.push_back(line);
    }
    return wanted;
}

Engine::Routine DownloadCreatives() {
    std::vector<std::pair<std::string, std::string>> downloaded;
    std::vector<CrossPromoResponseLine> wanted = CreativesToDownload();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        Request request = Get(wanted[i].CreativeUrl, CrossPromoService::kRequestTimeoutMilliseconds,
                              CrossPromoService::kMaxCreativeBytes);
        while (!request->Done()) {
            co_yield nullptr;
        }
        if (SaveDownload(wanted[i], *request)) {
            downloaded.emplace_back(wanted[i].ExternalId, wanted[i].AppTitle);
        }
    }
    Send("cross_downloaded", MapText(downloaded, "No downloaded cross promo creatives"));
}

// True when the answer was processed; a parse failure stops here.
bool ProcessResponse(const std::string& body) {
    CrossPromoState& state = CurrentCrossPromo();
    try {
        state.lines = ParseLines(body);
    } catch (const std::exception& error) {
        Report(std::string("Error parsing response. Message: ") + error.what()
               + ", Data Size: " + std::to_string(body.size()));
        return false;
    }
    Json ids = Json::array();
    for (const auto& line : state.lines) {
        ids.push_back(line.ExternalId);
    }
    Send("cross_config", ids.dump());
    EvictStaleCreatives();
    return true;
}

// The configuration request: the cached ids as a JSON array, or "" when there are none.
Request RequestConfiguration() {
    DeleteOldSchemeFiles();
    const std::string url = CrossPromoService::RequestUrl();
    Runtime::Console::Log("[CrossPromo] Request: " + url);
    CurrentCrossPromo().cachedExternalIds = CachedExternalIds();
    const std::vector<std::string>& cached = CurrentCrossPromo().cachedExternalIds;
    Net::HttpMessage message;
    message.method = "POST";
    message.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    message.body = cached.empty() ? std::string() : Json(cached).dump();
    Net::HttpRequestOptions options;
    options.timeoutMilliseconds = CrossPromoService::kRequestTimeoutMilliseconds;
    options.bodyLimit = 1024 * 1024;
    return Net::HttpRequest::Send(url, std::move(message), options);
}

// True when the answer came and was processed.
bool ReadConfiguration(const Net::HttpRequest& request) {
    if (!request.Succeeded() || request.StatusCode() < 200 || request.StatusCode() >= 300) {
        Runtime::Console::LogError("[CrossPromo] "
                                   + (request.Error().empty()
                                          ? "Request failed. Error status code: "
                                                + std::to_string(request.StatusCode()) + "."
                                          : request.Error()));
        return false;
    }
    return !request.Body().empty() && ProcessResponse(request.Body());
}

Engine::Routine Startup() {
    Request request = RequestConfiguration();
    while (!request->Done()) {
        co_yield nullptr;
    }
    if (!ReadConfiguration(*request)) {
        co_return;
    }
    co_yield DownloadCreatives();
    CheckAppInstalledAndCachedCreatives();
    CurrentCrossPromo().isInitialized = true;
}

void NextLine() {
    CrossPromoState& state = CurrentCrossPromo();
    const int count = static_cast<int>(state.lines.size());
    for (int step = 0; step < 100; ++step) {
        state.currentLine = (state.currentLine + 1) % count;
        const auto& line = state.lines[static_cast<std::size_t>(state.currentLine)];
        if (line.WasLoaded && !line.WasInstalled) {
            return;
        }
    }
}

Engine::Routine TrackImpression(std::string url) {
    if (!IsWebAddress(url)) {
        co_return;
    }
    Request request = Get(url, CrossPromoService::kImpressionTimeoutMilliseconds);
    while (!request->Done()) {
        co_yield nullptr;
    }
    if (!request->Succeeded()) {
        Runtime::Console::LogError("[CrossPromo] TrackImpression NetworkError: "
                                   + request->Error());
        co_return;
    }
    CurrentCrossPromo().skadData = request->Body();
    if (!request->Body().empty()) {
        Runtime::Console::Log("[CrossPromo] Impression: " + request->Body());
    }
}

void OpenAddress(const std::string& url) {
    if (!IsWebAddress(url)) {
        Runtime::Console::LogError("[CrossPromo] Not opened, not a web address: " + url);
        return;
    }
    try {
        Engine::Application::OpenURL(url);
    } catch (...) {
        Report("[Click] " + Runtime::ExceptionMessage(std::current_exception()));
    }
}

// The line's result address, else its store page.
void OpenResult(const CrossPromoResponseLine& line) {
    OpenAddress(line.ResultUrl.empty() ? CurrentCrossPromo().storePageAddress.value_or("")
                                             + Runtime::EscapeDataString(line.AppStoreId)
                                       : line.ResultUrl);
}

Engine::Routine ClickThrough(CrossPromoResponseLine line, std::string clickId) {
    if (IsWebAddress(line.ClickUrl)) {
        Request request = Get(line.ClickUrl + "&click_id=" + clickId,
                              CrossPromoService::kClickTimeoutMilliseconds);
        while (!request->Done()) {
            co_yield nullptr;
        }
    }
    OpenResult(line);
    CurrentCrossPromo().isClickProcessing = false;
}

std::string NewClickId() {
    const std::string_view alphabet = CrossPromoService::kClickIdAlphabet;
    std::string id;
    for (int i = 0; i < 10; ++i) {
        id.push_back(alphabet[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(alphabet.size())))]);
    }
    return id;
}

}  // namespace

std::string CrossPromoResponseLine::LocalFileName() const {
    return CrossPromoService::kFilePrefix + ExternalId + (CreativeType == "video" ? ".mp4" : "");
}

void CrossPromoService::SetPromoHost(std::string host) {
    CurrentCrossPromo().promoHost = std::move(host);
}

const std::string& CrossPromoService::PromoHost() {
    CrossPromoState& state = CurrentCrossPromo();
    if (!state.promoHost) {
        const Engine::Ref<QuillKitAssets> assets = QuillKitAssets::Instance();
        state.promoHost = assets ? assets->PromoHost() : std::string();
    }
    return *state.promoHost;
}

void CrossPromoService::SetStorePageAddress(std::string address) {
    CurrentCrossPromo().storePageAddress = std::move(address);
}

void CrossPromoService::Init() {
    CrossPromoState& state = CurrentCrossPromo();
    if (state.wasInitialized) {
        Runtime::Console::Log("[CrossPromo] init was started earlier.");
        return;
    }
    state.wasInitialized = true;
    if (!IsWebAddress(PromoHost())) {
        Runtime::Console::Log("[CrossPromo] No promo host; cross-promotion is off.");
        return;
    }
    if (!state.storePageAddress) {
        const Engine::Ref<QuillKitAssets> assets = QuillKitAssets::Instance();
        state.storePageAddress = assets ? assets->StorePageAddress() : std::string();
    }
    auto object = Engine::SceneObject::Create("[CrossPromo]");
    Engine::Object::DontDestroyOnLoad(object.Get());
    state.routines = object->AddComponent<CrossPromoRoutines>();
    state.routines->StartRoutine(Startup());
}

bool CrossPromoService::IsInitialized() {
    return CurrentCrossPromo().isInitialized;
}

bool CrossPromoService::IsAvailable() {
    const CrossPromoState& state = CurrentCrossPromo();
    if (!state.isInitialized || QuillKit::isPremium() || state.lines.empty()) {
        return false;
    }
    return std::ranges::any_of(
        state.lines, [](const auto& line) { return line.WasLoaded && !line.WasInstalled; });
}

const std::vector<CrossPromoResponseLine>& CrossPromoService::Lines() {
    return CurrentCrossPromo().lines;
}

std::string CrossPromoService::RequestUrl() {
    const RuntimeInfo info = QuillKit::runtimeInfo();
    const auto value = [](const std::optional<std::string>& text) {
        return Runtime::EscapeDataString(text.value_or(""));
    };
    std::string host = PromoHost();
    if (!host.ends_with('/')) {
        host += '/';
    }
    return host
           + "promo/v1?bundle=" + Runtime::EscapeDataString(Engine::ApplicationInfo::Identifier())
           + "&os=android&idfa=" + value(info.idfa) + "&device_id=" + value(info.idfv)
           + "&lang=" + value(info.language) + "&quillkit=" + std::to_string(QuillKit::Version)
           + "&_=" + std::to_string(Engine::Random::Range(100000000, 900000000))
           + "&memory=" + std::to_string(Engine::SystemInfo::SystemMemorySize())
           + "&device_os=" + Runtime::EscapeDataString(Engine::SystemInfo::OperatingSystem())
           + "&device_name=" + value(info.deviceModel);
}

void CrossPromoService::Show(Engine::Ref<Engine::SceneObject> promoBox,
                             Engine::Ref<Engine::UI::Button> button,
                             Engine::Ref<Engine::VideoPlayer> videoPlayer) {
    CrossPromoState& state = CurrentCrossPromo();
    if (!state.isInitialized) {
        Runtime::Console::LogWarning("[CrossPromo] service not initialized.");
        return;
    }
    if (!promoBox || !button || !videoPlayer) {
        Runtime::Console::LogError("[CrossPromo][Show] Invalid arguments.");
        return;
    }
    state.promoBox = std::move(promoBox);
    state.button = std::move(button);
    state.videoPlayer = std::move(videoPlayer);
    if (!IsAvailable()) {
        return;
    }
    try {
        state.skadData.clear();
        NextLine();
        const CrossPromoResponseLine line =
            state.lines[static_cast<std::size_t>(state.currentLine)];
        if (state.videoPlayer->IsPlaying()) {
            state.videoPlayer->Stop();
        }
        state.videoPlayer->SetUrl(LocalPath(line).string());
        state.isClickProcessing = false;
        state.click = state.button->OnClick.Subscribe(&CrossPromoService::Click);
        state.promoBox->SetActive(true);
        const Engine::SceneObject& playerObject = *state.videoPlayer->SceneObject();
        if (playerObject.ActiveInHierarchy() && playerObject.ActiveSelf()
            && state.videoPlayer->Enabled()) {
            Send("cross_show", line.AppTitle, line.ExternalId);
            Runtime::Console::Log("[CrossPromo] Show " + line.ExternalId);
            if (line.HasCatalog) {
                QKBridgeManager::Post("trackQuillCatalogueOffer", {std::string("crosspromo")});
            }
            state.routines->StartRoutine(TrackImpression(line.ImpressionUrl));
            state.videoPlayer->Play();
            return;
        }
        std::string reasons;
        if (!playerObject.ActiveInHierarchy()) {
            reasons += "SceneObject is not active in hierarchy; ";
        }
        if (!playerObject.ActiveSelf()) {
            reasons += "SceneObject.activeSelf == false; ";
        }
        if (!state.videoPlayer->Enabled()) {
            reasons += "Component is disabled; ";
        }
        Runtime::Console::LogWarning("[CrossPromo] Show failed. " + reasons);
        Send("cross_error", "Show failed. " + reasons);
    } catch (...) {
        Report("[Show] Message: " + Runtime::ExceptionMessage(std::current_exception())
               + ", stacktrace: ");
    }
}

void CrossPromoService::Hide() {
    CrossPromoState& state = CurrentCrossPromo();
    state.click.Reset();
    if (state.videoPlayer) {
        state.videoPlayer->Stop();
    }
    if (state.promoBox) {
        state.promoBox->SetActive(false);
    }
    state.promoBox = {};
    state.button = {};
    state.videoPlayer = {};
}

void CrossPromoService::Click() {
    CrossPromoState& state = CurrentCrossPromo();
    if (!state.promoBox || !state.promoBox->ActiveInHierarchy() || state.isClickProcessing
        || state.lines.empty() || state.currentLine < 0) {
        return;
    }
    state.isClickProcessing = true;
    const CrossPromoResponseLine line = state.lines[static_cast<std::size_t>(state.currentLine)];
    Send("cross_click", line.AppTitle, line.ExternalId);
    if (line.HasCatalog) {
        QKBridgeManager::Post("showQuillCatalogue",
                              {std::string("crosspromo"), line.CatalogParams});
        state.isClickProcessing = false;
        return;
    }
    const std::string clickId = NewClickId();
    Send("cross_click_id", clickId, line.ExternalId);
    state.routines->StartRoutine(ClickThrough(line, clickId));
}

void CrossPromoService::OnVideoPlayerError(Engine::VideoPlayer&, const std::string& message) {
    Runtime::Console::LogError("[CrossPromo] Video player error: " + message);
    if (CurrentCrossPromo().promoBox) {
        CurrentCrossPromo().promoBox->SetActive(false);
    }
    Send("cross_error", message);
}

}  // namespace QuillKitInternal
