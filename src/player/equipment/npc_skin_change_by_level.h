#pragma once

// One character template that looks different per island: when enabled, every entry written
// for the current level's name swaps the mesh and materials of its skinned renderer, in list
// order (a later entry for the same renderer wins). Nothing restores the template's look.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/ref.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class NPCSkinChangeByLevel : public Engine::Behaviour {
public:
    class SkinByLevel {
    public:
        SkinByLevel() = default;

        SkinByLevel(std::string level, Engine::Ref<Engine::SkinnedMeshRenderer> renderer,
                    Engine::Ref<Engine::Mesh> targetMesh,
                    std::vector<Engine::Ref<Engine::Material>> targetMaterials)
            : _level(std::move(level))
            , _renderer(std::move(renderer))
            , _targetMesh(std::move(targetMesh))
            , _targetMaterials(std::move(targetMaterials)) {}

        const std::string& Level() const { return _level; }

        const Engine::Ref<Engine::SkinnedMeshRenderer>& Renderer() const { return _renderer; }

        const Engine::Ref<Engine::Mesh>& TargetMesh() const { return _targetMesh; }

        const std::vector<Engine::Ref<Engine::Material>>& TargetMaterials() const {
            return _targetMaterials;
        }

        template <class Self = SkinByLevel>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_level", &Self::_level), Field("_renderer", &Self::_renderer),
                              Field("_targetMesh", &Self::_targetMesh),
                              Field("_targetMaterials", &Self::_targetMaterials)};
        }

    private:
        std::string _level;
        Engine::Ref<Engine::SkinnedMeshRenderer> _renderer;
        Engine::Ref<Engine::Mesh> _targetMesh;
        std::vector<Engine::Ref<Engine::Material>> _targetMaterials;
    };

    void SetSkins(std::vector<SkinByLevel> skins) { _skins = std::move(skins); }

    template <class Self = NPCSkinChangeByLevel>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_skins", &Self::_skins)};
    }

protected:
    void OnEnable() override;

private:
    std::vector<SkinByLevel> _skins;
};

RUNTIME_TYPE_NAME(NPCSkinChangeByLevel, "Game.NPCSkinChangeByLevel");

// The conversions of NPCSkinChangeByLevel's fields compile once, in npc_skin_change_by_level.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(NPCSkinChangeByLevel);

}  // namespace Game
