/*
 * Shows one of three texts on the request button: dots while pending, a countdown, or a state text
 * holding the prompt or the progress. Init picks the countdown or the state text from the request,
 * and Update ends the countdown by asking the chat for its current request. Each change goes
 * through ShowText, which writes what Text works out from the fields. The request itself is not
 * kept, only the icon, text and end time taken from it.
 */
#include "clans/screens/resource_request_button.h"

#include <cstdio>
#include <utility>

#include "clans/chat.h"
#include "clans/clans_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/time_span.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

// The request's resource, none for an unknown name or money (both show the default icon).
ResourceType IconResourceOfRequestButton(const ResourceRequestData& request) {
    const std::optional<ResourceType> type =
        Runtime::TryParseEnum<ResourceType>(request.ResourceId());
    return type && *type != ResourceType::Money ? *type : ResourceType::None;
}

}  // namespace

// The manager's clock, so a countdown follows the same time as the rest of the clans. Without a
// manager it is a default DateTime.
Runtime::DateTime ResourceRequestButton::Now() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    return manager ? manager->UtcNow() : Runtime::DateTime();
}

void ResourceRequestButton::Awake() {
    if (_btnRequest) {
        _clicked = _btnRequest->OnClick.Subscribe([this] { OnClick.Raise(); });
    }
    SetPendingState(true);
}

void ResourceRequestButton::OnDestroy() {
    _clicked = {};
}

void ResourceRequestButton::Init(const ResourceRequestData* request) {
    // Set before SetPendingState, because IsPending stays true while the request is unknown and
    // the button would be left not interactable.
    _known = true;
    // The comparison is strict: a time equal to now goes to the active state, matching Update,
    // which ends the countdown at that same moment.
    if (request && request->NextRequestTime() && *request->NextRequestTime() > Now()) {
        SetPendingState(false);
        _iconResource =
            request->IsClosed() ? ResourceType::None : IconResourceOfRequestButton(*request);
        _timerEnd = request->NextRequestTime();
        _stateText.clear();
        ShowText();
        return;
    }
    SetActiveState(request);
}

// Clears the end time, so Update does nothing more until Init starts another countdown. A request
// with nothing collected, such as 0 of 20, shows the prompt like a closed one or none.
void ResourceRequestButton::SetActiveState(const ResourceRequestData* request) {
    SetPendingState(false);
    _timerEnd.reset();
    if (!request || request->IsClosed() || request->Amount() < 1) {
        _iconResource = ResourceType::None;
        const Engine::Ref<ClansManager> manager = ClansManager::Instance();
        _stateText = manager ? manager->Localize(kRequestKey) : std::string(kRequestKey);
    } else {
        _iconResource = IconResourceOfRequestButton(*request);
        _stateText =
            std::to_string(request->Amount()) + "/" + std::to_string(request->RequestedAmount());
    }
    ShowText();
}

void ResourceRequestButton::SetPendingState(bool isPending) {
    _pending = isPending;
    if (_btnRequest) {
        // Uses IsPending and not the argument: passing false before the first Init still leaves
        // the button blocked.
        _btnRequest->SetInteractable(!IsPending());
    }
    ShowText();
}

// Pending hides a countdown, and a countdown hides the state text.
std::string ResourceRequestButton::Text() const {
    if (IsPending()) {
        return "...";
    }
    if (!_timerEnd) {
        return _stateText;
    }
    const Runtime::TimeSpan left = *_timerEnd - Now();
    // Fractions of a second are dropped and a time already past counts as 0. 3725.9 seconds left
    // show as 01:02:05; hours are not wrapped into days, so 90000 seconds show as 25:00:00.
    const long long seconds =
        left.TotalSeconds() > 0 ? static_cast<long long>(left.TotalSeconds()) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

void ResourceRequestButton::ShowText() {
    if (_text) {
        _text->SetText(Text());
    }
}

void ResourceRequestButton::Update() {
    if (!_timerEnd) {
        return;
    }
    if (*_timerEnd <= Now()) {
        // The countdown ends: the chat's request as it is now.
        const Engine::Ref<ClansManager> manager = ClansManager::Instance();
        const Chat* chat = manager ? manager->GetChat() : nullptr;
        SetActiveState(chat ? chat->ActiveResourceRequest() : nullptr);
        return;
    }
    ShowText();
}

RUNTIME_RECORD_CONVERSIONS(ResourceRequestButton)
ENGINE_COMPONENT_TYPE(ResourceRequestButton)

}  // namespace Game::Clans
