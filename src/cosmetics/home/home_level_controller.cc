/*
 * Keeps a level index in memory, loaded from the save on enable and written back by the methods
 * that change it, and turns it into active parts and scales in ShowLevel. The tweens carry the
 * component as their id, so showing a level again or destroying the component stops a running
 * sequence. House is independent of this and steps an index through its points.
 */
#include "cosmetics/home/home_level_controller.h"

#include <algorithm>
#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "production/production_services.h"
#include "save/current_save.h"
#include "save/home_area.h"

namespace Game {

void HomeLevelController::OnEnable() {
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        _upgradeLevel = home->HomeLevel();
    }
    ShowLevel(false);
}

void HomeLevelController::OnDestroy() {
    Engine::Tweens::Kill(this);
}

bool HomeLevelController::CanBeUpgraded() const {
    // The cast comes before the subtraction, so an empty list gives -1 rather than a huge unsigned
    // number, and level 0 can't rise. With three parts, levels 0 and 1 can.
    return _upgradeLevel < static_cast<int>(_upgradePartsObjects.size()) - 1;
}

void HomeLevelController::Upgrade() {
    if (!CanBeUpgraded()) {
        return;
    }
    ++_upgradeLevel;
    // Stored before the animation, so a sequence cut short still leaves the new level in the save.
    StoreLevel();
    ShowLevel(true);
}

void HomeLevelController::ResetUpgrage() {
    _upgradeLevel = 0;
    StoreLevel();
    ShowLevel(false);
}

void HomeLevelController::StoreLevel() const {
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        home->SetHomeLevel(_upgradeLevel);
    }
}

void HomeLevelController::ShowLevel(bool animated) {
    if (_upgradePartsObjects.empty()) {
        return;
    }
    const int last = static_cast<int>(_upgradePartsObjects.size()) - 1;
    // A saved 5 with three parts becomes 2 here and -3 becomes 0; the save itself keeps its
    // number. The empty list has returned above, as std::clamp needs a range that isn't reversed.
    _upgradeLevel = std::clamp(_upgradeLevel, 0, last);
    const Engine::Ref<Engine::SceneObject>& current = _upgradePartsObjects[_upgradeLevel];
    Engine::Tweens::Kill(this);
    if (current) {
        current->SetActive(true);
    }
    if (!animated) {
        // A part shrunk by an earlier upgrade shows at its full size again.
        if (current) {
            current->Transform().SetLocalScale(Engine::Vector3::One());
        }
        for (const Engine::Ref<Engine::SceneObject>& part : _upgradePartsObjects) {
            if (part && part != current) {
                part->SetActive(false);
            }
        }
        return;
    }
    if (current) {
        current->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    // The other parts shrink one after another, the last of them first, and go together.
    Engine::Sequence sequence = Engine::Tweens::Sequence().SetId(this);
    // Hidden parts take their turn too, so three parts need 2 x 0.15 s before the effect and 0.5 s
    // more to grow.
    for (auto part = _upgradePartsObjects.rbegin(); part != _upgradePartsObjects.rend(); ++part) {
        if (*part && *part != current) {
            sequence.Append(Engine::TransformTweens::Scale((*part)->Transform(), 0, kShrinkSeconds)
                                .SetEase(Engine::Ease::OutCubic));
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& part : _upgradePartsObjects) {
        if (part && part != current) {
            // The callback holds its own copy of the reference and tests it again, as the part may
            // be destroyed before it runs.
            sequence.AppendCallback([part] {
                if (part) {
                    part->SetActive(false);
                }
            });
        }
    }
    if (_vfxOnUpgrade != CustomVfxType::None) {
        sequence.AppendCallback([this] {
            ProductionServices::Current().CreateVfx(_vfxOnUpgrade, Transform().Position());
        });
    }
    if (current) {
        sequence.Append(Engine::TransformTweens::Scale(current->Transform(), 1, kGrowSeconds)
                            .SetEase(Engine::Ease::OutBack));
    }
}

Engine::Vector3 House::GetTargetPoint(const Engine::Vector3&) {
    if (_targetPoints.empty()) {
        return Transform().Position();
    }
    const Engine::Ref<Engine::SceneObject>& point = _targetPoints[_targetPointIndex];
    // Advances past an empty point too, for which the house's own position is returned; three
    // points give indices 0, 1, 2, 0.
    _targetPointIndex = (_targetPointIndex + 1) % _targetPoints.size();
    return point ? point->Transform().Position() : Transform().Position();
}

RUNTIME_RECORD_CONVERSIONS(HomeLevelController)
ENGINE_COMPONENT_TYPE(HomeLevelController)
RUNTIME_RECORD_CONVERSIONS(House)
ENGINE_COMPONENT_TYPE(House)

}  // namespace Game
