#include "island_screens/island_screens_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/enum_traits.h"
#include "publisher/quill_kit.h"

namespace Game::IslandScreensAnalytics {

namespace {

void SendScreenEvent(const std::string& name, const std::string& source,
                     const nlohmann::ordered_json& data) {
    QuillKitInternal::QuillKit::trackEvent(name, data.dump(), source);
}

}  // namespace

void TrackResourceHintScreenOpening(const std::string& source, ResourceType resource, int price) {
    SendScreenEvent(
        "hint_screen", source,
        nlohmann::ordered_json{{"resource", Runtime::EnumName(resource)}, {"price", price}});
}

void TrackResourceHintOptionSelected(const std::string& source, ResourceType resource, int amount,
                                     const std::string& option, int price) {
    SendScreenEvent("hint_screen_click", source,
                    nlohmann::ordered_json{{"resource", Runtime::EnumName(resource)},
                                           {"amount", amount},
                                           {"source", option},
                                           {"price", price}});
}

void TrackExchangerScreenOpened(const std::string& mission) {
    QuillKitInternal::QuillKit::trackEvent("exchanger_screen_open",
                                           nlohmann::ordered_json{{"mission", mission}}.dump());
}

}  // namespace Game::IslandScreensAnalytics
