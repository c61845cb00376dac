#pragma once

// The decor pieces on the open edges of the mine's cells (a tuft over a cell whose upper
// neighbour is dug out, roots under one whose lower neighbour is), and the short effects they
// play. A tool that strikes a cell with a piece in sight plays the piece: its effect (from the
// decor effects' factory) starts at the piece, and after the piece's effect time in real time
// its art goes and the cell is told. A piece disabled or destroyed on the way finishes at once.
//
//     piece->OnTap(field, [cell] { cell->OnDecorPlayed(); });

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "minigames/mine/mine_mini_game_vfx.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

enum class MineMiniGameDecorVfxType : std::int32_t {
    None = 0,
    ShowDrift = 1,
};
RUNTIME_TYPE_NAME(MineMiniGameDecorVfxType, "Game.MineMiniGameDecorVfxType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineMiniGameDecorVfxType);

// A decor piece's effect at a world position, timed as the cells' effects are.
class MineMiniGameDecorVfx final : public MineTimedEffect<MineMiniGameDecorVfxType> {
public:
    // From the decor effects' factory under `parent`; none, with a warning, without the factory
    // or the type's template (the callback then runs at once).
    static Engine::Ref<MineMiniGameDecorVfx> Create(MineMiniGameDecorVfxType type,
                                                    const Engine::Vector3& position,
                                                    Engine::Transform& parent,
                                                    Callback callback = {});

    template <class Self = MineMiniGameDecorVfx>
    static constexpr auto Fields() {
        return Runtime::InheritedFields<MineTimedEffect, Self>();
    }
};

RUNTIME_TYPE_NAME(MineMiniGameDecorVfx, "Game.MineMiniGameDecorVfx");

// The decor effects, one template per type, authored with the factory.
class MineMiniGameDecorVfxFactory final
    : public TypedFactory<MineMiniGameDecorVfxFactory, MineMiniGameDecorVfx,
                          MineMiniGameDecorVfxType> {};

RUNTIME_TYPE_NAME(MineMiniGameDecorVfxFactory, "Game.MineMiniGameDecorVfxFactory");

// One decor piece: its art and the effect a tap plays.
class MinegameDecor final : public Engine::Behaviour {
public:
    static constexpr float DefaultEffectSeconds = 1;

    // Raised with the piece's name as a tap's effect starts.
    static Runtime::Event<const std::string&>& Played();

    // Shows the art again and drops a pending tap.
    void Setup();
    void HideDecorArt();

    // Plays the piece's effect; `onTap` runs once the art has gone.
    void OnTap(Engine::Transform& effectsParent, std::function<void()> onTap);

    bool IsArtShown() const;

    bool IsPlaying() const { return _playing; }

    MineMiniGameDecorVfxType ClickVfx() const { return _onClickVfx; }

    template <class Self = MinegameDecor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_decor", &Self::_decor), Field("_onClickVfx", &Self::_onClickVfx),
                          Field("_fxDuration", &Self::_fxDuration)};
    }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FinishTap();

    Engine::Ref<Engine::SceneObject> _decor;
    MineMiniGameDecorVfxType _onClickVfx = MineMiniGameDecorVfxType::None;
    float _fxDuration = DefaultEffectSeconds;
    bool _playing = false;
};

RUNTIME_TYPE_NAME(MinegameDecor, "Game.MinegameDecor");

// The conversions of these types' fields compile once, in mine_mini_game_decor.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameDecorVfx);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameDecorVfx);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameDecorVfxFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameDecorVfxFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinegameDecor);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MinegameDecor);

}  // namespace Game
