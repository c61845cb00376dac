#pragma once

// The chat's footer button for asking the clan for resources. It shows the player's request: the
// prompt "clan_request_resource_key" while nothing is being collected, the progress as collected
// over requested ("3/20"), or a countdown to the moment a new request may be made; busy while a
// request operation runs (not interactable). Its resource icon is the request's, or the default
// for none, an unknown name or `Money`. What a press does is the chat screen's decision.

#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine::UI {
class UIText;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Clans {

class ResourceRequestData;

class ResourceRequestButton final : public Engine::Behaviour {
public:
    static constexpr const char* kRequestKey = "clan_request_resource_key";

    Runtime::Event<> OnClick;

    void Init(const ResourceRequestData* request);
    void SetPendingState(bool isPending);

    // Pending, or the request not yet known.
    bool IsPending() const { return _pending || !_known; }

    // The resource whose icon shows, none for the default icon.
    ResourceType IconResource() const { return _iconResource; }

    // The prompt, the progress or the countdown.
    std::string Text() const;

    template <class Self = ResourceRequestButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_btnRequest", &Self::_btnRequest), Field("_text", &Self::_text)};
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetActiveState(const ResourceRequestData* request);
    void ShowText();
    [[nodiscard]] static Runtime::DateTime Now();

    Engine::Ref<Loomwork::UI::LoomButton> _btnRequest;
    Engine::Ref<Engine::UI::UIText> _text;

    bool _pending = true;
    // Init has shown a request (or none) at least once.
    bool _known = false;
    ResourceType _iconResource = ResourceType::None;
    std::string _stateText;
    std::optional<Runtime::DateTime> _timerEnd;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(ResourceRequestButton, "Game.Clans.ResourceRequestButton");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceRequestButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceRequestButton);

}  // namespace Game::Clans
