/*
 * Answers the game's calls to the publisher SDK from a script kept in one process-wide
 * NativeState. Install wraps each entry of Methods in a closure that records the call, raises it
 * to subscribers and then asks the entry for an answer. What the game hears later goes the other
 * way: StartInit and Show wait some frames with AfterFrames, and CallBack queues the invocation of
 * the object given to "setCallback". Tests change the script through Scripted, and the answers
 * read it when they run. A process reset replaces the whole state.
 */
#include "platform/sdk/quill_kit_native.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <fstream>
#include <functional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/application_info.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/engine/resources.h"
#include "platform/engine/system_info.h"
#include "platform/runtime/console.h"
#include "platform/runtime/csv_reader.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Sdk {

namespace {

using Args = std::vector<Engine::JavaValue>;

struct NativeState {
    QuillKitNative::Script script;
    std::vector<QuillKitNative::Call> calls;
    std::shared_ptr<Engine::AndroidJavaProxy> callback;
    int remoteConfigFiles = 0;
    // Held by pointer so that NativeState can be assigned whatever the event type allows. A reset
    // makes a new event, so a reference taken from CallReceived before it must not be used
    // afterwards.
    std::unique_ptr<Runtime::Event<const QuillKitNative::Call&>> received =
        std::make_unique<Runtime::Event<const QuillKitNative::Call&>>();
};

NativeState& CurrentNative() {
    static NativeState state;
    return state;
}

RUNTIME_PROCESS_RESET(Engine, [] { CurrentNative() = NativeState(); });

// std::visit passes the exact alternative, so a bool is written as "true" and not taken for an
// int. A null proxy, like a null value, becomes an empty text.
std::string ArgText(const Engine::JavaValue& value) {
    struct {
        std::string operator()(std::monostate) const { return {}; }

        std::string operator()(bool flag) const { return flag ? "true" : "false"; }

        std::string operator()(int number) const { return std::to_string(number); }

        std::string operator()(long long number) const { return std::to_string(number); }

        std::string operator()(float number) const {
            // to_chars writes the shortest text that reads back as the same float and ignores the
            // locale, so 0.5f gives "0.5". It adds no terminator, which is why the string is built
            // from two ends.
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, number).ptr;
            return std::string(text, end);
        }

        std::string operator()(const std::string& text) const { return text; }

        std::string operator()(const std::shared_ptr<Engine::AndroidJavaProxy>& proxy) const {
            return proxy ? proxy->JavaInterface() : std::string();
        }
    } visitor;

    return std::visit(visitor, value);
}

std::string Text(const Args& args, std::size_t index) {
    return index < args.size() ? ArgText(args[index]) : std::string();
}

// Calls `work` at the pump `frames` frames from now (1: the next).
void AfterFrames(int frames, std::function<void()> work) {
    // Zero and negative counts also mean the next pump. A count of 3 takes three pumps: the first
    // registers again with 2, the second with 1, and the third runs the work.
    if (frames <= 1) {
        Runtime::MainThreadContext::AddNextFrameWaiter(std::move(work));
        return;
    }
    Runtime::MainThreadContext::AddNextFrameWaiter(
        [frames, work = std::move(work)]() mutable { AfterFrames(frames - 1, std::move(work)); });
}

std::string RuntimeInfoJson() {
    return nlohmann::ordered_json{
        {"version", Engine::ApplicationInfo::Version()},
        {"idfa", "00000000-0000-0000-0000-000000000000"},
        {"idfv", Engine::SystemInfo::DeviceUniqueIdentifier()},
        {"deviceOs", Engine::SystemInfo::OperatingSystem()},
        {"deviceModel", Engine::SystemInfo::DeviceModel()},
        {"language", CurrentNative().script.currentLanguage},
    }
        .dump();
}

bool Available(const std::map<std::string, bool>& scripted, const std::string& placement) {
    const auto found = scripted.find(placement);
    return found == scripted.end() || found->second;
}

// A shown ad: accepted or not, and closed after the scripted frames.
bool Show(const char* closeMethod, Args closeArgs) {
    const QuillKitNative::Script& script = CurrentNative().script;
    if (!script.showAccepted) {
        return false;
    }
    if (script.closeAfterFrames >= 0) {
        // The pointer in closeMethod is kept until the frames have passed, so callers must pass a
        // literal or other lasting text. The arguments are fixed now: changing rewardedWatched
        // while the ad is open does not alter how it closes.
        AfterFrames(script.closeAfterFrames,
                    [closeMethod, closeArgs = std::move(closeArgs)]() mutable {
                        QuillKitNative::CallBack(closeMethod, std::move(closeArgs));
                    });
    }
    return true;
}

// "en-US" → "en_us", the native form of a culture's name.
std::string NativeCode(std::string_view name) {
    std::string code;
    for (const char c : name) {
        code.push_back(c == '-' ? '_'
                                : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return code;
}

std::string FirstSubtag(const std::string& code) {
    // Without an underscore find gives npos and the whole code is kept: "pt_br" becomes "pt", "de"
    // stays "de".
    return code.substr(0, code.find('_'));
}

// The scripted strings table as the SDK's remote tables, the current language's first; none
// without the table.
std::optional<std::string> LocalizationsJson() {
    const std::optional<std::string> text =
        Engine::Resources::LoadText(CurrentNative().script.localizationsTable);
    if (!text) {
        return std::nullopt;
    }
    Runtime::CsvReader reader(*text);
    std::vector<std::string> header;
    reader.ReadRow(header);
    // One object per column, the key column's included so that indexes match the header; that
    // first one is not sent.
    std::vector<nlohmann::ordered_json> tables(header.size(), nlohmann::ordered_json::object());
    std::vector<std::string> row;
    while (reader.ReadRow(row)) {
        if (row.empty()) {
            continue;
        }
        // Bounded by both lengths: a short row leaves its missing languages without that key, and
        // cells beyond the header are dropped. A key that comes twice keeps its later text.
        for (std::size_t column = 1; column < header.size() && column < row.size(); ++column) {
            tables[column][row[0]] = row[column];
        }
    }
    const std::string current = NativeCode(CurrentNative().script.currentLanguage);
    std::vector<std::size_t> order;
    // The full code is tried on the columns before the first subtag is, and a hit ends the search
    // because order is no longer empty. With columns en, pt-PT and pt-BR, "pt_br" picks column 3
    // in the first pass; plain "pt" finds nothing there and picks column 2 in the second.
    for (const bool full : {true, false}) {
        for (std::size_t column = 1; column < header.size() && order.empty(); ++column) {
            const std::string code = NativeCode(header[column]);
            if (full ? code == current : FirstSubtag(code) == FirstSubtag(current)) {
                order.push_back(column);
            }
        }
    }
    // Adds the remaining columns: with column 3 already chosen out of three, order becomes 3, 1,
    // 2. Without a match it is 1, 2, 3.
    for (std::size_t column = 1; column < header.size(); ++column) {
        if (order.empty() || column != order.front()) {
            order.push_back(column);
        }
    }
    // A plain json object would sort the languages by name and lose the place of the current one.
    // A table with no language column gives "{}", which is still sent.
    nlohmann::ordered_json localizations = nlohmann::ordered_json::object();
    for (const std::size_t column : order) {
        localizations[NativeCode(header[column])] = std::move(tables[column]);
    }
    // A text that is not UTF-8 reaches the game replaced, not as a failure of the callback.
    return localizations.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SendLocalizations() {
    if (const std::optional<std::string> json = LocalizationsJson()) {
        QuillKitNative::CallBack("onLocalizationsUpdated", {*json});
    }
}

// The language the player forced on the SDK, kept across starts as the device SDK keeps it.
std::string LanguageOverridePath() {
    return Engine::FileSystem::Combine(
        Engine::FileSystem::Combine(Engine::ApplicationPaths::PersistentDataPath(), "quillkit"),
        "language_override.txt");
}

void StoreLanguageOverride(const std::string& code) {
    // The new language already applies to the running process, so a failed write is logged and
    // costs only its return at the next start.
    try {
        Engine::ReplaceFileText(LanguageOverridePath(), code);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

// A stored code of letters and "_" only, at most a language and a region long; anything else is
// ignored.
void ApplyStoredLanguageOverride() {
    constexpr std::size_t kLongestCode = 16;
    std::ifstream file(LanguageOverridePath());
    std::string code;
    // Only the first line counts. "pt_br" passes, "pt-BR" fails on its hyphen, and a missing or
    // empty file leaves the script's language as it was.
    if (!file || !std::getline(file, code) || code.empty() || code.size() > kLongestCode
        || !std::all_of(code.begin(), code.end(), [](char each) {
               return std::isalpha(static_cast<unsigned char>(each)) != 0 || each == '_';
           })) {
        return;
    }
    CurrentNative().script.currentLanguage = code;
}

// The stored language is applied before anything is scheduled, so the texts sent at state 3 are
// already in its order. All seven waits start now with different lengths, which gives one state
// per frame; state 3 reports 3 / 7, about 0.43.
void StartInit() {
    ApplyStoredLanguageOverride();
    for (int state = 1; state <= 7; ++state) {
        AfterFrames(state, [state] {
            QuillKitNative::CallBack("onInitStateChanged",
                                     {state, static_cast<float>(state) / 7.0f});
            // The state report is already queued, so the configuration and then the texts line up
            // behind it. The script is read here and not when "initIfNeeded" is called, so
            // remoteConfig can still be set until this frame.
            if (state == 3) {
                const std::optional<std::string> text =
                    CurrentNative().script.remoteConfig
                        ? CurrentNative().script.remoteConfig
                        : Engine::Resources::LoadText(QuillKitNative::kBuiltInRemoteConfig);
                // With neither a scripted nor a built-in configuration the game still gets a file,
                // an empty one.
                QuillKitNative::DeliverRemoteConfig(text.value_or(""));
                SendLocalizations();
            }
        });
    }
}

using Answer = std::function<Engine::JavaValue(const Args&)>;

// The bridge class's static methods and what each answers (none: nothing).
std::vector<std::pair<const char*, Answer>> Methods() {
    auto script = []() -> QuillKitNative::Script& {
        return CurrentNative().script;
    };
    const auto setPremium = [script](bool premium) -> Answer {
        return [script, premium](const Args&) {
            script().premium = premium;
            return Engine::JavaValue();
        };
    };
    const Answer showRatePopup = [script](const Args&) {
        script().rateAppShown = true;
        return Engine::JavaValue(true);
    };
    return {
        {"setCallback",
         [](const Args& args) {
             if (!args.empty()) {
                 // An argument of another kind leaves the current callback in place; a null proxy
                 // pointer replaces it, and CallBack then delivers nothing.
                 if (const auto* proxy =
                         std::get_if<std::shared_ptr<Engine::AndroidJavaProxy>>(&args[0])) {
                     CurrentNative().callback = *proxy;
                 }
             }
             return Engine::JavaValue();
         }},
        {"initIfNeeded",
         [](const Args&) {
             StartInit();
             return Engine::JavaValue();
         }},
        {"getRuntimeInfo",
         [script](const Args&) {
             return Engine::JavaValue(script().runtimeInfo.value_or(RuntimeInfoJson()));
         }},
        {"showBanner", nullptr},
        {"hideBanner", nullptr},
        {"isInterstitialAvailable",
         [script](const Args& args) {
             return Engine::JavaValue(Available(script().interstitialAvailable, Text(args, 0)));
         }},
        {"showInterstitial",
         [](const Args&) {
             return Engine::JavaValue(Show("onInterstitialClosed", {}));
         }},
        {"isRewardedAvailable",
         [script](const Args& args) {
             return Engine::JavaValue(Available(script().rewardedAvailable, Text(args, 0)));
         }},
        {"showRewarded",
         [script](const Args&) {
             return Engine::JavaValue(Show("onRewardedClosed", {script().rewardedWatched}));
         }},
        {"trackRewardedOffer", nullptr},
        {"isPremium",
         [script](const Args&) {
             return Engine::JavaValue(script().premium);
         }},
        {"enablePremium", setPremium(true)},
        {"disablePremium", setPremium(false)},
        {"showRateAppPopup", showRatePopup},
        {"showCustomRateAppPopup", showRatePopup},
        {"getRateAppStatus",
         [script](const Args&) {
             return Engine::JavaValue(script().rateAppShown);
         }},
        {"trackEvent", nullptr},
        {"trackLevelStarted", nullptr},
        {"trackLevelCompleted", nullptr},
        {"trackLevelFailed", nullptr},
        {"trackLevelExtraStarted", nullptr},
        {"trackLevelExtraCompleted", nullptr},
        {"trackChunkStarted", nullptr},
        {"trackChunkCompleted", nullptr},
        {"trackChunkFailed", nullptr},
        {"trackTutorialStep", nullptr},
        {"trackItem", nullptr},
        {"trackItemLoss", nullptr},
        {"trackSoftIncome", nullptr},
        {"trackSoftOutcome", nullptr},
        {"trackHardIncome", nullptr},
        {"trackHardOutcome", nullptr},
        {"trackApplicationLoaded", nullptr},
        {"getPrioritizedLanguages",
         [script](const Args&) {
             return Engine::JavaValue(nlohmann::json(script().prioritizedLanguages).dump());
         }},
        {"getCurrentLanguage",
         [script](const Args&) {
             return Engine::JavaValue(script().currentLanguage);
         }},
        {"overrideSystemLanguage",
         [script](const Args& args) {
             // The language has to be set before SendLocalizations, which takes the order of the
             // tables from it.
             script().currentLanguage = Text(args, 0);
             StoreLanguageOverride(script().currentLanguage);
             SendLocalizations();
             return Engine::JavaValue(true);
         }},
        {"revokeGdprConsent",
         [script](const Args&) {
             script().gdprStatus = false;
             return Engine::JavaValue();
         }},
        {"isGdprApplicable",
         [script](const Args&) {
             return Engine::JavaValue(script().gdprApplicable);
         }},
        {"getGdprStatus",
         [script](const Args&) {
             return Engine::JavaValue(script().gdprStatus);
         }},
        {"isFacebookSdkInitialized",
         [](const Args&) {
             return Engine::JavaValue(false);
         }},
        {"setCrashlyticsParam", nullptr},
        {"openSupportPage",
         [script](const Args&) {
             return Engine::JavaValue(script().supportTicket);
         }},
        {"getPrivacyPolicyLink",
         [](const Args&) {
             return Engine::JavaValue(std::string("https://privacy.invalid/"));
         }},
        {"requestLiveServer",
         [script](const Args& args) {
             const auto answer = script().liveAnswers.find(Text(args, 0));
             const auto* proxy =
                 args.size() > 2 ? std::get_if<std::shared_ptr<Engine::AndroidJavaProxy>>(&args[2])
                                 : nullptr;
             if (answer != script().liveAnswers.end() && proxy != nullptr && *proxy) {
                 // The reply goes to the object passed with this request, not to the one from
                 // "setCallback". Object and text are copied now, so a later change to liveAnswers
                 // does not reach a reply already queued.
                 Runtime::MainThreadContext::Post([callback = *proxy, json = answer->second] {
                     callback->Invoke("invoke", {json});
                 });
             }
             return Engine::JavaValue();
         }},
        {"showQuillCatalogue", nullptr},
        {"trackQuillCatalogueOffer", nullptr},
        {"showInPlay", nullptr},
        {"hideInPlay", nullptr},
        {"quillLogin", nullptr},
        {"openQuillProfile", nullptr},
        {"isUserLoggedIn",
         [script](const Args&) {
             return Engine::JavaValue(script().loggedIn);
         }},
    };
}

}  // namespace

std::string QuillKitNative::Call::Text() const {
    std::string line = method;
    std::size_t first = 0;
    if (method == "trackEvent" && !args.empty()) {
        line = args[0];
        first = 1;
    }
    // The bar goes only between neighbouring texts, which keeps empty ones visible: "trackItem"
    // with the texts "a", "" and "b" and the number 3 gives "trackItem a | | b 3". The number ends
    // the run, so a text after it would start without a bar.
    bool inTexts = false;
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i >= texts.size() || !texts[i]) {
            line += " " + arg;
            inTexts = false;
        } else {
            line += inTexts ? " |" : "";
            line += arg.empty() ? "" : " " + arg;
            inTexts = true;
        }
    }
    return line;
}

void QuillKitNative::Install() {
    // Methods builds a new table at each call, so moving the answers out of it takes nothing from
    // a later Install.
    for (auto& [name, answer] : Methods()) {
        const std::string method = name;
        Engine::AndroidJavaBridge::DefineStaticMethod(
            kBridgeClass, method,
            [method, answer = std::move(answer)](const Args& args) -> Engine::JavaValue {
                Call call{method, {}, {}};
                for (const Engine::JavaValue& arg : args) {
                    call.args.push_back(ArgText(arg));
                    call.texts.push_back(std::holds_alternative<std::string>(arg)
                                         || std::holds_alternative<std::monostate>(arg));
                }
                // Recorded before the answer runs, so calls that a subscriber makes in response
                // come later in the list. Subscribers get the local copy, because such a nested
                // call may grow the vector and move its elements.
                CurrentNative().calls.push_back(call);
                CurrentNative().received->Raise(call);
                return answer ? answer(args) : Engine::JavaValue();
            });
    }
}

QuillKitNative::Script& QuillKitNative::Scripted() {
    return CurrentNative().script;
}

const std::vector<QuillKitNative::Call>& QuillKitNative::Calls() {
    return CurrentNative().calls;
}

Runtime::Event<const QuillKitNative::Call&>& QuillKitNative::CallReceived() {
    return *CurrentNative().received;
}

void QuillKitNative::DeliverRemoteConfig(const std::string& json) {
    const std::string folder =
        Engine::FileSystem::Combine(Engine::ApplicationPaths::PersistentDataPath(), "quillkit");
    // A new number each time keeps a second configuration from overwriting one the game may not
    // have read yet. Counting starts at 1 again after a reset, so a new run replaces the files of
    // the last.
    const std::string path = Engine::FileSystem::Combine(
        folder, "remote_config_" + std::to_string(++CurrentNative().remoteConfigFiles) + ".json");
    try {
        Engine::ReplaceFileText(path, json);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        // Without a file there is no callback, since the game would be given a path with nothing
        // new behind it.
        return;
    }
    CallBack("onRemoteConfigUpdated", {path});
}

void QuillKitNative::CallBack(std::string method, std::vector<Engine::JavaValue> args) {
    Runtime::MainThreadContext::Post([method = std::move(method), args = std::move(args)] {
        // Looked up at delivery, so a callback registered after the posting still receives it. The
        // local shared_ptr keeps the object alive if the game sets another callback during Invoke.
        if (const std::shared_ptr<Engine::AndroidJavaProxy> callback = CurrentNative().callback) {
            callback->Invoke(method, args);
        }
    });
}

}  // namespace Sdk
