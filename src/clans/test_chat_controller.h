#pragma once

// A development panel's workings for trying the clan chat connection by hand: it finds the
// player's clan, joins or leaves the clan's chat channel on its own data provider (bypassing the
// clans manager and the production chat), counts who is online, logs every event and sends plain
// test messages ({"m": text}). The panel that shows it reads the texts and the button looks here
// and refreshes on `Changed`.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/i_clans_data_provider.h"
#include "platform/gameserver/api_realtime.h"
#include "platform/runtime/event.h"

namespace Game::Clans {

class TestChatController {
public:
    // The colours a button shows.
    enum class Look {
        Send,
        Connect,
        Disconnect,
        Inactive
    };

    explicit TestChatController(std::shared_ptr<IClansDataProvider> provider);
    // Cancels what the provider has pending and lets go of the socket.
    ~TestChatController();
    TestChatController(const TestChatController&) = delete;
    TestChatController& operator=(const TestChatController&) = delete;

    // Opens or closes the panel; the first opening without a clan asks for the player's clan.
    void OnOpenClicked();
    // Joins the clan's chat, or leaves the joined channel.
    void OnConnectClicked();
    // Sends the text on the joined channel; `sent` runs on the server's acknowledgement.
    void OnSendClicked(const std::string& text, std::function<void()> sent = {});

    bool IsOpened() const { return _isOpened; }

    bool IsConnected() const { return _channel.has_value(); }

    const std::string& Log() const { return _log; }

    // "Online: {0}" while joined, else "Not connected".
    const std::string& OnlineText() const { return _onlineText; }

    const std::string& OpenButtonText() const { return _openButtonText; }

    const std::string& ConnectButtonText() const { return _connectButtonText; }

    bool ButtonsInteractable() const { return _buttonsInteractable; }

    Look ConnectButtonLook() const { return _connectLook; }

    Look SendButtonLook() const { return _sendLook; }

    int TotalUsersOnline() const { return _totalUsersOnline; }

    Runtime::Event<> Changed;

private:
    void Append(const std::string& line);
    void EnterDisconnected();
    void SetOnline(int count);
    void OnMessage(const ::Nakama::ApiChannelMessage& message);
    void Unsubscribe();

    std::shared_ptr<IClansDataProvider> _provider;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::shared_ptr<Clan> _clan;
    std::shared_ptr<Loomwork::Nakama::IChatSocket> _socket;
    std::optional<::Nakama::Channel> _channel;
    std::vector<Runtime::ScopedSubscription> _socketSubscriptions;
    std::string _log;
    std::string _onlineText = "Not connected";
    std::string _openButtonText = "Open";
    std::string _connectButtonText = "Connect";
    bool _isOpened = false;
    bool _buttonsInteractable = true;
    Look _connectLook = Look::Connect;
    Look _sendLook = Look::Inactive;
    int _totalUsersOnline = 0;
};

}  // namespace Game::Clans
