#pragma once

// The player's level in the running event's mine pass, on the event leaderboard's popup: read
// anew each time the label shows, since the mine may have moved it on meanwhile. An event
// without a mine pass shows no label.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class UIText;
}

namespace Game {

class LeaderboardPopupMinePassLevelComponent final : public Engine::Behaviour {
public:
    const Engine::Ref<Engine::UI::UIText>& Counter() const { return _counter; }

    template <class Self = LeaderboardPopupMinePassLevelComponent>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_counter", &Self::_counter)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::UIText> _counter;
};

RUNTIME_TYPE_NAME(LeaderboardPopupMinePassLevelComponent,
                  "Game.LeaderboardPopupMinePassLevelComponent");

// The conversions of the label's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeaderboardPopupMinePassLevelComponent);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LeaderboardPopupMinePassLevelComponent);

}  // namespace Game
