/*
 * Runs a row of arrows through an endless loop of growing, sliding and shrinking, each slot
 * starting one second after the one before. OnEnable resets the arrows and schedules StartLoop for
 * each; the loops then repeat until OnDisable kills them. Unscaled time keeps them moving whatever
 * the game's time scale is.
 */
#include "buildings/upgrade_arrow_animation.h"

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// Zero scale keeps a waiting arrow invisible until its loop starts.
void Reset(Engine::Transform& arrow) {
    arrow.SetLocalPosition({UpgradeArrowAnimation::StartX, 0, 0});
    arrow.SetLocalScale({0, 0, 0});
}

}  // namespace

void UpgradeArrowAnimation::OnEnable() {
    const Engine::TweenId id(this);
    for (std::size_t i = 0; i < _arrows.size(); ++i) {
        if (!_arrows[i]) {
            continue;
        }
        Reset(_arrows[i]->Transform());
        // The index is the delay in seconds: arrow 0 starts at once, arrow 2 after 2 seconds. A
        // missing arrow still uses up its slot.
        Engine::Tweens::Sequence()
            .AppendInterval(static_cast<float>(i))
            .AppendCallback([this, arrow = _arrows[i]] {
                if (arrow) {
                    StartLoop(arrow);
                }
            })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
}

void UpgradeArrowAnimation::StartLoop(const Engine::Ref<Engine::SceneObject>& arrow) {
    const Engine::TweenId id(this);
    Engine::Transform& transform = arrow->Transform();
    // One round lasts 0.5 + 1 + 0.5 = 2 seconds, and its first step puts the arrow back at the
    // start.
    Engine::Tweens::Sequence()
        .AppendCallback([arrow] {
            if (arrow) {
                Reset(arrow->Transform());
            }
        })
        .Append(Engine::TransformTweens::Scale(transform, 1.0f, 0.5f).SetLink(arrow))
        .Append(Engine::TransformTweens::LocalMoveX(transform, EndX, 1.0f).SetLink(arrow))
        .AppendCallback([arrow] {
            if (arrow) {
                arrow->Transform().SetAsFirstSibling();
            }
        })
        .Append(Engine::TransformTweens::Scale(transform, 0.0f, 0.5f).SetLink(arrow))
        .SetLoops(-1)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
}

void UpgradeArrowAnimation::OnDisable() {
    // Both the delays and the loops carry this as their id, so one call ends them; otherwise
    // enabling again would stack new loops on old ones.
    Engine::Tweens::Kill(this);
}

RUNTIME_RECORD_CONVERSIONS(UpgradeArrowAnimation)

void RegisterUpgradeArrowAnimationComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeArrowAnimation>();
}

}  // namespace Game
