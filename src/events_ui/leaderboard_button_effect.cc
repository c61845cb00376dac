/*
 * Builds one tween sequence per play and tags it with an id made from the component's own address,
 * so replaying, querying and destroying all find it by that id and no handle is stored.
 */
#include "events_ui/leaderboard_button_effect.h"

#include "hud/ui_flare_fx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/tweening/tweening_extensions.h"

namespace Game {

void LeaderboardButtonEffect::Play() {
    const Engine::TweenId id(this);
    // Ends the sequence of an earlier play first; otherwise two would scale the same transform at
    // once.
    Engine::Tweens::Kill(id);
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_flareFx) {
        // The flare plays as its object becomes active.
        sequence.AppendCallback([flare = _flareFx] {
            // Tested again because the callback runs later, and once per round when looping, by
            // which time the flare may be gone.
            if (flare) {
                flare->SceneObject()->SetActive(false);
                flare->StopFx();
                flare->SceneObject()->SetActive(true);
            }
        });
    }
    // The interval belongs to the sequence, so with the default delay a looping round lasts 0.4 +
    // 2 = 2.4 s.
    sequence.Append(Loomwork::TweeningExtensions::DOBounce(Transform(), 1, 1.2f, 0.4f, 0.5f))
        .AppendInterval(_loopDelay)
        .SetId(id)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetLoops(_loop ? -1 : 1);
}

bool LeaderboardButtonEffect::IsPlaying() const {
    return Engine::Tweens::IsTweening(Engine::TweenId(this));
}

void LeaderboardButtonEffect::OnApplicationPause(bool paused) {
    if (paused && _flareFx && _flareFx->SceneObject()->ActiveSelf()) {
        _flareFx->StopFx();
    }
}

void LeaderboardButtonEffect::OnDestroy() {
    Engine::Tweens::Kill(Engine::TweenId(this));
}

RUNTIME_RECORD_CONVERSIONS(LeaderboardButtonEffect)
ENGINE_COMPONENT_TYPE(LeaderboardButtonEffect)

}  // namespace Game
