/*
 * Builds placed pieces from their records and ghosts without one, and works out where the next
 * piece of a chain goes and where it probes onward. A placed piece is taken from its factory unit
 * and then initialized, which sets pose, colour, ground support and emitter effects in that order.
 * Getters that read the record fall back to neutral values while there is none. Changes of the
 * connected and finished states are passed to the components gathered in Awake, such as the
 * conveyor's belt line. Registration of the component types closes the file.
 */
#include "mechanics/construction/construction.h"

#include <algorithm>
#include <cmath>

#include "mechanics/construction/construction_component_types.h"
#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/guid.h"
#include "production/construction_resources.h"
#include "settings/game_settings.h"
#include "world/custom_vfx_type.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// Halves go to the even neighbour, as everywhere in the grid's geometry.
float Round(float value) {
    // In the default rounding mode 0.5 gives 0 and 1.5 gives 2. Callers use this to rid axes,
    // angles and distances of float noise before comparing them exactly.
    return std::nearbyint(value);
}

const std::string& Empty() {
    // Static, because the id getters return a reference that must outlive the call even when the
    // piece has no record.
    static const std::string empty;
    return empty;
}

}  // namespace

Engine::Ref<Construction> Construction::Create(std::shared_ptr<ConstructionContainer> record) {
    const Engine::Ref<ConstructionFactory> factory = ConstructionFactory::Instance();
    if (!factory || !record) {
        return {};
    }
    Engine::Ref<ConstructionUnit> unit = factory->Create(record->visualType);
    if (!unit || !unit->GetConstruction()) {
        return {};
    }
    Engine::Ref<Construction> piece = unit->GetConstruction();
    // The record's visual type has already chosen the unit; from here on the local pointer is
    // moved from and must not be read.
    piece->Initialize(std::move(record));
    return piece;
}

// Initialize is not called here, so a ghost has no record: its ids are empty, IsFirst and IsLast
// both hold, its function is Default and it is not permanent.
Engine::Ref<Construction> Construction::CreatePreview(ConstructionType type,
                                                      const Engine::Vector3& position,
                                                      const Engine::Quaternion& rotation) {
    const Engine::Ref<ConstructionPreviewFactory> factory = ConstructionPreviewFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<Construction> preview = factory->Create(type);
    if (preview) {
        preview->Transform().SetPositionAndRotation(position, rotation);
    }
    return preview;
}

std::string Construction::NewId() {
    return Runtime::Guid::NewGuid().ToString();
}

void Construction::Awake() {
    _components = SceneObject()->GetComponentsInChildren<ConstructionComponent>(true);
    // The search also returns components on child objects. Dropping those leaves the piece's own,
    // in the order found, which is the order ForEachComponent calls them in.
    std::erase_if(_components, [this](const Engine::Ref<ConstructionComponent>& each) {
        return each->SceneObject() != SceneObject();
    });
}

// The unit above the piece is what goes back to the construction factory. With no unit, or when
// ReturnedToFactory is not empty, the piece itself is handled by the base class.
void Construction::Destroy() {
    const Engine::Ref<ConstructionUnit> unit =
        SceneObject()->GetComponentInParent<ConstructionUnit>();
    if (unit && ReturnedToFactory.Empty()) {
        unit->Destroy();
        return;
    }
    TypedFactoryProduct<ConstructionType, EmitterConstruction>::Destroy();
}

void Construction::OnDisable() {
    _disabled.Raise(*this);
}

void Construction::OnDestroy() {
    _components.clear();
}

// The record must not be null; Create checks that. It is stored and the pose applied first,
// because the support probe starts from the transform and both Permanent() and Color() read the
// record.
void Construction::Initialize(std::shared_ptr<ConstructionContainer> record) {
    _container = std::move(record);
    Transform().SetPositionAndRotation(_container->position, _container->rotation);
    InitializeColor(_container->color);
    SetupGroundSupport();
    SetupEmitter();
}

const std::string& Construction::Id() const {
    return _container ? _container->id : Empty();
}

const std::string& Construction::PreviousId() const {
    return _container ? _container->previousId : Empty();
}

const std::string& Construction::NextId() const {
    return _container ? _container->nextId : Empty();
}

ConstructionColor Construction::Color() const {
    return _container ? _container->color : ConstructionColor::None;
}

ConstructionFunction Construction::Function() const {
    return _container ? _container->function : ConstructionFunction::Default;
}

Engine::Vector3 Construction::OutputPosition() const {
    return Transform().TransformPoint(_output.position);
}

// The output's rotation turns the axis first and the piece's rotation then takes it to world
// space; swapping the factors would give a wrong direction on a turned piece. OutputUp and
// OutputRight work the same way.
Engine::Vector3 Construction::OutputForward() const {
    return Transform().Rotation() * (_output.rotation * Engine::Vector3::Forward());
}

Engine::Vector3 Construction::OutputUp() const {
    return Transform().Rotation() * (_output.rotation * Engine::Vector3::Up());
}

Engine::Vector3 Construction::OutputRight() const {
    return Transform().Rotation() * (_output.rotation * Engine::Vector3::Right());
}

// Components hear of changes only: on a new piece SetConnected(false) tells nobody. The flag is
// stored before the calls, so a component that reads Connected() sees the new value. SetFinished
// follows the same pattern.
void Construction::SetConnected(bool value) {
    if (value == _connected) {
        return;
    }
    _connected = value;
    ForEachComponent([value](ConstructionComponent& each) { each.ConnectionStateChanged(value); });
}

void Construction::SetFinished(bool value) {
    if (value == _finished) {
        return;
    }
    _finished = value;
    ForEachComponent([value](ConstructionComponent& each) { each.FinishedStateChanged(value); });
}

ConstructionPose Construction::GetOutputPose(float angle) const {
    const Engine::Quaternion withUp = Engine::Quaternion::LookRotation(OutputForward(), OutputUp());
    const Engine::Quaternion withRight =
        Engine::Quaternion::LookRotation(OutputForward(), OutputRight());
    // The parameter runs from 0 to -3, so a clamped slerp would stay at withUp. At 90 it is -1 and
    // the up axis lands on the output's -right; at 180 it is -2, giving -up; at 270 it is -3,
    // giving right.
    const Engine::Quaternion turned =
        Engine::Quaternion::SlerpUnclamped(withUp, withRight, angle / -90.0f);
    return {OutputPosition(), turned};
}

// Only an LPipe depends on the angle; the other shapes take their exit straight from the output's
// axes. An exit left at zero yields a ray without direction.
ConstructionRay Construction::GetOutputRay(ConstructionType type, float angle) const {
    const Engine::Vector3 forward = OutputForward();
    const Engine::Vector3 up = OutputUp();
    const Engine::Vector3 right = OutputRight();
    Engine::Vector3 exit = Engine::Vector3::Zero();
    switch (type) {
    case ConstructionType::IPipe:
    case ConstructionType::ConveyorForward:
        exit = forward;
        break;
    case ConstructionType::LPipe:
        // An L pipe leaves through its own down side, so these cases are the opposite of the up
        // axis from GetOutputPose: at 90 up is -right and the exit is right. Rounding comes before
        // the integer division, since 89.9999 would otherwise truncate to case 0. An angle of 360
        // gives 4 and no exit.
        switch (static_cast<int>(Round(angle)) / 90) {
        case 0:
            exit = -up;
            break;
        case 1:
            exit = right;
            break;
        case 2:
            exit = up;
            break;
        case 3:
            exit = -right;
            break;
        default:
            break;
        }
        break;
    case ConstructionType::ConveyorRight:
        exit = right;
        break;
    case ConstructionType::ConveyorLeft:
        exit = -right;
        break;
    case ConstructionType::ConveyorUp:
        exit = up;
        break;
    case ConstructionType::ConveyorDown:
        exit = -up;
        break;
    }
    // Half a cell forward is the next cell's centre, and half a cell along the exit is its far
    // face, less 0.1. With Size 2 a straight piece starts 1.9 ahead of the output; an L pipe at 90
    // starts 1 ahead and 0.9 to the right.
    const Engine::Vector3 origin =
        OutputPosition() + (exit + forward) * (Size * 0.5f) - exit * 0.1f;
    // The length is checked because a zero exit would otherwise divide by zero.
    const float length = exit.Magnitude();
    return {origin, length > 1e-5f ? exit / length : Engine::Vector3::Zero()};
}

void Construction::DropResources() {
    if (!_emitter) {
        Runtime::Console::LogError("Construction " + Id() + " has no emitter to drop from");
        return;
    }
    // One unit forward is the cell's centre only because Size is 2; the distance has to follow if
    // Size changes.
    _emitter->ForceDropDropContents(Transform().Position() + Transform().Forward());
}

// The action must not add or remove entries of _components, which is being iterated. After
// OnDestroy the list is empty and the call does nothing.
void Construction::ForEachComponent(const std::function<void(ConstructionComponent&)>& action) {
    for (const Engine::Ref<ConstructionComponent>& each : _components) {
        if (each) {
            action(*each);
        }
    }
}

// Only stores the parts. Colour, support and emitter effects are applied by Initialize, so parts
// set after it stay undressed until it runs again.
void Construction::SetParts(ConstructionPose output, bool isPreview,
                            Engine::Ref<Engine::SceneObject> support,
                            std::vector<Engine::Ref<Engine::Renderer>> renderers,
                            int colorMaterialIndex,
                            Engine::Ref<ConstructionResourceEmitter> emitter) {
    _output = output;
    _isPreview = isPreview;
    _support = std::move(support);
    _renderers = std::move(renderers);
    _colorMaterialIndex = colorMaterialIndex;
    _emitter = std::move(emitter);
}

void Construction::InitializeColor(ConstructionColor color) {
    const GameSettings::ConstructionColorSet* set =
        GameSettings::Get().ConstructionSetting().GetConstructionColorSet(Type(), color);
    const Engine::Ref<Engine::Material> material =
        set != nullptr ? ColorSetMaterial(set->Material()) : Engine::Ref<Engine::Material>();
    if (!material) {
        // The template's look stays; the settings lack this pair.
        Runtime::Console::LogError("No construction colour set for "
                                   + std::string(Runtime::EnumName(Type())) + " "
                                   + std::string(Runtime::EnumName(color)));
        return;
    }
    for (const Engine::Ref<Engine::Renderer>& renderer : _renderers) {
        // Skipping an empty list also keeps `last` at 0 or above, which std::clamp needs for a
        // valid range.
        if (!renderer || renderer->SharedMaterials().empty()) {
            continue;
        }
        std::vector<Engine::Ref<Engine::Material>> materials = renderer->SharedMaterials();
        const int last = static_cast<int>(materials.size()) - 1;
        // An index outside the list falls on the nearest slot: with two materials, 5 becomes 1 and
        // -1 becomes 0.
        materials[static_cast<std::size_t>(std::clamp(_colorMaterialIndex, 0, last))] = material;
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Construction::SetupGroundSupport() {
    // A piece entered from above or below is judged by the way it leaves. If that is vertical too,
    // there is no probe, and the piece counts as supported only when permanent.
    const bool entersVertically = Round(Transform().Forward().y) != 0;
    const Engine::Vector3 along = entersVertically ? OutputForward() : Transform().Forward();
    bool postNeeded = false;
    bool resting = false;
    if (Round(along.y) == 0) {
        const Engine::Vector3 centre = Transform().TransformPoint(Engine::Vector3::Forward());
        if (auto hit = Engine::Physics::Raycast(centre, Engine::Vector3::Down(), 10,
                                                ObjectLayerMask::Default())) {
            // The probe starts at the cell's centre, one unit above its bottom face. A hit at 1.2
            // rounds to 1 and calls for the post, 0.4 rounds to 0 and counts as resting, and 1.6
            // rounds to 2 and gives no support.
            const float distance = Round(hit->distance);
            postNeeded = distance == 1;
            resting = distance == 0;
        }
    }
    if (_support) {
        _support->SetActive(postNeeded);
        if (postNeeded) {
            // Here `along` is known to be level, so it cannot be parallel to the up vector, which
            // would leave the rotation undefined.
            _support->Transform().SetRotation(
                Engine::Quaternion::LookRotation(along, Engine::Vector3::Up()));
        }
    }
    // A needed post counts even when the piece has no support object to show.
    _hasGroundSupport = postNeeded || resting || Permanent();
}

void Construction::SetupEmitter() {
    if (!_emitter) {
        return;
    }
    switch (Color()) {
    case ConstructionColor::Green:
        _emitter->SetVfx(CustomVfxType::FxPipeShardsGreen);
        _emitter->SetDestroyVfx(CustomVfxType::FxPipeDestroyGreen);
        break;
    case ConstructionColor::Blue:
        _emitter->SetVfx(CustomVfxType::FxPipeShardsBlue);
        _emitter->SetDestroyVfx(CustomVfxType::FxPipeDestroyBlue);
        break;
    case ConstructionColor::Red:
        _emitter->SetVfx(CustomVfxType::FxPipeShardsRed);
        _emitter->SetDestroyVfx(CustomVfxType::FxPipeDestroyRed);
        break;
    case ConstructionColor::Yellow:
        _emitter->SetVfx(CustomVfxType::FxPipeShardsYellow);
        _emitter->SetDestroyVfx(CustomVfxType::FxPipeDestroyYellow);
        break;
    // An uncoloured piece leaves the emitter's effects as they were.
    case ConstructionColor::None:
        break;
    }
}

// The lookup is repeated while the cached piece is expired or destroyed, and the result is null
// when the object has none. The returned pointer owns nothing, so it is good only while something
// else holds the piece.
Construction* ConstructionComponent::GetConstruction() {
    std::shared_ptr<Construction> construction = _construction.lock();
    if (!construction || construction->IsDestroyed()) {
        construction = SceneObject()->GetComponent<Construction>().Shared();
        _construction = construction;
    }
    return construction.get();
}

void ConveyorConstructionComponent::FinishedStateChanged(bool finished) {
    if (!_renderer || _renderer->SharedMaterials().empty()) {
        return;
    }
    std::vector<Engine::Ref<Engine::Material>> materials = _renderer->SharedMaterials();
    const int last = static_cast<int>(materials.size()) - 1;
    // Only the line's slot changes, with the index clamped as in InitializeColor; the other
    // materials are written back as they were.
    materials[static_cast<std::size_t>(std::clamp(_lineMaterialIndex, 0, last))] =
        finished ? _activeMaterial : _inactiveMaterial;
    _renderer->SetSharedMaterials(std::move(materials));
}

// Each entry pairs with a RUNTIME_RECORD_CONVERSIONS_ELSEWHERE line in the header, so the two
// lists have to change together.
RUNTIME_RECORD_CONVERSIONS(ConstructionPose)
RUNTIME_RECORD_CONVERSIONS(Construction)
RUNTIME_RECORD_CONVERSIONS(ConveyorConstructionComponent)
RUNTIME_RECORD_CONVERSIONS(ConstructionUnit)
RUNTIME_RECORD_CONVERSIONS(ConstructionFactory)
RUNTIME_RECORD_CONVERSIONS(ConstructionPreviewFactory)
RUNTIME_RECORD_CONVERSIONS(ConstructionLevelData)

void RegisterConstructionPieceComponentTypes() {
    // The built-in colour materials the construction colour sets name, and the belt's two looks.
    Engine::RegisterBuiltInMaterials({"Construction_Green", "Construction_Blue", "Construction_Red",
                                      "Construction_Yellow", "Construction_Unpainted",
                                      "ConveyorBelt_Running", "ConveyorBelt_Still"});
    // ConstructionPose is a plain struct and has conversions but no entry here; the
    // ConstructionComponent base is not registered either, only its conveyor subclass.
    Engine::ComponentTypes::Register<Construction>();
    Engine::ComponentTypes::Register<ConveyorConstructionComponent>();
    Engine::ComponentTypes::Register<ConstructionUnit>();
    Engine::ComponentTypes::Register<ConstructionFactory>();
    Engine::ComponentTypes::Register<ConstructionPreviewFactory>();
    Engine::ComponentTypes::Register<ConstructionLevelData>();
}

}  // namespace Game
