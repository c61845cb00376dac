#pragma once

// The looks a world object can wear: a skin is a child object (the default one in the scene, the
// others made from templates), optionally with a small interaction played when the hero comes
// near; the settings records describe which skins exist for an object view.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ObjectViewSkin : public Engine::Behaviour {
public:
    // Raised with the skin when its object is destroyed.
    Runtime::Event<ObjectViewSkin&> OnDestroyEvent;

    const std::string& SkinId() const { return _skinId; }

    void SetSkinId(std::string skinId) { _skinId = std::move(skinId); }

    // The object whose activity gates the skin's interaction; set by the view that shows it.
    const Engine::Ref<Engine::SceneObject>& AffectingObject() const { return _affectingObject; }

    void SetAffectingObject(Engine::Ref<Engine::SceneObject> object) {
        _affectingObject = std::move(object);
    }

    template <class Self = ObjectViewSkin>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_skinId", &Self::_skinId)};
    }

protected:
    void OnDestroy() override { OnDestroyEvent.Raise(*this); }

private:
    std::string _skinId;
    Engine::Ref<Engine::SceneObject> _affectingObject;
};

RUNTIME_TYPE_NAME(ObjectViewSkin, "Game.ObjectViewSkin")

// One skin an object view may show.
struct ObjectViewSkinSettings {
    std::string id;
    // Shown beside the main look rather than replacing it.
    bool additional = false;
    // The related view's skins (or this view's) it may be shown with; empty means any.
    std::vector<std::string> supportedSkins;
    Engine::Ref<ObjectViewSkin> skinObject;
    Engine::Ref<Engine::SceneObject> previewSkinObject;

    static ObjectViewSkinSettings Create(std::string skinId, bool skinAdditional,
                                         Engine::Ref<ObjectViewSkin> skinObject) {
        return {std::move(skinId), skinAdditional, {}, std::move(skinObject), {}};
    }

    // Whether it may be shown while `currentId` is the skin in use.
    bool Supports(const std::string& currentId) const;

    template <class Self = ObjectViewSkinSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("id", &Self::id), Field("additional", &Self::additional),
                          Field("supportedSkins", &Self::supportedSkins),
                          Field("skinObject", &Self::skinObject),
                          Field("previewSkinObject", &Self::previewSkinObject)};
    }
};

// The skins of one object view id, as the building-skins and the event content keep them.
class ObjectViewSettings {
public:
    static ObjectViewSettings Create(std::string id, std::vector<ObjectViewSkinSettings> skins) {
        ObjectViewSettings settings;
        settings._id = std::move(id);
        settings._skins = std::move(skins);
        return settings;
    }

    const std::string& Id() const { return _id; }

    const std::vector<ObjectViewSkinSettings>& Skins() const { return _skins; }

    // The first entry with `skinId`, or none.
    const ObjectViewSkinSettings* FindSkinSettings(const std::string& skinId) const;
    Engine::Ref<ObjectViewSkin> FindSkinObject(const std::string& skinId) const;
    Engine::Ref<Engine::SceneObject> FindPreviewSkinObject(const std::string& skinId) const;

    void UpdateSkins(std::vector<ObjectViewSkinSettings> skins) { _skins = std::move(skins); }

    template <class Self = ObjectViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id), Field("_skins", &Self::_skins)};
    }

private:
    std::string _id;
    std::vector<ObjectViewSkinSettings> _skins;
};

// What a skin plays when the hero comes near.
class ObjectInteractionBase : public Engine::Behaviour {
public:
    virtual void StartInteraction() = 0;
    virtual void EndInteraction() = 0;
};

RUNTIME_TYPE_NAME(ObjectInteractionBase, "Game.ObjectInteractionBase")

// An interaction that sets an animation trigger at its start and one at its end.
class ObjectAnimatedInteraction : public ObjectInteractionBase {
public:
    void StartInteraction() override;
    void EndInteraction() override;

    void SetAnimation(Engine::Ref<Engine::Animator> animator, std::string startTrigger,
                      std::string endTrigger) {
        _animator = std::move(animator);
        _startTrigger = std::move(startTrigger);
        _endTrigger = std::move(endTrigger);
    }

    template <class Self = ObjectAnimatedInteraction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animator", &Self::_animator),
                          Field("_startTrigger", &Self::_startTrigger),
                          Field("_endTrigger", &Self::_endTrigger)};
    }

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _startTrigger;
    std::string _endTrigger;
};

RUNTIME_TYPE_NAME(ObjectAnimatedInteraction, "Game.ObjectAnimatedInteraction")

// A zone that reports colliders of the hero's layer coming in and going out.
class ObjectInteractionTrigger : public Engine::Behaviour, public Engine::TriggerListener {
public:
    Runtime::Event<> InteractionStarted;
    Runtime::Event<> InteractionEnded;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

RUNTIME_TYPE_NAME(ObjectInteractionTrigger, "Game.ObjectInteractionTrigger")

// A skin with an interaction: entering the start zone plays it (not more often than the
// cooldown allows, measured on the monotonic clock), leaving it or entering the end zone ends it.
class DynamicObjectViewSkin : public ObjectViewSkin {
public:
    bool IsInteracted() const { return _isInteracted; }

    void SetInteraction(Engine::Ref<ObjectInteractionBase> interaction,
                        Engine::Ref<ObjectInteractionTrigger> startTrigger,
                        Engine::Ref<ObjectInteractionTrigger> endTrigger, float cooldown) {
        _interaction = std::move(interaction);
        _startTrigger = std::move(startTrigger);
        _endTrigger = std::move(endTrigger);
        _cooldown = cooldown;
    }

    template <class Self = DynamicObjectViewSkin>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ObjectViewSkin, Self>(),
                              std::tuple{Field("_interaction", &Self::_interaction),
                                         Field("_startTrigger", &Self::_startTrigger),
                                         Field("_endTrigger", &Self::_endTrigger),
                                         Field("_cooldown", &Self::_cooldown)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStartEntered();
    void OnStartLeft();
    void OnEndEntered();
    void Finish();
    bool CooldownPassed() const;

    Engine::Ref<ObjectInteractionBase> _interaction;
    Engine::Ref<ObjectInteractionTrigger> _startTrigger;
    Engine::Ref<ObjectInteractionTrigger> _endTrigger;
    float _cooldown = 0;
    bool _isInteracted = false;
    // Real time since start-up when the last interaction ended; never before the first one.
    double _lastInteractionTime = -1;
    Runtime::ScopedSubscription _startEntered;
    Runtime::ScopedSubscription _startLeft;
    Runtime::ScopedSubscription _endEntered;
};

RUNTIME_TYPE_NAME(DynamicObjectViewSkin, "Game.DynamicObjectViewSkin")

// Beside a skin: where the view's UI anchor stands while this skin is shown.
class ObjectViewSkinTransformModifier : public Engine::Behaviour {
public:
    const Engine::Vector3& LocalPosition() const { return _localPosition; }

    void SetLocalPosition(const Engine::Vector3& position) { _localPosition = position; }

    template <class Self = ObjectViewSkinTransformModifier>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_localPosition", &Self::_localPosition)};
    }

private:
    Engine::Vector3 _localPosition;
};

RUNTIME_TYPE_NAME(ObjectViewSkinTransformModifier, "Game.ObjectViewSkinTransformModifier")

// The conversions of these components' fields compile once, in object_view_skin.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ObjectViewSkin);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DynamicObjectViewSkin);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ObjectAnimatedInteraction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ObjectViewSkinTransformModifier);

}  // namespace Game
