#pragma once

// Refills a liquid zone: a fully drained cell is full again after the liquid's regenerate time
// (the liquid emitter settings of the zone's resource, 10 s without an entry) of game time, and
// the time the game was away counts too: the zone's last time is stored in the save
// ("_lastTimeData", Unix seconds under the zone's id) when the application pauses, quits or the
// component goes, and the time since is applied at start and on every resume.
//
// Gameplay has no camera culling yet, so the heights are pushed every frame.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LiquidZone;

class LiquidZoneRegenerate : public Engine::Behaviour {
public:
    float TimeToRegenerate() const { return _timeToRegenerate; }

    template <class Self = LiquidZoneRegenerate>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_liquidZone", &Self::_liquidZone)};
    }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void ApplyOfflineRegeneration();
    void SaveTime();

    Engine::Ref<LiquidZone> _liquidZone;
    float _timeToRegenerate = 10;
    float _regenerateFactor = 0.1f;
    bool _started = false;
};

RUNTIME_TYPE_NAME(LiquidZoneRegenerate, "Game.LiquidZoneRegenerate");

// The conversions of LiquidZoneRegenerate's fields compile once, in liquid_zone_regenerate.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LiquidZoneRegenerate);

}  // namespace Game
