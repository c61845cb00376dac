#pragma once

// The diving vehicle's pier: the exit points at its depths (the surface one and those under
// water) and the island scenery above each depth, hidden while the vehicle waits at a deeper
// exit so that the camera sees the cabin's surroundings.

#include <optional>
#include <tuple>
#include <utility>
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

class BathyscaphePier;

// A piece of island scenery over the shaft; its index is the depth level it hangs above.
class BathyscapheIslandLevel final : public Engine::Behaviour {
public:
    int LevelIndex() const { return _levelIndex; }

    template <class Self = BathyscapheIslandLevel>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_levelIndex", &Self::_levelIndex)};
    }

private:
    int _levelIndex = 0;
};

// Where the vehicle stops and the hero gets out: at the surface onto the island, under water as
// the underwater character.
class BathyscaphePierPoint final : public Engine::Behaviour {
public:
    int LevelIndex() const { return _levelIndex; }

    bool UnderWater() const { return _underWater; }

    bool InteriorActive() const { return _interiorActive; }

    // Where the hero or the underwater character comes out.
    Engine::Vector3 SpawnPoint() const;

    // Shows the exit's surroundings (its blocks, without the levels above) or hides them again,
    // over `time` seconds, at once for 0 or less; nothing while already so.
    void ChangeState(bool show, float time);

    template <class Self = BathyscaphePierPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_levelIndex", &Self::_levelIndex),
                          Field("_underWater", &Self::_underWater),
                          Field("_blocks", &Self::_blocks)};
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Finish();

    int _levelIndex = 0;
    bool _underWater = false;
    Engine::Ref<Engine::SceneObject> _blocks;
    bool _interiorActive = true;
    Engine::Ref<BathyscaphePier> _pier;
    // The running change's progress 0..1 and its length; none while still.
    std::optional<float> _changeProgress;
    float _changeTime = 0;
};

class BathyscaphePier final : public Engine::Behaviour {
public:
    const std::vector<Engine::Ref<BathyscaphePierPoint>>& ExitPoints() const { return _exitPoints; }

    void SetExitPoints(std::vector<Engine::Ref<BathyscaphePierPoint>> points) {
        _exitPoints = std::move(points);
    }

    // The lowest and the highest exit point (the later one of equal heights); null without any.
    [[nodiscard]] Engine::Ref<BathyscaphePierPoint> GetMinPoint() const;
    [[nodiscard]] Engine::Ref<BathyscaphePierPoint> GetMaxPoint() const;

    // The exit nearest to `position` (the first of equal ones); null without any.
    [[nodiscard]] Engine::Ref<BathyscaphePierPoint> Nearest(const Engine::Vector3& position) const;

    // Shows or hides every island level above `levelIndex`.
    void SetActive(int levelIndex, bool value);

    template <class Self = BathyscaphePier>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_exitPoints", &Self::_exitPoints),
                          Field("_levels", &Self::_levels)};
    }

private:
    std::vector<Engine::Ref<BathyscaphePierPoint>> _exitPoints;
    std::vector<Engine::Ref<BathyscapheIslandLevel>> _levels;
};

RUNTIME_TYPE_NAME(BathyscapheIslandLevel, "Game.BathyscapheIslandLevel");
RUNTIME_TYPE_NAME(BathyscaphePierPoint, "Game.BathyscaphePierPoint");
RUNTIME_TYPE_NAME(BathyscaphePier, "Game.BathyscaphePier");

// The conversions of the pier's fields compile once, in bathyscaphe_pier.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheIslandLevel);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheIslandLevel);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscaphePierPoint);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscaphePierPoint);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscaphePier);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscaphePier);

}  // namespace Game
