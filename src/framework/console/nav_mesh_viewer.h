#pragma once

// Draws the navigation mesh over the image of the camera it sits on, after the camera has
// rendered: each triangle in the colour of its area (walkable, not walkable, anything else),
// moved by an offset so that it shows above the ground. Nothing is drawn without a material.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class NavMeshViewer final : public Engine::Behaviour, public Engine::CameraRenderHooks {
public:
    explicit NavMeshViewer(Engine::Ref<Engine::Material> material = {})
        : _material(std::move(material)) {}

    const Engine::Vector3& Offset() const { return _offset; }

    void SetOffset(const Engine::Vector3& offset) { _offset = offset; }

    void OnPostRender() override;

    template <class Self = NavMeshViewer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_material", &Self::_material),
            Field("_offset", &Self::_offset),
            Field("_walkableColor", &Self::_walkableColor),
            Field("_nonWalkableColor", &Self::_nonWalkableColor),
            Field("_unknownColor", &Self::_unknownColor),
        };
    }

private:
    Engine::Ref<Engine::Material> _material;
    Engine::Vector3 _offset;
    Engine::Color _walkableColor{0, 1, 0, 0.5f};
    Engine::Color _nonWalkableColor{1, 0, 0, 0.5f};
    Engine::Color _unknownColor{0, 0, 1, 0.5f};
};

RUNTIME_TYPE_NAME(NavMeshViewer, "Loomwork.NavMeshViewer")

}  // namespace Loomwork
