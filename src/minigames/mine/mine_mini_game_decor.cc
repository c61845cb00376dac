/*
 * Plays a decor piece's tap: starts its effect, waits, hides the art and tells the caller. The
 * wait is a tween sequence that carries the piece as its id, and that id is how the other methods
 * reach it. Setup kills the sequence, so the tap is dropped, while disabling or destroying the
 * piece completes it, so the caller still gets its callback.
 */
#include "minigames/mine/mine_mini_game_decor.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(MineMiniGameDecorVfxType, None, ShowDrift)

Engine::Ref<MineMiniGameDecorVfx> MineMiniGameDecorVfx::Create(MineMiniGameDecorVfxType type,
                                                               const Engine::Vector3& position,
                                                               Engine::Transform& parent,
                                                               Callback callback) {
    const Engine::Ref<MineMiniGameDecorVfxFactory>& factory =
        MineMiniGameDecorVfxFactory::Instance();
    Engine::Ref<MineMiniGameDecorVfx> vfx = factory ? factory->Create(type, &parent) : nullptr;
    if (!vfx) {
        Runtime::Console::LogWarning("MineMiniGameDecorVfx: no effect of type "
                                     + Runtime::EnumName(type) + ".");
        if (callback) {
            callback();
        }
        return nullptr;
    }
    // The effect is placed before it begins, raised by the offset that the created effect itself
    // carries.
    vfx->Transform().SetPosition(position + vfx->HeightOffset());
    vfx->Begin(std::move(callback));
    return vfx;
}

Runtime::Event<const std::string&>& MinegameDecor::Played() {
    static Runtime::Event<const std::string&> event;
    return event;
}

void MinegameDecor::Setup() {
    // Kill, unlike Complete, does not run the callback, so a piece being reset neither hides its
    // art nor reports the old tap.
    Engine::Tweens::Kill(this);
    _playing = false;
    if (_decor) {
        _decor->SetActive(true);
    }
}

void MinegameDecor::HideDecorArt() {
    if (_decor) {
        _decor->SetActive(false);
    }
}

bool MinegameDecor::IsArtShown() const {
    return _decor && _decor->ActiveSelf();
}

void MinegameDecor::OnTap(Engine::Transform& effectsParent, std::function<void()> onTap) {
    if (_onClickVfx != MineMiniGameDecorVfxType::None) {
        (void)MineMiniGameDecorVfx::Create(_onClickVfx, Transform().Position(), effectsParent);
    }
    _playing = true;
    Played().Raise(SceneObject()->Name());
    // The wait comes from the piece's own duration and runs even when no effect could be created.
    Engine::Tweens::Sequence()
        .AppendInterval(_fxDuration)
        .AppendCallback([this, onTap = std::move(onTap)] {
            // Runs before the caller's callback, which therefore finds the art hidden and
            // IsPlaying() false.
            FinishTap();
            if (onTap) {
                onTap();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void MinegameDecor::FinishTap() {
    _playing = false;
    HideDecorArt();
}

void MinegameDecor::OnDisable() {
    Engine::Tweens::Complete(this);
}

void MinegameDecor::OnDestroy() {
    // The sequence captures this, so it must not outlive the piece.
    Engine::Tweens::Complete(this);
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameDecorVfx)
ENGINE_COMPONENT_TYPE(MineMiniGameDecorVfx)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameDecorVfxFactory)
ENGINE_COMPONENT_TYPE(MineMiniGameDecorVfxFactory)
RUNTIME_RECORD_CONVERSIONS(MinegameDecor)
ENGINE_COMPONENT_TYPE(MinegameDecor)

}  // namespace Game
