#pragma once

// The damage look of a pipe piece in a chain that starts at a start piece: one particle effect per
// damage stage, the last for an undamaged piece, stage 0 for a piece with at most its first part
// standing. Keyed in its factory by the piece's shape and the liquid the chain carried when the
// effect was made.

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "content/factories/typed_factory.h"
#include "mechanics/liquids/pipe_flow_type.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/world_mechanics_settings.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Game {

class Construction;

struct PipeDamageVfxType {
    ConstructionType constructionType = ConstructionType::IPipe;
    PipeFlowType flowType = PipeFlowType::Water;

    bool operator==(const PipeDamageVfxType&) const = default;

    template <class Self = PipeDamageVfxType>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("ConstructionType", &Self::constructionType),
                          Field("FlowType", &Self::flowType)};
    }
};

// "IPipe Lava", for the factory's messages.
std::string ToString(const PipeDamageVfxType& key);

}  // namespace Game

template <>
struct std::hash<Game::PipeDamageVfxType> {
    std::size_t operator()(const Game::PipeDamageVfxType& key) const noexcept {
        return static_cast<std::size_t>(key.constructionType) * 31
               + static_cast<std::size_t>(key.flowType);
    }
};

namespace Game {

class PipeDamageVfx final : public TypedFactoryProduct<PipeDamageVfxType> {
public:
    // The effect of the piece's shape and `flowType` from the level's factory, set up on the piece;
    // unset without a factory or a template.
    static Engine::Ref<PipeDamageVfx> Create(PipeFlowType flowType, const Construction& piece,
                                             const std::string& startId);

    // At the piece (a straight pipe along its axis with world up, others turned as the piece), at
    // the stage of the piece's damage.
    void Initialize(const Construction& piece, const std::string& startId);

    // Shows and plays the stage `index` clamped to the stages, hides and stops the others.
    void SetStage(int index);

    // The stage shown; -1 without stages.
    int Stage() const { return _stage; }

    // The id of the start piece of the chain it belongs to.
    const std::string& StartPiece() const { return _start; }

    void SetStages(std::vector<Engine::Ref<Engine::ParticleSystem>> stages) {
        _stages = std::move(stages);
    }

    template <class Self = PipeDamageVfx>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<PipeDamageVfxType>, Self>(),
            std::tuple{Runtime::Field("_stages", &Self::_stages)});
    }

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _stages;
    std::string _start;
    int _stage = -1;
};

RUNTIME_TYPE_NAME(PipeDamageVfxType, "Game.PipeDamageVfxType");
RUNTIME_TYPE_NAME(PipeDamageVfx, "Game.PipeDamageVfx");

class PipeDamageVfxFactory final
    : public TypedFactory<PipeDamageVfxFactory, PipeDamageVfx, PipeDamageVfxType> {};

RUNTIME_TYPE_NAME(PipeDamageVfxFactory, "Game.PipeDamageVfxFactory");

// The conversions of these types' fields compile once, in pipe_damage_vfx.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PipeDamageVfxType);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PipeDamageVfx);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PipeDamageVfxFactory);

}  // namespace Game
