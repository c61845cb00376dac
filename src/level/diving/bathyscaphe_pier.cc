/*
 * Switches the surroundings of the pier's exits and finds exits by height or distance. Each point
 * looks up its pier when it starts, hides its own blocks and from then on drives the pier's
 * scenery through ChangeState. The pier does the switching by level index and keeps no record of
 * who hid a level, so the last call decides.
 */
#include "level/diving/bathyscaphe_pier.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Vector3 BathyscaphePierPoint::SpawnPoint() const {
    return Transform().Position();
}

// Showing takes effect at once and `time` only runs out; hiding waits for Finish. A reversal
// starts the time anew: if a hide over 2 seconds is followed by a show after 1, the blocks never
// vanish, because Finish then finds the interior active.
void BathyscaphePierPoint::ChangeState(bool show, float time) {
    if (show == _interiorActive) {
        return;
    }
    _interiorActive = show;
    // Handled apart from timed changes, since Update divides by the length.
    if (time <= 0) {
        _changeProgress.reset();
        if (_blocks) {
            _blocks->SetActive(show);
        }
        if (_pier) {
            _pier->SetActive(_levelIndex, !show);
        }
        return;
    }
    if (show) {
        if (_blocks) {
            _blocks->SetActive(true);
        }
        if (_pier) {
            _pier->SetActive(_levelIndex, false);
        }
    }
    _changeProgress = 0.0f;
    _changeTime = time;
}

// The pier is looked up first because ChangeState passes the scenery change on to it. The interior
// flag begins as true, so this first hide isn't dropped as already done.
void BathyscaphePierPoint::Start() {
    _pier = SceneObject()->GetComponentInParent<BathyscaphePier>();
    ChangeState(false, 0);
}

void BathyscaphePierPoint::Update() {
    if (!_changeProgress) {
        return;
    }
    *_changeProgress += Engine::Time::DeltaTime() / _changeTime;
    if (*_changeProgress >= 1) {
        Finish();
    }
}

void BathyscaphePierPoint::Finish() {
    _changeProgress.reset();
    if (_interiorActive) {
        return;
    }
    if (_blocks) {
        _blocks->SetActive(false);
    }
    if (_pier) {
        _pier->SetActive(_levelIndex, true);
    }
}

Engine::Ref<BathyscaphePierPoint> BathyscaphePier::GetMinPoint() const {
    Engine::Ref<BathyscaphePierPoint> best;
    // Starting at the largest float lets the first valid point win at any height.
    float height = std::numeric_limits<float>::max();
    for (const Engine::Ref<BathyscaphePierPoint>& point : _exitPoints) {
        if (point && point->Transform().Position().y <= height) {
            height = point->Transform().Position().y;
            best = point;
        }
    }
    return best;
}

Engine::Ref<BathyscaphePierPoint> BathyscaphePier::GetMaxPoint() const {
    Engine::Ref<BathyscaphePierPoint> best;
    // lowest() is needed here: min() is the smallest positive float and would shut out points at
    // negative heights.
    float height = std::numeric_limits<float>::lowest();
    for (const Engine::Ref<BathyscaphePierPoint>& point : _exitPoints) {
        if (point && point->Transform().Position().y >= height) {
            height = point->Transform().Position().y;
            best = point;
        }
    }
    return best;
}

Engine::Ref<BathyscaphePierPoint> BathyscaphePier::Nearest(const Engine::Vector3& position) const {
    Engine::Ref<BathyscaphePierPoint> best;
    float distance = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<BathyscaphePierPoint>& point : _exitPoints) {
        if (!point) {
            continue;
        }
        // The straight distance in all three axes, so a point level with `position` can lose to a
        // deeper one that is closer overall.
        const float each = Engine::Vector3::Distance(point->Transform().Position(), position);
        if (each < distance) {
            distance = each;
            best = point;
        }
    }
    return best;
}

// Index 2 switches levels 0 and 1 and leaves level 2 and those with higher indices as they are.
void BathyscaphePier::SetActive(int levelIndex, bool value) {
    for (const Engine::Ref<BathyscapheIslandLevel>& level : _levels) {
        if (level && level->LevelIndex() < levelIndex) {
            level->SceneObject()->SetActive(value);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(BathyscapheIslandLevel)
ENGINE_COMPONENT_TYPE(BathyscapheIslandLevel)
RUNTIME_RECORD_CONVERSIONS(BathyscaphePierPoint)
ENGINE_COMPONENT_TYPE(BathyscaphePierPoint)
RUNTIME_RECORD_CONVERSIONS(BathyscaphePier)
ENGINE_COMPONENT_TYPE(BathyscaphePier)

}  // namespace Game
