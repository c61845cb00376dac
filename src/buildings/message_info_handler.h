#pragma once

// The zones that own one info bubble over their place (the bubble itself is the HUD's
// MessageInfo):
// - MessageInfoHandler: the hero walking in shows the bubble of its content, walking out hides
//   it; with auto-hide on, a shown bubble goes by itself after its time of game time. One bubble
//   at a time: a show while one stands does nothing, and content that is empty shows nothing.
// - MessageInfoHandlerDiamond: never on entering, only when its owner asks
// ("diamond_collect_tip_key").
// - MessageInfoHandlerEventIslandGate: the closed event portal's line; disabling hides it.
// - MessageInfoHandlerResource: never on entering; its owner shows the icon of a missing tool
//   (with "lv_short_key" and the level above level 1), which stays for 3 s of game time and is
//   replaced by the next, or the icon of an animal kind.
// - MessageInfoHandlerWorker: the full storehouse's line with its icon, shown on entering only
//   while the storage is full and hidden as soon as it is not.
// - MessageInfoHandlerMonument: a built monument's name with its boost's icon and line, the
//   boost of the level the player reached in it ({0}); only the name without a boost line.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hud/message_bubbles.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_type.h"
#include "settings/ai_animal_type.h"
#include "settings/monument_type.h"
#include "settings/upgrade_type.h"

namespace Engine {
class Sprite;
}

namespace Game {

class MessageInfoHandler : public ResourceCollectorTrigger {
public:
    // Shows the bubble unless one stands; without data, the handler's own content.
    virtual void ShowMessage(MessageInfoType type, std::optional<MessageInfoData> data = {});
    void HideMessage();

    bool IsMessageShown() const { return static_cast<bool>(_message); }

    const Engine::Ref<MessageInfo>& ShownMessage() const { return _message; }

    void SetAutoHide(bool enabled, float time) {
        _autoHideEnabled = enabled;
        _autoHideTime = time;
    }

    template <class Self = MessageInfoHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
                              std::tuple{Field("_anchor", &Self::_anchor),
                                         Field("_autoHideEnabled", &Self::_autoHideEnabled),
                                         Field("_autoHideTime", &Self::_autoHideTime)});
    }

protected:
    // The bubble's content; none shows nothing.
    virtual std::optional<MessageInfoData> GetMessageInfoData() { return std::nullopt; }

    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> _anchor;
    bool _autoHideEnabled = false;
    float _autoHideTime = 1.0f;
    Engine::Ref<MessageInfo> _message;
};

class MessageInfoHandlerDiamond final : public MessageInfoHandler {
protected:
    std::optional<MessageInfoData> GetMessageInfoData() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
};

class MessageInfoHandlerEventIslandGate final : public MessageInfoHandler {
protected:
    std::optional<MessageInfoData> GetMessageInfoData() override;
};

class MessageInfoHandlerResource final : public MessageInfoHandler {
public:
    static constexpr float ShowTime = 3;

    // The missing tool's icon (nothing without one in the bubble factory's table).
    void ShowMessage(UpgradeType upgradeType, int level);
    // The animal kind's icon (nothing without one).
    void ShowMessage(AIAnimalType animal);

    using MessageInfoHandler::ShowMessage;

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;

private:
    Engine::RoutineHandle _showRoutine;
};

class MessageInfoHandlerWorker final : public MessageInfoHandler {
public:
    // The storage watched: the one set, else the level's common storage (read once).
    const std::string& StorageName();

    void SetParts(Engine::Ref<Engine::Sprite> icon, std::string storageId) {
        _icon = std::move(icon);
        _storageId = std::move(storageId);
    }

    template <class Self = MessageInfoHandlerWorker>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<MessageInfoHandler, Self>(),
            std::tuple{Field("_icon", &Self::_icon), Field("_storageId", &Self::_storageId)});
    }

protected:
    std::optional<MessageInfoData> GetMessageInfoData() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsStorageFull();
    void OnResourceUpdated(ResourceType type, int count, int previousValue,
                           const std::string& placement);

    Engine::Ref<Engine::Sprite> _icon;
    std::string _storageId;
    std::optional<std::string> _storageName;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

class LimitedResourceReceiverBase;

class MessageInfoHandlerMonument final : public MessageInfoHandler {
public:
    void SetParts(MonumentType monumentType, Engine::Ref<LimitedResourceReceiverBase> receiver) {
        _monumentType = monumentType;
        _limitedResourceReceiver = std::move(receiver);
    }

    template <class Self = MessageInfoHandlerMonument>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<MessageInfoHandler, Self>(),
            std::tuple{Field("_monumentType", &Self::_monumentType),
                       Field("_limitedResourceReceiver", &Self::_limitedResourceReceiver)});
    }

protected:
    std::optional<MessageInfoData> GetMessageInfoData() override;
    void OnBeginInteraction(ResourceCollector& collector) override;

private:
    MonumentType _monumentType = MonumentType::None;
    Engine::Ref<LimitedResourceReceiverBase> _limitedResourceReceiver;
};

// Registers the handlers' component types.
void RegisterMessageInfoHandlerComponentTypes();

RUNTIME_TYPE_NAME(MessageInfoHandler, "Game.MessageInfoHandler");
RUNTIME_TYPE_NAME(MessageInfoHandlerDiamond, "Game.MessageInfoHandlerDiamond");
RUNTIME_TYPE_NAME(MessageInfoHandlerEventIslandGate, "Game.MessageInfoHandlerEventIslandGate");
RUNTIME_TYPE_NAME(MessageInfoHandlerResource, "Game.MessageInfoHandlerResource");
RUNTIME_TYPE_NAME(MessageInfoHandlerWorker, "Game.MessageInfoHandlerWorker");
RUNTIME_TYPE_NAME(MessageInfoHandlerMonument, "Game.MessageInfoHandlerMonument");

// The conversions of these components' fields compile once, in message_info_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoHandlerDiamond);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoHandlerEventIslandGate);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoHandlerResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoHandlerWorker);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoHandlerMonument);

}  // namespace Game
