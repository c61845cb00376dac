#include "publisher/quill_kit.h"

#include <optional>
#include <utility>

#include "platform/runtime/process_resets.h"

namespace QuillKitInternal {

namespace {

QuillKitGameConfig& Current() {
    static QuillKitGameConfig config;
    return config;
}

std::optional<QuillKitConfig>& Started() {
    static std::optional<QuillKitConfig> config;
    return config;
}

std::vector<TrackedEvent>& Events() {
    static std::vector<TrackedEvent> events;
    return events;
}

// A handler may track another event, which would move the list under a reference into it.
void Track(const TrackedEvent& event) {
    Events().push_back(event);
    QuillKit::EventTracked().Raise(event);
}

}  // namespace

RUNTIME_PROCESS_RESET(Game, [] {
    Current() = QuillKitGameConfig{};
    Started().reset();
    Events().clear();
});

void QuillKit::init(QuillKitConfig config) {
    Started() = std::move(config);
}

const QuillKitConfig* QuillKit::InitConfig() {
    return Started() ? &*Started() : nullptr;
}

bool QuillKit::isInitialized() {
    return Started().has_value();
}

void QuillKit::trackEvent(std::string name, std::string extra) {
    Track({std::move(name), {}, std::move(extra)});
}

void QuillKit::trackEvent(std::string name, std::int64_t param1, std::int64_t param2,
                          std::int64_t param3, std::string extra) {
    Track({std::move(name), {param1, param2, param3}, std::move(extra)});
}

void QuillKit::trackApplicationLoaded() {
    Track({"application_loaded", {}, "{}"});
}

Runtime::Event<const TrackedEvent&>& QuillKit::EventTracked() {
    static Runtime::Event<const TrackedEvent&> tracked;
    return tracked;
}

const std::vector<TrackedEvent>& QuillKit::TrackedEvents() {
    return Events();
}

const QuillKitGameConfig& QuillKit::gameConfig() {
    return Current();
}

void QuillKit::SetGameConfig(QuillKitGameConfig config) {
    Current() = std::move(config);
}

}  // namespace QuillKitInternal
