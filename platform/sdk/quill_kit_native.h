#pragma once

// A stand-in of the publisher SDK's native library, for a machine without it. Install defines
// the static methods of its bridge class on the Java bridge stand-in; the game reaches them by
// name as it would reach the real library, and they answer from the script below.
//
// What it does: "setCallback" keeps the game's callback object; "initIfNeeded" reports the start
// one state a frame ("onInitStateChanged" 1 to 7 with progress n / 7), handing over its remote
// configuration (by default the built-in "QuillKit/StandInRemoteConfig") as a file in the
// persistent folder at state 3, and then the texts the publisher's server holds for the game
// ("onLocalizationsUpdated"; below). Shown ads close after the scripted number of frames; live
// requests are answered at the next frame when an answer is scripted for their name (none: no
// answer). Callbacks reach the game through the main thread's queue, as the native side's own
// threads would deliver them. Every call is recorded, in native argument order, for tests and for
// the runner's view of what the game reported.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/android_java.h"
#include "platform/runtime/event.h"

namespace Sdk {

class QuillKitNative {
public:
    static constexpr const char* kBridgeClass = "quillbay.bridge.engine.QuillKitBridge";
    static constexpr const char* kBuiltInRemoteConfig = "QuillKit/StandInRemoteConfig";
    // The game's strings table, which the stand-in serves as the SDK's remote texts.
    static constexpr const char* kGameStringsTable = "Localization/Strings";

    // One call the game made, its arguments as texts (numbers in invariant form, flags
    // true/false, a null text empty).
    struct Call {
        std::string method;
        std::vector<std::string> args;
        // Which arguments are texts (a null one included).
        std::vector<bool> texts;

        // One line: for "trackEvent" the event's name, else the method, then the arguments, each
        // text after the first of a run separated by " |" ("qk_version_engine 2026082500 0 0 0 |
        // | |").
        std::string Text() const;
    };

    // How the stand-in answers. Placements missing from the maps are available.
    struct Script {
        // None: the built-in configuration.
        std::optional<std::string> remoteConfig;
        std::map<std::string, bool> interstitialAvailable;
        std::map<std::string, bool> rewardedAvailable;
        // What "showInterstitial" and "showRewarded" answer.
        bool showAccepted = true;
        // Frames until a shown ad closes; below 0 it never closes.
        int closeAfterFrames = 60;
        bool rewardedWatched = true;
        bool premium = false;
        bool rateAppShown = false;
        bool gdprApplicable = false;
        bool gdprStatus = true;
        bool loggedIn = false;
        std::vector<std::string> prioritizedLanguages = {"en"};
        // The device's language in native form ("de", "pt_br"); "overrideSystemLanguage" sets
        // it, sends the texts again in the new order and keeps it in the data folder
        // ("quillkit/language_override.txt"), where the next "initIfNeeded" finds it again.
        std::string currentLanguage = "en";
        // The resource holding the server's texts for the game: a strings table (a key column,
        // then one column per language named by its culture), sent as one table per column, the
        // current language's first (by its full code, else its first subtag), the others in
        // column order. Nothing is sent when the resource does not exist.
        std::string localizationsTable = kGameStringsTable;
        // None: built from the application's and the device's facts.
        std::optional<std::string> runtimeInfo;
        // The ticket id the support page gives; empty: the player opened none.
        std::string supportTicket;
        // Live-server answers by request name.
        std::map<std::string, std::string> liveAnswers;
    };

    // Makes the native library exist on the Java bridge (again after a process reset).
    static void Install();

    static Script& Scripted();

    // Every call since Install, in order; raised with each as it comes.
    static const std::vector<Call>& Calls();
    static Runtime::Event<const Call&>& CallReceived();

    // Hands the game a new remote configuration, as a download would: written to a file of the
    // persistent folder, named in "onRemoteConfigUpdated".
    static void DeliverRemoteConfig(const std::string& json);

    // Calls the game's callback object at the next pump of the main thread's queue; nothing
    // before "setCallback".
    static void CallBack(std::string method, std::vector<Engine::JavaValue> args);
};

}  // namespace Sdk
