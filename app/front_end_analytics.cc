#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_object_text.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit.h"
#include "settings/quill_kit_app.h"

namespace Game {

namespace {

// The SDK's own level, chunk, tutorial, currency, item and rewarded-offer calls by their method
// and the arguments that tell them apart ("trackLevelStarted m_first 1"); "" for any other call.
std::string TrackingCallText(const Sdk::QuillKitNative::Call& call) {
    struct Shown {
        std::string_view method;
        std::vector<std::size_t> args;
    };

    static const std::vector<Shown> kShown{
        {"trackLevelStarted", {5, 0}},     {"trackLevelCompleted", {5, 0, 1}},
        {"trackLevelFailed", {0, 1}},      {"trackLevelExtraStarted", {3}},
        {"trackLevelExtraCompleted", {4}}, {"trackChunkStarted", {0, 1}},
        {"trackChunkCompleted", {}},       {"trackChunkFailed", {}},
        {"trackTutorialStep", {0, 1}},     {"trackSoftIncome", {0, 1, 2}},
        {"trackSoftOutcome", {0, 1, 2}},   {"trackHardIncome", {0, 1, 2}},
        {"trackHardOutcome", {0, 1, 2}},   {"trackItem", {0, 1, 2}},
        {"trackItemLoss", {0, 1, 2}},      {"trackRewardedOffer", {0}},
    };
    const auto shown = std::find_if(kShown.begin(), kShown.end(), [&](const Shown& entry) {
        return entry.method == call.method;
    });
    if (shown == kShown.end()) {
        return {};
    }
    std::string text = call.method;
    for (const std::size_t arg : shown->args) {
        if (arg < call.args.size()) {
            text += " " + call.args[arg];
        }
    }
    return text;
}

}  // namespace

// A developer's view rather than a player's: what the game reports to the publisher SDK, as its
// native stand-in receives it. Each event by its name and first text; with the native calls
// shown, also every call with all its arguments.
void WatchAnalytics(FrontEnd& frontEnd) {
    frontEnd.Keep(Sdk::QuillKitNative::CallReceived().Subscribe(
        [&frontEnd](const Sdk::QuillKitNative::Call& call) {
            if (frontEnd.ShowsNativeCalls()) {
                frontEnd.Show("analytics", call.Text());
            }
            if (call.method == "trackApplicationLoaded") {
                frontEnd.Show("Analytics", "application_loaded");
                return;
            }
            // The store's own rating prompt, drawn over the game on a device.
            if (call.method == "showRateAppPopup") {
                frontEnd.Show("Review", "the store's rating prompt shows.");
                return;
            }
            if (const std::string tracked = TrackingCallText(call); !tracked.empty()) {
                frontEnd.Show("Analytics", tracked);
                return;
            }
            if (call.method != "trackEvent" || call.args.size() < 6) {
                return;
            }
            // A text of several lines (the bootstrap log) by its length.
            const std::string& extra = call.args[5];
            const auto lines = std::count(extra.begin(), extra.end(), '\n');
            std::string text = call.args[0];
            if (lines > 0) {
                text += " (" + std::to_string(lines + 1) + " lines)";
            } else if (!extra.empty()) {
                text += " " + extra;
            }
            frontEnd.Show("Analytics", text);
        }));
    // Each member of the game's section that the remote configuration sets away from its
    // default, as the game applies it again.
    frontEnd.Keep(QuillKitApp::RemoteConfigReapplied().Subscribe([&frontEnd] {
        for (const auto& [member, value] : Runtime::DifferingMembers(
                 Runtime::ConstRecordRef(QuillKitInternal::QuillKit::gameConfig()),
                 Runtime::ConstRecordRef(QuillKitInternal::QuillKitGameConfig()))) {
            frontEnd.Show("Remote config", member + " = " + value);
        }
    }));
}

}  // namespace Game
