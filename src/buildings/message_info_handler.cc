/*
 * Turns zone entry, exit and owner calls into one info bubble per handler. The kinds differ in the
 * content they supply and in whether entering shows it; the base show creates and keeps the
 * bubble, and hiding goes through one method that also cancels the auto-hide timer. Whoever wants
 * to replace a bubble must therefore hide it first. The storage kind also listens to the save, and
 * the tool kind runs a timed routine of its own.
 */
#include "buildings/message_info_handler.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "production/limited_resource_receiver_base.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/boost.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/monument_settings.h"
#include "world/location.h"

namespace Game {

namespace {

MessageInfoData Described(std::string key) {
    MessageInfoData data;
    data.DescriptionKey = std::move(key);
    return data;
}

}  // namespace

// ---- MessageInfoHandler

void MessageInfoHandler::ShowMessage(MessageInfoType type, std::optional<MessageInfoData> data) {
    // Tested before any content is built, so a repeated show leaves the standing bubble's timer
    // running from its first show.
    if (_message) {
        return;
    }
    if (!data) {
        data = GetMessageInfoData();
    }
    if (!data) {
        return;
    }
    _message =
        MessageInfo::Create(type, _anchor ? &_anchor->Transform() : nullptr, std::move(*data));
    // If no bubble came back there is nothing to time. The sequence carries this handler as its
    // id, so that hiding can cancel it.
    if (_message && _autoHideEnabled) {
        Engine::Tweens::Sequence()
            .AppendInterval(_autoHideTime)
            .AppendCallback([this] { HideMessage(); })
            .SetId(this);
    }
}

void MessageInfoHandler::HideMessage() {
    // Goes first, so this bubble's timer cannot take the next one: with 1 s set, hidden at 0.5 s
    // and shown again at 0.6 s, the new bubble would otherwise go after 0.4 s.
    Engine::Tweens::Kill(this);
    if (const Engine::Ref<MessageInfo> message = std::exchange(_message, {})) {
        message->HideAndDestroy();
    }
}

void MessageInfoHandler::OnBeginInteraction(ResourceCollector&) {
    ShowMessage(MessageInfoType::Base);
}

void MessageInfoHandler::OnEndInteraction(ResourceCollector&) {
    HideMessage();
}

void MessageInfoHandler::OnDisable() {
    HideMessage();
    ResourceCollectorTrigger::OnDisable();
}

void MessageInfoHandler::OnDestroy() {
    // The timer's callback holds a bare pointer to this handler, so the sequence must not outlive
    // it.
    Engine::Tweens::Kill(this);
    ResourceCollectorTrigger::OnDestroy();
}

// ---- the kinds

std::optional<MessageInfoData> MessageInfoHandlerDiamond::GetMessageInfoData() {
    return Described("diamond_collect_tip_key");
}

// Empties the entry hook only: walking out still hides a bubble its owner asked for.
void MessageInfoHandlerDiamond::OnBeginInteraction(ResourceCollector&) {}

std::optional<MessageInfoData> MessageInfoHandlerEventIslandGate::GetMessageInfoData() {
    return Described("event_portal_inactive_key");
}

void MessageInfoHandlerResource::OnBeginInteraction(ResourceCollector&) {}

void MessageInfoHandlerResource::ShowMessage(UpgradeType upgradeType, int level) {
    const Engine::Ref<MessageInfoFactory>& factory = MessageInfoFactory::Instance();
    const Engine::Ref<Engine::Sprite> icon =
        factory ? factory->GetIcon(upgradeType) : Engine::Ref<Engine::Sprite>{};
    // Without an icon the call ends here, so a bubble already shown and its routine carry on.
    if (!icon) {
        return;
    }
    MessageInfoData data;
    data.Icon = icon;
    // Level 1 shows the bare icon; level 3 hands "3" to the formatter to fill the key's text.
    if (level > 1) {
        data.DescriptionKey = "lv_short_key";
        data.Formatter = PlaceholderFormatter(std::to_string(level));
    }
    // A new tool replaces the bubble shown; each stays its time, then is forgotten.
    if (_showRoutine.IsRunning()) {
        StopRoutine(_showRoutine);
    }
    // The base show ignores a call while a bubble stands, so the old one has to go before the
    // routine starts.
    HideMessage();
    // The lambda captures nothing, because captures would die with the temporary lambda while the
    // coroutine waits; the content is a by-value parameter and so lives in the coroutine's frame.
    _showRoutine = StartRoutine(
        [](MessageInfoHandlerResource& self, MessageInfoData content) -> Engine::Routine {
            self.MessageInfoHandler::ShowMessage(MessageInfoType::Icon, std::move(content));
            co_yield Engine::WaitForSeconds{ShowTime};
            self.HideMessage();
        }(*this, std::move(data)));
}

// Unlike the tool's show, this one neither hides a standing bubble first nor starts a timed
// routine; it gives way to the bubble already there.
void MessageInfoHandlerResource::ShowMessage(AIAnimalType animal) {
    const Engine::Ref<MessageInfoFactory>& factory = MessageInfoFactory::Instance();
    const Engine::Ref<Engine::Sprite> icon =
        factory ? factory->GetIcon(animal) : Engine::Ref<Engine::Sprite>{};
    if (!icon) {
        return;
    }
    MessageInfoData data;
    data.Icon = icon;
    MessageInfoHandler::ShowMessage(MessageInfoType::Icon, std::move(data));
}

// The name is settled at the first call and kept, so the storage id has to be set before that.
const std::string& MessageInfoHandlerWorker::StorageName() {
    if (!_storageName) {
        _storageName = _storageId;
        if (_storageName->empty()) {
            if (const Engine::Ref<Location>& location = Location::Instance()) {
                _storageName = location->CommonStorageName();
            }
        }
    }
    return *_storageName;
}

// Without a save area the storage counts as not full, so entering shows no bubble.
bool MessageInfoHandlerWorker::IsStorageFull() {
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    return save && save->IsStorageFull(StorageName());
}

std::optional<MessageInfoData> MessageInfoHandlerWorker::GetMessageInfoData() {
    MessageInfoData data = Described("storehouse_full_key");
    data.Icon = _icon;
    return data;
}

void MessageInfoHandlerWorker::OnBeginInteraction(ResourceCollector& collector) {
    if (IsStorageFull()) {
        MessageInfoHandler::OnBeginInteraction(collector);
    }
}

void MessageInfoHandlerWorker::OnEnable() {
    MessageInfoHandler::OnEnable();
    if (const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        _resourceUpdates = save->SubscribeResourceUpdates(
            StorageName(), this, &MessageInfoHandlerWorker::OnResourceUpdated);
    }
}

void MessageInfoHandlerWorker::OnDisable() {
    _resourceUpdates.clear();
    MessageInfoHandler::OnDisable();
}

void MessageInfoHandlerWorker::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    // This only ever hides: a storage that fills up while the hero stands inside shows nothing
    // until the next enter.
    if (IsMessageShown() && !IsStorageFull()) {
        HideMessage();
    }
}

std::optional<MessageInfoData> MessageInfoHandlerMonument::GetMessageInfoData() {
    const GameSettings& settings = GameSettings::Get();
    const MonumentDescriptor* monument = settings.GetMonumentDescriptor(_monumentType);
    if (monument == nullptr) {
        return std::nullopt;
    }
    MessageInfoData data;
    data.NameKey = monument->NameKey();
    const GameSettings::BoostTypeDescriptor* boostType =
        settings.GetBoostTypeDescriptor(monument->BoostType());
    if (boostType == nullptr) {
        return data;
    }
    data.Icon = Engine::Ref<Engine::Sprite>(boostType->Icon().Asset());
    data.DescriptionKey = boostType->DescriptionKey();
    // Without a save area the boost of level index 0 is used; a boost that is not found leaves an
    // empty string for the placeholder.
    const std::shared_ptr<BoostsArea> boosts = CurrentSaveArea<BoostsArea>();
    const GameSettings::Boost* boost =
        monument->GetBoost(boosts ? boosts->GetBoostProductLevelIndex(monument->Id()) : 0);
    data.Formatter = PlaceholderFormatter(boost != nullptr ? boost->ToString() : std::string());
    return data;
}

void MessageInfoHandlerMonument::OnBeginInteraction(ResourceCollector& collector) {
    // An unset receiver counts as not built, so entering shows nothing.
    if (_limitedResourceReceiver && _limitedResourceReceiver->IsFull()) {
        MessageInfoHandler::OnBeginInteraction(collector);
    }
}

RUNTIME_RECORD_CONVERSIONS(MessageInfoHandler)
RUNTIME_RECORD_CONVERSIONS(MessageInfoHandlerDiamond)
RUNTIME_RECORD_CONVERSIONS(MessageInfoHandlerEventIslandGate)
RUNTIME_RECORD_CONVERSIONS(MessageInfoHandlerResource)
RUNTIME_RECORD_CONVERSIONS(MessageInfoHandlerWorker)
RUNTIME_RECORD_CONVERSIONS(MessageInfoHandlerMonument)

void RegisterMessageInfoHandlerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<MessageInfoHandler>();
    ComponentTypes::Register<MessageInfoHandlerDiamond>();
    ComponentTypes::Register<MessageInfoHandlerEventIslandGate>();
    ComponentTypes::Register<MessageInfoHandlerResource>();
    ComponentTypes::Register<MessageInfoHandlerWorker>();
    ComponentTypes::Register<MessageInfoHandlerMonument>();
}

}  // namespace Game
