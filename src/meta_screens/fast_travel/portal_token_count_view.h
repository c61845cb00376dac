#pragma once

// The fast-travel map's portal-token counter: the player's tokens, kept current by the player
// storage's updates of portal tokens only, and an "add" button that asks the map for its
// not-enough answer.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine::UI {
class Button;
class UIText;
}  // namespace Engine::UI

namespace Game {

class FastTravelMapScreen;

class PortalTokenCountView final : public Engine::Behaviour {
public:
    // What the counter shows.
    [[nodiscard]] std::string CountText() const;

    template <class Self = PortalTokenCountView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_screenInstance", &Self::_screenInstance),
                          Field("_txtCount", &Self::_txtCount),
                          Field("_btnAddPortalGems", &Self::_btnAddPortalGems)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    Engine::Ref<FastTravelMapScreen> _screenInstance;
    Engine::Ref<Engine::UI::UIText> _txtCount;
    Engine::Ref<Engine::UI::Button> _btnAddPortalGems;
    Runtime::ScopedSubscription _added;
    std::vector<Runtime::ScopedSubscription> _updates;
};

RUNTIME_TYPE_NAME(PortalTokenCountView, "Game.PortalTokenCountView");
// The conversions of the counter's fields compile once, in portal_token_count_view.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PortalTokenCountView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PortalTokenCountView);

}  // namespace Game
