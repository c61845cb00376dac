/*
 * Ties the message list to the life of a scene component. Initialize builds the list from the
 * scene's sizes and templates, frames and pauses are passed on to it, and OnDestroy turns its
 * closing answer into a notification. Before Initialize these callbacks do nothing.
 */
#include "clans/screens/clan_chat_adapter.h"

#include <optional>
#include <utility>

#include "clans/clan_notifications.h"
#include "clans/clans_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"

namespace Game::Clans {

ClanChatAdapter::ClanChatAdapter() = default;

ClanChatAdapter::~ClanChatAdapter() = default;

void ClanChatAdapter::Initialize(ChatListContext context) {
    // A second call keeps the list already made and ignores the new context.
    if (_list) {
        return;
    }
    _list = std::make_unique<ClanChatList>(std::move(context));
    ClanChatParams params;
    params.viewportSize = _viewportSize;
    params.itemSize = _rowHeight;
    params.spacing = _spacing;
    params.ChatSystemMessageTemplate = _systemMessageTemplate;
    params.ChatResourceRequestTemplate = _resourceRequestTemplate;
    params.ChatMessageTemplate = _messageTemplate;
    _list->SetParams(std::move(params));
}

void ClanChatAdapter::Update() {
    if (_list) {
        _list->Tick(Engine::Time::UnscaledDeltaTime());
    }
}

void ClanChatAdapter::OnApplicationPause(bool paused) {
    if (paused && _list) {
        _list->OnApplicationPause();
    }
}

void ClanChatAdapter::OnDestroy() {
    if (!_list) {
        return;
    }
    // Close comes before the reset because it still reads the messages. An empty answer means
    // there were none, and the notification stays as it was; true clears it, false sets it.
    const std::optional<bool> newestSeen = _list->Close();
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    ClanNotifications* notifications = manager ? manager->GetClanNotifications() : nullptr;
    if (newestSeen && notifications) {
        if (*newestSeen) {
            notifications->ClearNotifications(ClanNotificationType::Chat);
        } else {
            notifications->AddNotification(ClanNotificationType::Chat);
        }
    }
    _list.reset();
}

RUNTIME_RECORD_CONVERSIONS(ClanChatAdapter)
ENGINE_COMPONENT_TYPE(ClanChatAdapter)

}  // namespace Game::Clans
