#pragma once

// The chat screen's list component: the message list laid out by the scene's sizes, the pulls
// past either end of it, its relative times on unscaled time, and, when it goes, the clan's
// unread-chat notification (set unless the newest message was seen).

#include <memory>
#include <tuple>

#include "clans/screens/chat_message_row_view.h"
#include "clans/screens/clan_chat_list.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game::Clans {

class ClanChatAdapter final : public Engine::Behaviour {
public:
    // A pull released: positive past the top (older history), negative past the bottom.
    Runtime::Event<float> RefreshHistoryRequested;

    ClanChatAdapter();
    ~ClanChatAdapter() override;

    // Once: makes the list over the game's context.
    void Initialize(ChatListContext context);

    bool IsInitialized() const { return _list != nullptr; }

    // Null until Initialize.
    ClanChatList* List() const { return _list.get(); }

    void OnPullReleased(float sign) { RefreshHistoryRequested.Raise(sign); }

    template <class Self = ClanChatAdapter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_viewportSize", &Self::_viewportSize),
                          Field("_rowHeight", &Self::_rowHeight),
                          Field("_spacing", &Self::_spacing),
                          Field("_systemMessageTemplate", &Self::_systemMessageTemplate),
                          Field("_resourceRequestTemplate", &Self::_resourceRequestTemplate),
                          Field("_messageTemplate", &Self::_messageTemplate)};
    }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    float _viewportSize = 900;
    float _rowHeight = 150;
    float _spacing = 0;
    // The rows of the three kinds of message, hidden in the scene.
    Engine::Ref<ChatMessageRowView> _systemMessageTemplate;
    Engine::Ref<ChatMessageRowView> _resourceRequestTemplate;
    Engine::Ref<ChatMessageRowView> _messageTemplate;
    std::unique_ptr<ClanChatList> _list;
};

RUNTIME_TYPE_NAME(ClanChatAdapter, "Game.Clans.ClanChatAdapter");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanChatAdapter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanChatAdapter);

}  // namespace Game::Clans
