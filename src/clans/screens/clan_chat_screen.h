#pragma once

// The clan chat: the clan's name, the message list, the text input and the button to the clan's
// page. The screen owns no chat data: it follows the clan chat and its connection, turns the
// chat's history and the player's unconfirmed messages into the list, sends the player's texts
// (shown once the server's copy comes back, or at once in their failed state when the send fails
// or takes too long), lets a failed message be resent or deleted, reloads after errors at most as
// often as its cooldown allows, and reports the messages sent when it closes. The footer (input
// and buttons) is locked while the clanmates load and while the chat is not connected. Its
// request button asks the clan for a resource through the request popup, collects what the
// player's request gathered, or, while the next request must wait, scrolls to the request.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "clans/chat.h"
#include "clans/retry_action_with_cooldown.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class InputField;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {
class ScreenErrorNotification;
}

namespace Game::Clans {

class ChatInputAntiSpam;
class ChatScreenTutorial;
class ChatMessage;
class ChatMessageRow;
class Clan;
class ClanChatAdapter;
class ClanFlag;
class ClansManager;
class ResourceRequestButton;
class TextChatMessage;
struct ChatListContext;
struct ResourceRequestOutput;

class ClanChatScreen final
    : public Loomwork::UI::UIScreen<ClanChatScreen, Loomwork::UI::UntypedScreenValue,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "ClanChatScreen";
    static constexpr float kRetryMaxThresholdSeconds = 8;
    static constexpr float kScrollToRequestSeconds = 0.6f;

    ClanChatScreen();
    ~ClanChatScreen() override;

    // The first chat screen among the loaded scene objects, or null.
    [[nodiscard]] static Engine::Ref<ClanChatScreen> Find();

    ClanChatAdapter* Adapter() const;

    ResourceRequestButton* RequestButton() const;

    const std::string& ClanNameText() const;

    bool IsFooterLocked() const { return !_footLockers.empty(); }

    // The send cooldown covers the input.
    bool IsInputBlocked() const;

    bool IsLoading() const { return _loading; }

    int TotalMessagesSent() const { return _totalMessagesSent; }

    // The error banner's text while it shows, else empty.
    std::string ErrorBannerText() const;

    const Engine::Ref<ChatScreenTutorial>& Tutorial() const { return _tutorial; }

    // Appends the message unless the list holds one with its id.
    void TryShowMessage(const std::shared_ptr<TextChatMessage>& message);

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ClanChatScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_shadeButton", &Self::_shadeButton),
                          Field("_flag", &Self::_flag),
                          Field("_txtClanName", &Self::_txtClanName),
                          Field("_btnAboutClan", &Self::_btnAboutClan),
                          Field("_btnAboutClanLockingShade", &Self::_btnAboutClanLockingShade),
                          Field("_btnResourceRequest", &Self::_btnResourceRequest),
                          Field("_chatAdapter", &Self::_chatAdapter),
                          Field("_sendMessage", &Self::_sendMessage),
                          Field("_antiSpam", &Self::_antiSpam),
                          Field("_loadingCircle", &Self::_loadingCircle),
                          Field("_errorNotification", &Self::_errorNotification),
                          Field("_tutorial", &Self::_tutorial)};
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    class ConnectionListener;

    void Setup(const std::shared_ptr<Clan>& clan);
    void AddFooterLocker(const void* locker);
    void RemoveFooterLocker(const void* locker);
    void OnConnectionStatusUpdated(bool isConnected);
    std::vector<std::shared_ptr<ChatMessage>> FilterMessages() const;
    void TryConnectLocalMessages();
    void ConnectChatHistory(ChatHistoryAction action, int newAmount);
    void OnHistoryUpdated(ChatHistoryAction action, int newAmount);
    void OnRefreshHistoryRequested(float sign);
    void RefreshHistory(ChatHistoryDirection direction);
    void OnMessageReceived(const std::shared_ptr<ChatMessage>& message);
    void OnBeforeMessageRemoved(const std::shared_ptr<ChatMessage>& message);
    void ShowMessage(const std::shared_ptr<ChatMessage>& message);
    void RecalculateLocalMessagesIndexes();
    void SendUserMessage(const std::string& text);
    void OnDeleteLocalMessage(ChatMessageRow& row);
    void OnResendLocalMessage(ChatMessageRow& row);
    void ShowClanScreen();
    void OnRequestResourceButtonClicked();
    void OpenNewRequestPopup();
    void SendResourceRequest(const ResourceRequestOutput& output);
    void ScrollToRequestMessage();
    void RefreshRows();
    void OnPlayerResourceUpdated(ResourceType type, int oldAmount, int newAmount,
                                 const std::string& placement);
    void OnHelpClicked(ChatMessageRow& row);
    void OnTakeClicked(ChatMessageRow& row);
    void SetRequestButtonPending(bool pending);
    void RetryAfterError();
    void SetLoading(bool loading);
    [[nodiscard]] Chat* GetChat() const;

    std::weak_ptr<bool> Alive() const { return _alive; }

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _shadeButton;
    Engine::Ref<ClanFlag> _flag;
    Engine::Ref<Engine::UI::UIText> _txtClanName;
    Engine::Ref<Loomwork::UI::LoomButton> _btnAboutClan;
    Engine::Ref<Engine::UI::RectTransform> _btnAboutClanLockingShade;
    Engine::Ref<ResourceRequestButton> _btnResourceRequest;
    Engine::Ref<ClanChatAdapter> _chatAdapter;
    Engine::Ref<Engine::UI::InputField> _sendMessage;
    Engine::Ref<ChatInputAntiSpam> _antiSpam;
    Engine::Ref<Engine::UI::RectTransform> _loadingCircle;
    Engine::Ref<ScreenErrorNotification> _errorNotification;
    Engine::Ref<ChatScreenTutorial> _tutorial;

    std::vector<const void*> _footLockers;
    RetryActionWithCooldown _retryActionWithCooldown{kRetryMaxThresholdSeconds};
    int _totalMessagesSent = 0;
    bool _loading = false;
    std::shared_ptr<ConnectionListener> _connectionListener;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::vector<Runtime::ScopedSubscription> _chatSubscriptions;
    // The player's storage: a clanmate's request row shows what the player holds.
    std::vector<Runtime::ScopedSubscription> _storageSubscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// What the chat list reads and writes of the game through the clans manager, which the list can
// outlive: quitting with the chat open tears the manager down first. Once the manager is gone
// every read answers its default and every write does nothing.
[[nodiscard]] ChatListContext ClanChatListContext(std::weak_ptr<ClansManager> manager);

RUNTIME_TYPE_NAME(ClanChatScreen, "Game.Clans.ClanChatScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanChatScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanChatScreen);

}  // namespace Game::Clans
