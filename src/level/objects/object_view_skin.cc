/*
 * Looks skins up in settings lists and runs the small interaction of a dynamic skin. Trigger zones
 * turn the hero's collider contacts into events; DynamicObjectViewSkin listens to them, checks its
 * state and cooldown, and tells its interaction to start or end, which sets animator triggers.
 */
#include "level/objects/object_view_skin.h"

#include <algorithm>

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "world/object_layer.h"

namespace Game {

// An empty current id means no skin is selected, so nothing can conflict. With supported skins "a"
// and "b", "a" and an empty id pass while "c" does not.
bool ObjectViewSkinSettings::Supports(const std::string& currentId) const {
    return supportedSkins.empty() || currentId.empty()
           || std::find(supportedSkins.begin(), supportedSkins.end(), currentId)
                  != supportedSkins.end();
}

// The pointer leads into the settings' own vector, so it must not be kept across UpdateSkins,
// which replaces the contents.
const ObjectViewSkinSettings*
ObjectViewSettings::FindSkinSettings(const std::string& skinId) const {
    auto found =
        std::find_if(_skins.begin(), _skins.end(),
                     [&](const ObjectViewSkinSettings& each) { return each.id == skinId; });
    return found == _skins.end() ? nullptr : &*found;
}

Engine::Ref<ObjectViewSkin> ObjectViewSettings::FindSkinObject(const std::string& skinId) const {
    const ObjectViewSkinSettings* settings = FindSkinSettings(skinId);
    return settings != nullptr ? settings->skinObject : Engine::Ref<ObjectViewSkin>();
}

Engine::Ref<Engine::SceneObject>
ObjectViewSettings::FindPreviewSkinObject(const std::string& skinId) const {
    const ObjectViewSkinSettings* settings = FindSkinSettings(skinId);
    return settings != nullptr ? settings->previewSkinObject : Engine::Ref<Engine::SceneObject>();
}

// An empty trigger name turns this side off, so an interaction may animate only its start or only
// its end.
void ObjectAnimatedInteraction::StartInteraction() {
    if (_animator && !_startTrigger.empty()) {
        _animator->SetTrigger(_startTrigger);
    }
}

void ObjectAnimatedInteraction::EndInteraction() {
    if (_animator && !_endTrigger.empty()) {
        _animator->SetTrigger(_endTrigger);
    }
}

void ObjectInteractionTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.SceneObject()->Layer() == ObjectLayer::Player()) {
        InteractionStarted.Raise();
    }
}

void ObjectInteractionTrigger::OnTriggerExit(Engine::Collider& other) {
    if (other.SceneObject()->Layer() == ObjectLayer::Player()) {
        InteractionEnded.Raise();
    }
}

void DynamicObjectViewSkin::Awake() {
    if (_startTrigger) {
        _startEntered = _startTrigger->InteractionStarted.Subscribe(
            this, &DynamicObjectViewSkin::OnStartEntered);
        _startLeft =
            _startTrigger->InteractionEnded.Subscribe(this, &DynamicObjectViewSkin::OnStartLeft);
    }
    if (_endTrigger) {
        _endEntered =
            _endTrigger->InteractionStarted.Subscribe(this, &DynamicObjectViewSkin::OnEndEntered);
    }
}

// The base call must stay: it raises OnDestroyEvent, through which an ObjectView forgets the skin.
void DynamicObjectViewSkin::OnDestroy() {
    _startEntered.Reset();
    _startLeft.Reset();
    if (_endTrigger) {
        _endEntered.Reset();
    }
    ObjectViewSkin::OnDestroy();
}

// The negative start value lets the first interaction through at once. With a cooldown of 5 and an
// end at 100, a start at 104 is refused and one at 105 is allowed.
bool DynamicObjectViewSkin::CooldownPassed() const {
    return _lastInteractionTime < 0
           || Engine::Time::RealtimeSinceStartup() - _lastInteractionTime >= _cooldown;
}

// An affecting object that is not set blocks nothing; one that is set must be active. A start is
// also refused while an interaction is still running.
void DynamicObjectViewSkin::OnStartEntered() {
    if (_isInteracted || !CooldownPassed()
        || (AffectingObject() && !AffectingObject()->ActiveInHierarchy())) {
        return;
    }
    _isInteracted = true;
    if (_interaction) {
        _interaction->StartInteraction();
    }
}

// With an end zone present, leaving the start zone means nothing, and the interaction runs on
// until the hero reaches the end zone.
void DynamicObjectViewSkin::OnStartLeft() {
    if (!_endTrigger) {
        Finish();
    }
}

void DynamicObjectViewSkin::OnEndEntered() {
    if (_isInteracted && CooldownPassed()) {
        Finish();
    }
}

// The time is taken here, not at the start, so the cooldown counts from the end of an interaction
// however long it lasted.
void DynamicObjectViewSkin::Finish() {
    _isInteracted = false;
    _lastInteractionTime = Engine::Time::RealtimeSinceStartup();
    if (_interaction) {
        _interaction->EndInteraction();
    }
}

RUNTIME_RECORD_CONVERSIONS(ObjectViewSkin)
RUNTIME_RECORD_CONVERSIONS(DynamicObjectViewSkin)
RUNTIME_RECORD_CONVERSIONS(ObjectAnimatedInteraction)
RUNTIME_RECORD_CONVERSIONS(ObjectViewSkinTransformModifier)

void RegisterObjectViewSkinComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ObjectViewSkin>();
    ComponentTypes::Register<DynamicObjectViewSkin>();
    ComponentTypes::Register<ObjectAnimatedInteraction>();
    ComponentTypes::Register<ObjectInteractionTrigger>();
    ComponentTypes::Register<ObjectViewSkinTransformModifier>();
}

}  // namespace Game
