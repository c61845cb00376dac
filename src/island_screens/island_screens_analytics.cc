/*
 * Packs the values of three screen events into JSON texts and hands them to QuillKit's trackEvent.
 * The two hint events pass through SendScreenEvent, which adds the caller's source as a third
 * argument. The exchanger event calls trackEvent directly and gives no source. Nothing is kept
 * between calls.
 */
#include "island_screens/island_screens_analytics.h"

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_object_text.h"
#include "publisher/quill_kit.h"

namespace Game::IslandScreensAnalytics {

namespace {

void SendScreenEvent(const std::string& name, const std::string& source,
                     const Runtime::JsonObjectText& data) {
    QuillKitInternal::QuillKit::trackEvent(name, data.Text(), source);
}

}  // namespace

void TrackResourceHintScreenOpening(const std::string& source, ResourceType resource, int price) {
    SendScreenEvent(
        "hint_screen", source,
        Runtime::JsonObjectText().Add("resource", Runtime::EnumName(resource)).Add("price", price));
}

void TrackResourceHintOptionSelected(const std::string& source, ResourceType resource, int amount,
                                     const std::string& option, int price) {
    // The key "source" inside the JSON holds `option`, while the parameter `source` travels beside
    // the JSON as the event's own argument.
    SendScreenEvent("hint_screen_click", source,
                    Runtime::JsonObjectText()
                        .Add("resource", Runtime::EnumName(resource))
                        .Add("amount", amount)
                        .Add("source", option)
                        .Add("price", price));
}

void TrackExchangerScreenOpened(const std::string& mission) {
    QuillKitInternal::QuillKit::trackEvent(
        "exchanger_screen_open", Runtime::JsonObjectText().Add("mission", mission).Text());
}

}  // namespace Game::IslandScreensAnalytics
