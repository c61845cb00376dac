#pragma once

// The bounce of a challenge screen's mission button as it shows: the flare's shine restarted
// (when there is one), a bounce to 1.2 and back over 0.4 s, then a pause; once, or again and again.
// Independent of the time scale.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIFlareFx;

class LeaderboardButtonEffect final : public Engine::Behaviour {
public:
    void Play();
    [[nodiscard]] bool IsPlaying() const;

    template <class Self = LeaderboardButtonEffect>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_flareFx", &Self::_flareFx),
                          Field("_loopDelay", &Self::_loopDelay), Field("_loop", &Self::_loop)};
    }

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Engine::Ref<UIFlareFx> _flareFx;
    float _loopDelay = 2;
    bool _loop = false;
};

RUNTIME_TYPE_NAME(LeaderboardButtonEffect, "Game.LeaderboardButtonEffect");

// The conversions of the effect's fields compile once, in leaderboard_button_effect.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeaderboardButtonEffect);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LeaderboardButtonEffect);

}  // namespace Game
