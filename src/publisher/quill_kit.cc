/*
 * Gives the game one set of calls and forwards them to the native bridge, the ads, the live
 * requests and the localization service. What it remembers itself sits in one Manager: the
 * configuration, the state of the start, the remote record and the debug switches. init stores the
 * configuration and asks the native side to start; the numbered stages then come in through
 * UpdateInitState, and remote records through OnRemoteConfigUpdated as file paths. The event calls
 * all end in TrackNative, while the level, item and currency calls post their own native methods.
 */
#include "publisher/quill_kit.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/application_info.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/engine/stream.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "publisher/ads_manager.h"
#include "publisher/cross_promo.h"
#include "publisher/live_request_manager.h"
#include "publisher/qk_localization_service.h"
#include "publisher/qk_thread_service.h"
#include "publisher/quill_kit_bridge.h"
#include "publisher/quill_kit_bridge_callbacks.h"
#include "publisher/quill_kit_language.h"

namespace QuillKitInternal {

namespace {

// The SDK's manager: what the facade forwards to.
struct Manager {
    // Null until init or the first call of config() fills it.
    std::unique_ptr<QuillKitConfig> config;
    // Counts refused calls of init too, so that Finish can report them.
    int initCalls = 0;
    EInitState state = EInitState::None;
    bool versionsSent = false;
    bool finished = false;
    // Tells the first remote record, which is taken over silently, from later ones, which are
    // announced.
    bool remoteConfigReceived = false;
    RemoteConfig remote;
    DebugService debug;
    // For the SDK's own components, beside the configuration's single hooks.
    std::unique_ptr<Runtime::Event<bool>> logInStateChanged =
        std::make_unique<Runtime::Event<bool>>();
    std::unique_ptr<Runtime::Event<>> remoteConfigChanged = std::make_unique<Runtime::Event<>>();
};

Manager& CurrentManager() {
    static Manager manager;
    return manager;
}

// Replacing the whole Manager also destroys its two events, so a reference from LogInStateChanged
// or RemoteConfigChanged must not be kept across a reset.
RUNTIME_PROCESS_RESET(Game, [] { CurrentManager() = Manager(); });

// The common end of the trackEvent and trackTagEvent overloads. A value that an overload lacks
// arrives as 0 or as an empty text, and the last text of the native call is always empty.
void TrackNative(const std::string& eventName, const std::string& tag, std::int64_t param1,
                 std::int64_t param2, std::int64_t param3, const std::string& extra1,
                 const std::string& extra2) {
    QKBridgeManager::TrackEvent(eventName, tag, param1, param2, param3, extra1, extra2, "");
}

// The finishing work of the start, once per process.
void Finish() {
    Manager& manager = CurrentManager();
    if (manager.finished) {
        return;
    }
    // Set before the work, so a repeated or nested last stage returns at once.
    manager.finished = true;
    // Frame-rate reporting and the SDK's own offer-wall reward service serve features the game
    // does not use; nothing to start for them here.
    CrossPromo::Init();
    // Three calls of init before the last stage give "called 3 times." here. Calls made after it
    // are only logged by init.
    if (manager.initCalls >= 2) {
        QuillKit::trackEvent("qk_engine_exception", "QuillKit.init() method was called "
                                                        + std::to_string(manager.initCalls)
                                                        + " times.");
    }
}

// Takes over one remote record: a rough check of the text, a parse into a separate record, the
// replacement, and then the notifications unless it is the first record.
void ReadRemoteConfig(const std::string& text) {
    Manager& manager = CurrentManager();
    // Only the first character is looked at, so a text with blanks before the brace is refused as
    // well. The parse below finds other errors.
    if (text.empty() || text.front() != '{') {
        Runtime::Console::LogError("[RemoteConfigManager] No data: " + text);
        return;
    }
    // Starts from a default record, so nothing of the earlier one carries over into the new one.
    RemoteConfig received;
    try {
        Runtime::PopulateFromJsonText(text, received);
    } catch (...) {
        // A half-read record never replaces the one in use.
        QuillKit::TrackInternalException("[RemoteConfigManager] "
                                         + Runtime::ExceptionMessage(std::current_exception()));
        return;
    }
    // Replaced before anyone is told, so a handler that calls remoteConfig() or gameConfig()
    // already sees the new values.
    manager.remote = std::move(received);
    // The exchange returns the old flag: false for the first record, making first true, and true
    // from then on.
    const bool first = !std::exchange(manager.remoteConfigReceived, true);
    // A record can arrive before init has stored a configuration, and the hook itself is optional.
    if (!first && manager.config && manager.config->remoteConfigUpdated) {
        manager.config->remoteConfigUpdated();
    }
    if (!first) {
        manager.remoteConfigChanged->Raise();
    }
}

}  // namespace

// Before init this creates a default configuration, so the result can always be read. init puts a
// new object in its place, so a reference taken earlier must not be used after it.
const QuillKitConfig& QuillKit::config() {
    Manager& manager = CurrentManager();
    if (!manager.config) {
        manager.config = std::make_unique<QuillKitConfig>();
    }
    return *manager.config;
}

// Asks the native side anew on each call and parses its JSON answer. If the parse fails, a default
// record is returned instead of the half-filled one.
RuntimeInfo QuillKit::runtimeInfo() {
    const std::string json = QKBridgeManager::Ask<std::string>("getRuntimeInfo");
    RuntimeInfo info;
    try {
        Runtime::PopulateFromJsonText(json, info);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Runtime::Console::LogError("RuntimeInfo message: " + Runtime::ExceptionMessage(error)
                                   + ", stacktrace: " + Runtime::ExceptionText(error));
        return {};
    }
    return info;
}

// Refers into the record in use. A later remote update assigns to the same object, so a kept
// reference stays valid but its values can change between two reads.
const QuillKitGameConfig& QuillKit::gameConfig() {
    return CurrentManager().remote.game_settings;
}

const RemoteConfig& QuillKit::remoteConfig() {
    return CurrentManager().remote;
}

EInitState QuillKit::initState() {
    return CurrentManager().state;
}

// The state is stored as the last step of UpdateInitState, so this is still false while Finish is
// running.
bool QuillKit::isInitialized() {
    return CurrentManager().state == EInitState::Done;
}

// The reference is writable, and its switches change what the two availability calls below answer.
DebugService& QuillKit::debugService() {
    return CurrentManager().debug;
}

// No copy is kept here; each call goes to the native side.
bool QuillKit::isPremium() {
    return QKBridgeManager::Ask<bool>("isPremium");
}

void QuillKit::init(QuillKitConfig config) {
    Manager& manager = CurrentManager();
    // Counts before it tests. The first call gets 1 and passes; a second gets 2, is logged, and
    // its configuration is dropped while the first one stays in use.
    if (++manager.initCalls > 1) {
        Runtime::Console::LogError("QuillKit Initialize method has already been called.");
        return;
    }
    // Has to come before other work that could use the thread service, because the first thread to
    // use it becomes the main thread.
    QKThreadService::Initialize();
    // Stored before the start request, whose payload is built from it.
    manager.config = std::make_unique<QuillKitConfig>(std::move(config));
    QKLocalizationService::LoadBuiltInTables();
    // The callbacks are registered before the start is requested, so the native side has a
    // receiver for what the start reports.
    QKBridgeManager::Post("setCallback", {std::make_shared<QuillKitBridgeCallbacks>()});
    QKBridgeManager::Post("initIfNeeded",
                          {InitPayloadJson(*manager.config), std::string(kEnvironment)});
}

// Takes the stages 1 to 7 and ignores other numbers. Stage 6 sends the version events, stage 7
// does the finishing work, and each accepted stage then sets the state.
void QuillKit::UpdateInitState(int number, float /*progress*/) {
    // The progress only feeds the SDK's own debug screen, which the game does not use.
    Manager& manager = CurrentManager();
    if (number < 1 || number > 7) {
        return;
    }
    if (number == 7) {
        Finish();
    } else if (number == 6 && !std::exchange(manager.versionsSent, true)) {
        trackEvent("engine_engine", Engine::ApplicationInfo::EngineVersion());
        trackEvent("qk_version_engine", Version);
        trackEvent("qk_version_iap", kIapVersion);
    }
    // Stage 1 becomes value 0 and stage 7 becomes value 6, so the order of EInitState's values
    // must follow the stages.
    manager.state = static_cast<EInitState>(number - 1);
}

// Reads the whole file at the path and hands its text to ReadRemoteConfig. A file that is not
// there is only logged; an exception is also tracked as an event.
void QuillKit::OnRemoteConfigUpdated(const std::string& path) {
    try {
        if (!Engine::FileSystem::FileExists(path)) {
            Runtime::Console::LogError("[OnRemoteConfigUpdated] file not found " + path);
            return;
        }
        const std::unique_ptr<Engine::FileStream> file = Engine::FileStream::OpenRead(path);
        const std::vector<std::uint8_t> bytes = Engine::ReadToEnd(*file);
        // Closed before the record is read, so handlers told of the update run with the file
        // already released.
        file->Close();
        ReadRemoteConfig(std::string(bytes.begin(), bytes.end()));
    } catch (...) {
        // An exception from a game hook or an event handler ends up here too, at a point where the
        // new record is already in use.
        TrackInternalException("[OnRemoteConfigUpdated] "
                               + Runtime::ExceptionMessage(std::current_exception()));
    }
}

void QuillKit::showBanner() {
    AdsManager::ShowBanner();
}

void QuillKit::hideBanner() {
    AdsManager::HideBanner();
}

// The debug switch makes the answer true, not false: with it on, AdsManager is not asked and
// neither place nor countdown matters.
bool QuillKit::isInterstitialAvailable(const std::string& place, int countdown) {
    return CurrentManager().debug.InterstitialDisabled
           || AdsManager::IsInterstitialAvailable(place, countdown);
}

// Follows the same rule with its own switch, independent of the one for interstitials.
bool QuillKit::isRewardedAvailable(const std::string& place) {
    return CurrentManager().debug.RewardedDisabled || AdsManager::IsRewardedAvailable(place);
}

bool QuillKit::showInterstitialWithPopup(const std::string& place, int countdown,
                                         const std::function<void()>& onShow,
                                         std::function<void()> onCloseCallback) {
    return AdsManager::ShowInterstitialWithPopup(place, countdown, onShow,
                                                 std::move(onCloseCallback));
}

bool QuillKit::showInterstitial(const std::string& place, std::function<void()> onCloseCallback) {
    return AdsManager::ShowInterstitial(place, std::move(onCloseCallback));
}

void QuillKit::showRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    AdsManager::ShowRewarded(place, std::move(onCloseCallback));
}

void QuillKit::enablePremium() {
    QKBridgeManager::Post("enablePremium");
}

void QuillKit::disablePremium() {
    QKBridgeManager::Post("disablePremium");
}

bool QuillKit::showRateAppPopup() {
    return QKBridgeManager::Ask<bool>("showRateAppPopup");
}

bool QuillKit::showCustomRateAppPopup(int rate) {
    return QKBridgeManager::Ask<bool>("showCustomRateAppPopup", {rate});
}

bool QuillKit::IsRateAppPopupShown() {
    return QKBridgeManager::Ask<bool>("getRateAppStatus");
}

// The native arguments go by position, with 0 and empty texts in the slots that have no value. Of
// the seven here, the level is first and the tag sixth.
void QuillKit::trackLevelStarted(const std::string& tag, int level) {
    QKBridgeManager::Post("trackLevelStarted",
                          {level, 0, 0, std::string(), std::string(), tag, std::string()});
}

// Uses the same seven slots as trackLevelStarted, with the score in the second.
void QuillKit::trackLevelCompleted(const std::string& tag, int level, int score) {
    QKBridgeManager::Post("trackLevelCompleted",
                          {level, score, 0, std::string(), std::string(), tag, std::string()});
}

// There is no tag to pass, so the sixth slot is sent empty to keep the count at seven.
void QuillKit::trackLevelFailed(int level, int score) {
    QKBridgeManager::Post("trackLevelFailed", {level, score, 0, std::string(), std::string(),
                                               std::string(), std::string()});
}

// Five slots with the tag fourth, while trackLevelExtraCompleted has six with the tag fifth, so
// one list cannot be copied for the other.
void QuillKit::trackLevelExtraStarted(const std::string& tag) {
    QKBridgeManager::Post("trackLevelExtraStarted",
                          {0, std::string(), std::string(), tag, std::string()});
}

void QuillKit::trackLevelExtraCompleted(const std::string& tag, int score) {
    QKBridgeManager::Post("trackLevelExtraCompleted",
                          {score, 0, std::string(), std::string(), tag, std::string()});
}

void QuillKit::trackChunkStarted(const std::string& name, int sequenceNumber) {
    QKBridgeManager::Post("trackChunkStarted",
                          {name, sequenceNumber, std::string(), std::string(), std::string()});
}

// Carries no chunk name or number, only three empty texts; the same holds for trackChunkFailed.
void QuillKit::trackChunkCompleted() {
    QKBridgeManager::Post("trackChunkCompleted", {std::string(), std::string(), std::string()});
}

void QuillKit::trackChunkFailed() {
    QKBridgeManager::Post("trackChunkFailed", {std::string(), std::string(), std::string()});
}

void QuillKit::trackTutorialStep(const std::string& tutorialName, const std::string& stepName) {
    QKBridgeManager::Post("trackTutorialStep", {tutorialName, stepName, std::string()});
}

// Posts the same native method as the longer overload, with 0 for both the owned count and the
// source.
void QuillKit::trackItem(const std::string& item) {
    QKBridgeManager::Post("trackItem", {item, 0, 0, std::string(), std::string()});
}

// The source crosses the bridge as the number of its enum value, so renumbering SourceType would
// change what is reported.
void QuillKit::trackItem(const std::string& item, int ownedItems, SourceType sourceId,
                         const std::string& customDataJson) {
    QKBridgeManager::Post(
        "trackItem", {item, ownedItems, static_cast<int>(sourceId), customDataJson, std::string()});
}

void QuillKit::trackItemLoss(const std::string& item, int ownedItems, SourceType sourceId,
                             const std::string& customDataJson) {
    QKBridgeManager::Post("trackItemLoss", {item, ownedItems, static_cast<int>(sourceId),
                                            customDataJson, std::string()});
}

namespace {

// The four currency calls differ only in the method name. std::int64_t is long on some platforms
// and long long on others, so the casts give the bridge the same type on both.
void TrackCurrency(const char* method, std::int64_t amount, std::int64_t total,
                   const std::string& place) {
    QKBridgeManager::Post(method, {static_cast<long long>(amount), static_cast<long long>(total),
                                   place, std::string(), std::string()});
}

}  // namespace

void QuillKit::trackSoftIncome(std::int64_t amount, std::int64_t total, const std::string& place) {
    TrackCurrency("trackSoftIncome", amount, total, place);
}

void QuillKit::trackSoftOutcome(std::int64_t amount, std::int64_t total, const std::string& place) {
    TrackCurrency("trackSoftOutcome", amount, total, place);
}

void QuillKit::trackHardIncome(std::int64_t amount, std::int64_t total, const std::string& place) {
    TrackCurrency("trackHardIncome", amount, total, place);
}

void QuillKit::trackHardOutcome(std::int64_t amount, std::int64_t total, const std::string& place) {
    TrackCurrency("trackHardOutcome", amount, total, place);
}

// The overloads from here on only choose which slots of TrackNative are filled; no check or state
// is involved.
void QuillKit::trackEvent(const std::string& eventName) {
    TrackNative(eventName, "", 0, 0, 0, "", "");
}

void QuillKit::trackEvent(const std::string& eventName, std::int64_t eventParam1) {
    TrackNative(eventName, "", eventParam1, 0, 0, "", "");
}

void QuillKit::trackEvent(const std::string& eventName, std::int64_t eventParam1,
                          std::int64_t eventParam2) {
    TrackNative(eventName, "", eventParam1, eventParam2, 0, "", "");
}

void QuillKit::trackEvent(const std::string& eventName, std::int64_t eventParam1,
                          std::int64_t eventParam2, const std::string& eventExtra1) {
    TrackNative(eventName, "", eventParam1, eventParam2, 0, eventExtra1, "");
}

void QuillKit::trackEvent(const std::string& eventName, std::int64_t eventParam1,
                          std::int64_t eventParam2, std::int64_t eventParam3,
                          const std::string& eventExtra1) {
    TrackNative(eventName, "", eventParam1, eventParam2, eventParam3, eventExtra1, "");
}

// With a single text and no number, the text goes into the first extra slot and all three numbers
// are 0.
void QuillKit::trackEvent(const std::string& eventName, const std::string& eventExtra1) {
    TrackNative(eventName, "", 0, 0, 0, eventExtra1, "");
}

void QuillKit::trackEvent(const std::string& eventName, const std::string& eventExtra1,
                          const std::string& eventExtra2) {
    TrackNative(eventName, "", 0, 0, 0, eventExtra1, eventExtra2);
}

// The one number takes the first slot, and the second and third are sent as 0.
void QuillKit::trackEvent(const std::string& eventName, std::int64_t eventParam1,
                          const std::string& eventExtra1, const std::string& eventExtra2) {
    TrackNative(eventName, "", eventParam1, 0, 0, eventExtra1, eventExtra2);
}

void QuillKit::trackEvent(const std::string& eventName, std::int64_t eventParam1,
                          std::int64_t eventParam2, const std::string& eventExtra1,
                          const std::string& eventExtra2) {
    TrackNative(eventName, "", eventParam1, eventParam2, 0, eventExtra1, eventExtra2);
}

// The tag has its own slot, which the trackEvent overloads leave empty. The third number is sent
// as 0.
void QuillKit::trackTagEvent(const std::string& eventName, const std::string& tag,
                             std::int64_t eventParam1, std::int64_t eventParam2,
                             const std::string& eventExtra1, const std::string& eventExtra2) {
    TrackNative(eventName, tag, eventParam1, eventParam2, 0, eventExtra1, eventExtra2);
}

void QuillKit::trackTagEvent(const std::string& eventName, const std::string& tag,
                             std::int64_t eventParam1, std::int64_t eventParam2,
                             std::int64_t eventParam3, const std::string& eventExtra1,
                             const std::string& eventExtra2) {
    TrackNative(eventName, tag, eventParam1, eventParam2, eventParam3, eventExtra1, eventExtra2);
}

void QuillKit::trackApplicationLoaded() {
    // Both steps form one action, so the echo follows the native call on the main thread. If the
    // call throws, the echo is skipped and the thread service logs the error.
    QKThreadService::RunOnMainThread([] {
        QuillKitBridge::Call("trackApplicationLoaded");
        QKBridgeManager::EchoEvent("application_loaded", [] { return std::string("{}"); });
    });
}

void QuillKit::trackRewardedOffer(const std::string& place, const std::string& extra,
                                  QKEventLimit eventLimit) {
    // An offer reported too early is logged and dropped, not kept for later. The level and item
    // calls above have no such check.
    if (!isInitialized()) {
        Runtime::Console::LogError("Wait for QuillKit initialization.");
        return;
    }
    QKBridgeManager::Post("trackRewardedOffer", {place, extra, static_cast<int>(eventLimit)});
}

// Reports a problem twice: to the bridge's log, and as an event with the message and the context
// as its two extra texts.
void QuillKit::TrackInternalException(const std::string& message, const std::string& context) {
    QuillKitBridge::LogError(message);
    trackEvent("qk_engine_exception", message, context);
}

bool QuillKit::hasLocalizedMessage(const std::string& key) {
    return QKLocalizationService::HasLocalizedMessage(key);
}

// The position gives the placeholder: val1 fills "{1}" and val5 fills "{5}". An unset value leaves
// its placeholder in the text, while a given but empty one removes it.
std::pair<std::string, bool>
QuillKit::getLocalizedTuple(const std::string& key, std::optional<std::string> val1,
                            std::optional<std::string> val2, std::optional<std::string> val3,
                            std::optional<std::string> val4, std::optional<std::string> val5) {
    return QKLocalizationService::GetLocalizedTuple(
        key, {std::move(val1), std::move(val2), std::move(val3), std::move(val4), std::move(val5)});
}

// The code is in the native form, such as "zh_hant_tw", not in the IETF form.
std::string QuillKit::GetFullCurrentLanguage() {
    return QKBridgeManager::Ask<std::string>("getCurrentLanguage");
}

std::pair<std::string, Runtime::CulturePtr> QuillKit::GetFullCurrentLanguageWithCultureInfo() {
    // Asked once, so the text and the culture come from the same answer. For "zh_hant_tw" both are
    // "zh-Hant-TW"; for "de_x" the culture falls back to "de".
    const std::string code = GetFullCurrentLanguage();
    return {QuillKitLanguageConverter::ConvertToIETFFormat(code),
            QuillKitLanguageConverter::CultureFor(code)};
}

bool QuillKit::overrideSystemLanguage(const Runtime::CulturePtr& culture) {
    // The native side gets its own form of the code: a culture named "pt-BR" is sent as "pt_br". A
    // null culture enters the conversion as an empty name.
    const std::string code =
        QuillKitLanguageConverter::ConvertFromIETFFormat(culture ? culture->Name() : "");
    return QKBridgeManager::Ask<bool>("overrideSystemLanguage", {code});
}

Runtime::Event<bool>& QuillKit::LogInStateChanged() {
    return *CurrentManager().logInStateChanged;
}

// Not raised for the first record, so a subscriber that needs the starting values has to read
// remoteConfig() itself.
Runtime::Event<>& QuillKit::RemoteConfigChanged() {
    return *CurrentManager().remoteConfigChanged;
}

void QuillKit::quillLogin() {
    QKBridgeManager::Post("quillLogin");
}

void QuillKit::openQuillProfile() {
    QKBridgeManager::Post("openQuillProfile");
}

bool QuillKit::isUserLoggedIn() {
    return QKBridgeManager::Ask<bool>("isUserLoggedIn");
}

bool QuillKit::isFacebookSDKInitialized() {
    return QKBridgeManager::Ask<bool>("isFacebookSdkInitialized");
}

void QuillKit::setCrashlyticsParam(const std::string& paramName, const std::string& paramValue) {
    QKBridgeManager::Post("setCrashlyticsParam", {paramName, paramValue});
}

void QuillKit::revokeGdprConsent() {
    QKBridgeManager::Post("revokeGdprConsent");
}

// The plain yes or no of the bridge is wrapped, so the optional returned here always holds a
// value.
std::optional<bool> QuillKit::isGdprApplicable() {
    return QKBridgeManager::Ask<bool>("isGdprApplicable");
}

bool QuillKit::GetGdprStatus() {
    return QKBridgeManager::Ask<bool>("getGdprStatus");
}

std::string QuillKit::OpenSupportPage(const std::string& extra) {
    return QKBridgeManager::Ask<std::string>("openSupportPage", {extra});
}

std::string QuillKit::GetPrivacyPolicyLink() {
    return QKBridgeManager::Ask<std::string>("getPrivacyPolicyLink");
}

// The callback is moved on, so whatever it captures must stay valid for as long as
// LiveRequestManager keeps it.
void QuillKit::RequestLiveServer(const std::string& requestName, const std::string& requestData,
                                 std::function<void(const std::string&)> onRequestResult) {
    LiveRequestManager::RequestLiveServer(requestName, requestData, std::move(onRequestResult));
}

void QuillKit::RequestPayerPrediction(
    std::function<void(const LiveRequestPayerPrediction&)> onRequestResult) {
    LiveRequestManager::RequestPayerPrediction(std::move(onRequestResult));
}

}  // namespace QuillKitInternal
