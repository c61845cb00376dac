#pragma once

// A pipe or conveyor piece on the implicit grid of cubic cells of side `Size`. A piece's origin
// lies on the face through which the chain enters its cell and its forward axis points into the
// cell; its output pose (in its own space) marks the face through which the chain leaves, where
// the next piece is placed. Placed pieces come from units of the construction factory, the
// install preview's ghosts from the preview factory.
//
// - ConstructionComponent: behaviour on a piece's object told of its connected and finished
//   states.
// - ConveyorConstructionComponent: a belt line shown running while its chain is finished.
// - ConstructionUnit, ConstructionFactory, ConstructionPreviewFactory: the factories' products.
// - ConstructionLevelData: the records a level authors on its controller's object.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/factories/typed_factory.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/construction_resource_emitter.h"
#include "save/construction_container.h"
#include "world/trigger_target.h"

namespace Engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace Engine

namespace Game {

class ConstructionComponent;

// A position and rotation in a piece's own space.
struct ConstructionPose {
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::Identity();

    template <class Self = ConstructionPose>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("position", &Self::position), Field("rotation", &Self::rotation)};
    }
};

// Where a following piece probes for a piece to join: a unit direction, or zero for none.
struct ConstructionRay {
    Engine::Vector3 origin;
    Engine::Vector3 direction;
};

class Construction : public TypedFactoryProduct<ConstructionType, EmitterConstruction>,
                     public ITriggerTarget {
public:
    // The side of a grid cell in world units.
    static constexpr float Size = 2.0f;

    // A placed piece of the record's look from the construction factory, set up with the record;
    // unset when the level has no factory or no template of that look.
    static Engine::Ref<Construction> Create(std::shared_ptr<ConstructionContainer> record);

    // A ghost of the shape from the preview factory, at the pose, with no record and no colour.
    static Engine::Ref<Construction> CreatePreview(ConstructionType type,
                                                   const Engine::Vector3& position,
                                                   const Engine::Quaternion& rotation);

    // 32 lower-case hexadecimal digits in groups 8-4-4-4-12.
    [[nodiscard]] static std::string NewId();

    // Takes the record and its pose, then colours the piece, finds its ground support and dresses
    // its emitter.
    void Initialize(std::shared_ptr<ConstructionContainer> record);

    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    // A placed piece goes back to the factory with its unit.
    void Destroy() override;

    bool IsFixed() const override { return Permanent(); }

    std::string ConstructionId() const override { return Id(); }

    const std::string& Id() const;
    const std::string& PreviousId() const;
    const std::string& NextId() const;
    ConstructionColor Color() const;
    ConstructionFunction Function() const;

    bool IsFirst() const { return PreviousId().empty(); }

    bool IsLast() const { return NextId().empty(); }

    // A start or end piece: never removed, always supported.
    bool Permanent() const { return Function() != ConstructionFunction::Default; }

    bool IsPreview() const { return _isPreview; }

    const Engine::Ref<ConstructionResourceEmitter>& Emitter() const { return _emitter; }

    const std::vector<Engine::Ref<Engine::Renderer>>& Renderers() const { return _renderers; }

    // The record; none for a preview.
    const std::shared_ptr<ConstructionContainer>& Container() const { return _container; }

    Engine::Vector3 OutputPosition() const;
    Engine::Vector3 OutputForward() const;
    Engine::Vector3 OutputUp() const;
    Engine::Vector3 OutputRight() const;

    bool HasGroundSupport() const { return _hasGroundSupport; }

    void SetHasGroundSupport(bool value) { _hasGroundSupport = value; }

    bool Connected() const { return _connected; }

    // A change is told to every component on the piece, in order.
    void SetConnected(bool value);

    bool Finished() const { return _finished; }

    void SetFinished(bool value);

    // Where the following piece goes at install angle `angle` (0, 90, 180, 270): at the output,
    // facing out of it, its up axis turned from the output's up towards its right by angle / -90.
    [[nodiscard]] ConstructionPose GetOutputPose(float angle) const;

    // The probe of a following piece of `type` at `angle`: from 0.1 inside the far face of its
    // cell on its exit side, along its exit.
    [[nodiscard]] ConstructionRay GetOutputRay(ConstructionType type, float angle) const;

    // The emitter drops what the piece is worth at the centre of its cell.
    void DropResources();

    void ForEachComponent(const std::function<void(ConstructionComponent&)>& action);

    void SetParts(ConstructionPose output, bool isPreview, Engine::Ref<Engine::SceneObject> support,
                  std::vector<Engine::Ref<Engine::Renderer>> renderers, int colorMaterialIndex,
                  Engine::Ref<ConstructionResourceEmitter> emitter);

    template <class Self = Construction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<ConstructionType, EmitterConstruction>,
                                     Self>(),
            std::tuple{Field("_output", &Self::_output), Field("_isPreview", &Self::_isPreview),
                       Field("_support", &Self::_support), Field("_renderers", &Self::_renderers),
                       Field("_colorMaterialIndex", &Self::_colorMaterialIndex),
                       Field("_emitter", &Self::_emitter)});
    }

protected:
    void Awake() override;
    void OnDisable() override;
    // Lets go of the gathered components, which hold the piece.
    void OnDestroy() override;

private:
    void InitializeColor(ConstructionColor color);
    void SetupGroundSupport();
    void SetupEmitter();

    ConstructionPose _output;
    bool _isPreview = false;
    Engine::Ref<Engine::SceneObject> _support;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    int _colorMaterialIndex = 0;
    Engine::Ref<ConstructionResourceEmitter> _emitter;

    std::shared_ptr<ConstructionContainer> _container;
    bool _hasGroundSupport = false;
    bool _connected = false;
    bool _finished = false;
    std::vector<Engine::Ref<ConstructionComponent>> _components;
    Runtime::Event<ITriggerTarget&> _disabled;
};

RUNTIME_TYPE_NAME(Construction, "Game.Construction");

class ConstructionComponent : public Engine::Behaviour {
public:
    // The piece on the same object, looked up on first use.
    Construction* GetConstruction();

    virtual void ConnectionStateChanged(bool connected) { (void)connected; }

    virtual void FinishedStateChanged(bool finished) { (void)finished; }

private:
    // Held weakly: the piece holds its components.
    std::weak_ptr<Construction> _construction;
};

RUNTIME_TYPE_NAME(ConstructionComponent, "Game.ConstructionComponent");

class ConveyorConstructionComponent final : public ConstructionComponent {
public:
    // The running or the still line in the renderer's slot `_lineMaterialIndex`.
    void FinishedStateChanged(bool finished) override;

    template <class Self = ConveyorConstructionComponent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_renderer", &Self::_renderer),
                          Field("_lineMaterialIndex", &Self::_lineMaterialIndex),
                          Field("_activeMaterial", &Self::_activeMaterial),
                          Field("_inactiveMaterial", &Self::_inactiveMaterial)};
    }

private:
    Engine::Ref<Engine::Renderer> _renderer;
    int _lineMaterialIndex = 0;
    Engine::Ref<Engine::Material> _activeMaterial;
    Engine::Ref<Engine::Material> _inactiveMaterial;
};

RUNTIME_TYPE_NAME(ConveyorConstructionComponent, "Game.ConveyorConstructionComponent");

// A placed piece's object as the construction factory makes it.
class ConstructionUnit final : public TypedFactoryProduct<ConstructionVisualType> {
public:
    const Engine::Ref<Construction>& GetConstruction() const { return _construction; }

    void SetConstruction(Engine::Ref<Construction> construction) {
        _construction = std::move(construction);
    }

    template <class Self = ConstructionUnit>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<ConstructionVisualType>, Self>(),
            std::tuple{Runtime::Field("_construction", &Self::_construction)});
    }

private:
    Engine::Ref<Construction> _construction;
};

RUNTIME_TYPE_NAME(ConstructionUnit, "Game.ConstructionUnit");

class ConstructionFactory final
    : public TypedFactory<ConstructionFactory, ConstructionUnit, ConstructionVisualType> {};

RUNTIME_TYPE_NAME(ConstructionFactory, "Game.ConstructionFactory");

class ConstructionPreviewFactory final
    : public TypedFactory<ConstructionPreviewFactory, Construction, ConstructionType> {};

RUNTIME_TYPE_NAME(ConstructionPreviewFactory, "Game.ConstructionPreviewFactory");

// The records a level authors; several on one object are joined in component order.
class ConstructionLevelData final : public Engine::Behaviour {
public:
    const std::vector<ConstructionContainer>& InitialConstructions() const {
        return _initialConstructions;
    }

    void SetInitialConstructions(std::vector<ConstructionContainer> records) {
        _initialConstructions = std::move(records);
    }

    template <class Self = ConstructionLevelData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_initialConstructions", &Self::_initialConstructions)};
    }

private:
    std::vector<ConstructionContainer> _initialConstructions;
};

RUNTIME_TYPE_NAME(ConstructionLevelData, "Game.ConstructionLevelData");

// The conversions of these components' fields compile once, in construction.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionPose);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Construction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConveyorConstructionComponent);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionUnit);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionPreviewFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionLevelData);

}  // namespace Game
