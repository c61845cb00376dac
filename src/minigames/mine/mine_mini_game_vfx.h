#pragma once

// The mine's short-lived effects at grid cells: hits, tool uses, explosions and collecting. The
// field creates one at a cell; it stands at (x, 0, -y) under the field plus its height offset,
// returns to its factory after its lifetime (never by itself with a lifetime of 0) and runs its
// callback after its action delay in real time. The callback runs once: an effect returned
// before the delay runs it on the way.
//
//     MineMiniGameVfx::Create(MineMiniGameVfxType::UsePickaxe, x, y, field, [=] { Hit(x, y); });

#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "settings/mine_mini_game_settings.h"

namespace Engine {
class Transform;
}

namespace Game {

enum class MineMiniGameVfxType : std::int32_t {
    None = -1,
    GroundHit = 0,
    StoneHit = 1,
    NoDestroyHit = 2,
    DynamiteExplosion = 3,
    UsePickaxe = 4,
    UseDynamite = 5,
    UseDrill = 6,
    ExplodeDynamiteBox = 7,
    CollectChest = 8,
    CollectAncientChest = 9,
    CollectResource = 10,
    HideAncientChest = 11,
    HideRoyalChest = 12,
    UseEventPickaxe = 13,
};
RUNTIME_TYPE_NAME(MineMiniGameVfxType, "Game.MineMiniGameVfxType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineMiniGameVfxType);

// What the mine's short-lived effects share: a lifetime after which the effect returns to its
// factory (none for 0) and a callback run once, after the action delay in real time (none for
// 0) or on the way back, whichever comes first; the effect stands at its place plus its height
// offset.
template <class TType>
class MineTimedEffect : public TypedFactoryProduct<TType> {
public:
    using Callback = std::function<void()>;

    // Runs a callback that has not run yet, then returns to the factory.
    void Destroy() override {
        RunCallback();
        TypedFactoryProduct<TType>::Destroy();
    }

    float LifeTime() const { return _lifeTime; }

    float ActionDelay() const { return _actionDelay; }

    const Engine::Vector3& HeightOffset() const { return _heightOffset; }

    // Scene configuration.
    void SetTiming(float lifeTime, float actionDelay) {
        _lifeTime = lifeTime;
        _actionDelay = actionDelay;
    }

    template <class Self = MineTimedEffect>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct<TType>, Self>(),
                              std::tuple{Field("_lifeTime", &Self::_lifeTime),
                                         Field("_actionDelay", &Self::_actionDelay),
                                         Field("_heightOffset", &Self::_heightOffset)});
    }

protected:
    // Keeps the callback and starts both waits on the effect itself, so that a pooled effect's
    // old waits end with its use.
    void Begin(Callback callback) {
        _callback = std::move(callback);
        if (_lifeTime > 0) {
            this->DestroyWithDelay(_lifeTime, false);
        }
        if (_actionDelay > 0) {
            this->StartRoutine(ActionRoutine(_actionDelay));
        }
    }

    void RunCallback() {
        if (Callback callback = std::exchange(_callback, nullptr)) {
            callback();
        }
    }

private:
    Engine::Routine ActionRoutine(float delay) {
        co_yield Engine::WaitForSecondsRealtime{delay};
        RunCallback();
    }

    float _lifeTime = 3;
    float _actionDelay = 3;
    Engine::Vector3 _heightOffset;
    Callback _callback;
};

class MineMiniGameVfx : public MineTimedEffect<MineMiniGameVfxType> {
public:
    // The effect of the type from the mine's effect factory under `field`, initialised; none,
    // with a warning, without the factory or the type's template (the callback then runs at
    // once, so the tool's action goes on).
    static Engine::Ref<MineMiniGameVfx> Create(MineMiniGameVfxType type, int x, int y,
                                               Engine::Transform* field, Callback callback = {});

    void Initialize(int x, int y, Callback callback);

    template <class Self = MineMiniGameVfx>
    static constexpr auto Fields() {
        return Runtime::InheritedFields<MineTimedEffect, Self>();
    }
};

RUNTIME_TYPE_NAME(MineMiniGameVfx, "Game.MineMiniGameVfx");

// The mine's effects, one library per skin. The screen authors each skin's templates with the
// factory; they become its library sets when a skin is first selected.
class MineMiniGameVfxFactory final
    : public MultyLibraryTypedFactory<MineMiniGameVfxFactory, MineMiniGameVfx, MineMiniGameVfxType,
                                      MineSkinType> {
public:
    struct SkinEffects {
        MineSkinType skin = MineSkinType::Sand;
        std::vector<Engine::Ref<MineMiniGameVfx>> templates;

        template <class Self = SkinEffects>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_skin", &Self::skin), Field("_templates", &Self::templates)};
        }
    };

    // Builds the authored sets once (none authored keeps the sets given by SetLibrarySets), then
    // selects as the base does.
    void SelectLibrarySet(MineSkinType skin);

    template <class Self = MineMiniGameVfxFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_skins", &Self::_skins)};
    }

private:
    std::vector<SkinEffects> _skins;
    bool _skinsBuilt = false;
};

RUNTIME_TYPE_NAME(MineMiniGameVfxFactory, "Game.MineMiniGameVfxFactory");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameVfx);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameVfxFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameVfxFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameVfx);

}  // namespace Game
