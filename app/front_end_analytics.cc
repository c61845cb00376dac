#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/runtime/json_codec.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit.h"
#include "settings/quill_kit_app.h"

namespace Game {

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
        const nlohmann::ordered_json current =
            Runtime::ToJson(Runtime::ConstRecordRef(QuillKitInternal::QuillKit::gameConfig()));
        const nlohmann::ordered_json defaults =
            Runtime::ToJson(Runtime::ConstRecordRef(QuillKitInternal::QuillKitGameConfig()));
        for (const auto& [member, value] : current.items()) {
            if (value != defaults[member]) {
                frontEnd.Show("Remote config", member + " = " + value.dump());
            }
        }
    }));
}

}  // namespace Game
