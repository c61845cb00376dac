#pragma once

// The console windows of the game server's client and of the clan, on the framework's page:
// - "Nakama Client": the client's connection status, the signed-in user (an id of 20 characters
//   or more cut to 19 and "...", "Copy" copying all of it), the account's creation date, the
//   platform game-services id, and the buttons that open, close, log in and log out the client.
//   Without a client the window takes no input and shows only the game-services id.
// - "Clan": the player's clan, its name and id ("No Clan" without one), following the clans
//   manager's changes while the console is open.
// - "Resource Requests": the player's clan resource request fetched from the server as JSON text
//   ("<null>" for none); the window takes input while the client has an account.
// - "Clan chat": the typed text put into the clan chat as the player's own message that failed to
//   send, each press a message of its own; nothing goes to the server. It takes input while the
//   clans manager has the player's account.
// - "Test chat": the clan chat tried by hand on a data provider of its own, bypassing the clans
//   manager: "Open" finds the player's clan, "Connect" joins or leaves its channel, "Send" sends
//   the typed text as a test message; the online count and a log of every event show below.
// Both hold their subscriptions only between the console's opening and closing, to the
// very objects they subscribed to.

#include <functional>
#include <memory>
#include <string>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"
#include "platform/runtime/event.h"

namespace Halden::DevConsole {
class ConsoleButton;
class ConsoleText;
class StringInputField;
}  // namespace Halden::DevConsole

namespace Loomwork::Nakama {
class IAccount;
class INakamaClient;
class IQuillbayServicesClient;
}  // namespace Loomwork::Nakama

namespace Loomwork {
class IGameSocialService;
}

namespace Game::Clans {
class Clan;
class IClansDataProvider;
class TestChatController;
}  // namespace Game::Clans

namespace Game {

class NakamaClientConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                        public Halden::DevConsole::IConsoleOpeningHandler,
                                        public Halden::DevConsole::IConsoleClosedHandler {
public:
    using ClientSource = std::function<std::shared_ptr<Loomwork::Nakama::INakamaClient>()>;
    using SocialSource = std::function<std::shared_ptr<Loomwork::IGameSocialService>()>;

    static constexpr int ShownUserIdLength = 19;

    // The client and the platform's game services, each looked up at every opening.
    NakamaClientConsoleWindow(ClientSource client, SocialSource social);

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

    // The id as the row shows it: its first 19 characters and "..." from 20 characters on.
    [[nodiscard]] static std::string ShownUserId(const std::string& userId);

private:
    void OnAccountChanged(const std::shared_ptr<Loomwork::Nakama::IAccount>& account);

    ClientSource _client;
    SocialSource _social;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _connectionText;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _userIdText;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _accountCreateTime;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _gssUserIdText;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _copyUserIdButton;
    std::string _userId;
    Runtime::ScopedSubscription _statusChanged;
    Runtime::ScopedSubscription _accountChanged;
};

class ClanConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                public Halden::DevConsole::IConsoleOpeningHandler,
                                public Halden::DevConsole::IConsoleClosedHandler {
public:
    ClanConsoleWindow();

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

private:
    void SetClan(const std::shared_ptr<Clans::Clan>& clan);

    std::shared_ptr<Halden::DevConsole::ConsoleText> _noClanText;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _clanNameText;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _clanIdText;
    std::string _clanId;
    Runtime::ScopedSubscription _clanChanged;
};

class ResourceRequestsConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                            public Halden::DevConsole::IConsoleOpeningHandler,
                                            public Halden::DevConsole::IConsoleClosedHandler {
public:
    using ClientSource = NakamaClientConsoleWindow::ClientSource;
    using ServicesSource =
        std::function<std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient>()>;

    static constexpr const char* NoRequestText = "<null>";

    // The client whose account the window follows and the services that answer the request.
    ResourceRequestsConsoleWindow(ClientSource client, ServicesSource services);

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

private:
    void GetRequest();

    ClientSource _client;
    ServicesSource _services;
    std::shared_ptr<Halden::DevConsole::StringInputField> _message;
    Runtime::ScopedSubscription _accountChanged;
};

class ClanChatWindow final : public Halden::DevConsole::CustomConsoleWindow,
                             public Halden::DevConsole::IConsoleOpeningHandler {
public:
    ClanChatWindow();

    void OnConsoleOpening() override;

    // The text as the player's failed message in the clan chat, and on its open screen.
    static void AddFakeMessage(const std::string& text);

private:
    std::shared_ptr<Halden::DevConsole::StringInputField> _message;
};

class TestChatConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow {
public:
    explicit TestChatConsoleWindow(std::shared_ptr<Clans::IClansDataProvider> provider);
    ~TestChatConsoleWindow() override;

private:
    void Refresh();

    std::unique_ptr<Clans::TestChatController> _controller;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _onlineText;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _openButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _connectButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _sendButton;
    std::shared_ptr<Halden::DevConsole::StringInputField> _message;
    std::shared_ptr<Halden::DevConsole::StringInputField> _log;
    Runtime::ScopedSubscription _changed;
};

}  // namespace Game
