#pragma once

// Small scene pieces beside the island's buildings:
// - MultiStringRandomMessageHandler: a hint bubble with its icon and a text drawn at random from
//   its keys, shown when the player walks into its zone while the island's common storage is
//   full, and hidden as soon as that storage has room again.
// - NewCharacterAppearanceAction: a cut scene (cut_scene_handler_base.h) played in turn with the
//   island's other queued screens; a handler that is gone completes the action at once.
// - VipDedicatedFactoriesHandler: makes the settings' dedicated VIP factories stand bought when
//   it is created; one bought already is left as it is. It grants without checking the VIP
//   entitlement, so only the VIP flow places it.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/cut_scene_handler_base.h"
#include "game/play/game_session_action.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_type.h"

namespace Game {

class MultiStringRandomMessageHandler final : public ResourceCollectorTrigger {
public:
    // The storage watched: the one set, else the loaded level's common storage (read once).
    const std::string& CommonStorageName();

    // A key drawn from the messages (the engine's random generator), or empty without any.
    std::string RandomMessage() const;

    bool IsMessageShown() const { return _messageShown; }

    Engine::Transform& Anchor() { return _anchor ? _anchor->Transform() : Transform(); }

    void SetParts(std::vector<std::string> messages, Engine::Ref<Engine::Sprite> icon,
                  std::string commonStorageName, Engine::Ref<Engine::SceneObject> anchor) {
        _messages = std::move(messages);
        _icon = std::move(icon);
        _commonStorageName = std::move(commonStorageName);
        _anchor = std::move(anchor);
    }

    template <class Self = MultiStringRandomMessageHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
                              std::tuple{Field("_messages", &Self::_messages),
                                         Field("_icon", &Self::_icon),
                                         Field("_commonStorageName", &Self::_commonStorageName),
                                         Field("_anchor", &Self::_anchor)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void OnResourceUpdated(ResourceType type, int count, int previousValue,
                           const std::string& placement);
    bool IsStorageFull();
    void HideMessage();

    std::vector<std::string> _messages;
    Engine::Ref<Engine::Sprite> _icon;
    std::string _commonStorageName;
    Engine::Ref<Engine::SceneObject> _anchor;
    bool _storageNameRead = false;
    bool _messageShown = false;
    // The storage subscribed to, so that the same one is left.
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

RUNTIME_TYPE_NAME(MultiStringRandomMessageHandler, "Game.MultiStringRandomMessageHandler")

class NewCharacterAppearanceAction final : public GameSessionAction {
public:
    explicit NewCharacterAppearanceAction(Engine::Ref<CutSceneHandlerBase> trigger);

    void Execute() override;

private:
    Engine::Ref<CutSceneHandlerBase> _trigger;
};

class VipDedicatedFactoriesHandler final : public Engine::Behaviour {
protected:
    void Awake() override;
};

RUNTIME_TYPE_NAME(VipDedicatedFactoriesHandler, "Game.VipDedicatedFactoriesHandler")

// The conversions of MultiStringRandomMessageHandler's fields compile once, in
// small_world_helpers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultiStringRandomMessageHandler);

}  // namespace Game
