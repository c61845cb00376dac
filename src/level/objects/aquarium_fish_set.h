#pragma once

// A decorative aquarium: the set turns about its own axes every frame (by `_speed` degrees a
// second on x, y and z, then half that again on y), carrying its fish round, and each fish eases
// its heading towards the way it travelled since its recorded position. A fish's position is
// recorded again only once it has moved more than 0.01, so a fish that barely moves takes its
// heading over a longer stretch.

#include <map>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class AquariumFishSet final : public Engine::Behaviour {
public:
    // The fish's recorded position; none before its first frame.
    [[nodiscard]] const Engine::Vector3* RecordedPosition(const Engine::SceneObject& fish) const;

    void SetParts(float speed, std::vector<Engine::Ref<Engine::SceneObject>> fishes) {
        _speed = speed;
        _fishes = std::move(fishes);
    }

    template <class Self = AquariumFishSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_speed", &Self::_speed), Field("_fishes", &Self::_fishes)};
    }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    float _speed = 360;
    std::vector<Engine::Ref<Engine::SceneObject>> _fishes;
    std::map<const Engine::SceneObject*, Engine::Vector3> _positions;
};

RUNTIME_TYPE_NAME(AquariumFishSet, "Game.AquariumFishSet");

// The conversions of AquariumFishSet's fields compile once, in aquarium_fish_set.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AquariumFishSet);

}  // namespace Game
