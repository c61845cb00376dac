/*
 * Builds the console windows for the client, the clan, resource requests and the clan chats.
 * Constructors only lay out widgets and store lookup functions; live objects are fetched when the
 * console opens or a button is pressed. The client, clan and resource windows first show the
 * current state at opening, then subscribe to changes, and closing drops those subscriptions. The
 * clan chat window checks its state at opening without following it, while the test chat window
 * subscribes to its own controller once, at construction. Work started by a button is not awaited,
 * so results come back through events or a later write to the widgets.
 */
#include "bootstrap/backend_console_windows.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "backend/client/account.h"
#include "backend/client/connection.h"
#include "backend/client/i_nakama_client.h"
#include "backend/publisher/publisher_web_calls.h"
#include "backend/services/i_quillbay_services_client.h"
#include "clans/chat.h"
#include "clans/chat_message.h"
#include "clans/chat_message_content.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "clans/screens/clan_chat_screen.h"
#include "clans/test_chat_controller.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_widget.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/i_game_social_service.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;

constexpr const char* kNone = "N/A";
constexpr float kCopyWidth = 100;
constexpr float kRequestHeight = 300;
constexpr float kChatTextHeight = 150;

// A property row titled `title` whose text stretches, then "Copy" putting `copied()` on the
// clipboard; the text and the button are handed back.
std::pair<std::shared_ptr<Console::ConsoleText>, std::shared_ptr<Console::ConsoleButton>>
AddCopyRow(Console::IConsoleContainerWidget& window, const std::string& title,
           std::function<std::string()> copied) {
    auto row = Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(window, title);
    auto text = Console::LayoutWidthApiExtensions::SetFlexibleWidth(
        Console::ConsoleTextExtensions::AddText(*row, kNone), 1);
    // `copied` runs at the press, not when the row is built, so a callback reading a member gives
    // that member's value at that moment.
    auto copy = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(
            *row, "Copy",
            [copied = std::move(copied)] { Console::ConsoleUtils::SetClipboard(copied()); }),
        kCopyWidth);
    return {std::move(text), std::move(copy)};
}

// "dd-MM-yyyy".
std::string DayText(const Runtime::DateTime& date) {
    // Ten characters and the terminator fit in 16 bytes; 7 March 2024 becomes "07-03-2024".
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.Day(), date.Month(), date.Year());
    return text;
}

}  // namespace

// Rows stand in the order they are added, and the tests find them by position: the game-services
// text is control 3, so a row inserted above it moves that index.
NakamaClientConsoleWindow::NakamaClientConsoleWindow(ClientSource client, SocialSource social)
    : _client(std::move(client))
    , _social(std::move(social)) {
    SetCaption("Nakama Client");
    _connectionText = Console::ConsoleTextExtensions::AddLabelProperty(*this, "Connection", kNone);
    // The button copies `_userId`, which holds the whole id, while the text beside it may show a
    // shortened one.
    std::tie(_userIdText, _copyUserIdButton) =
        AddCopyRow(*this, "User ID", [this] { return _userId; });
    _accountCreateTime =
        Console::ConsoleTextExtensions::AddLabelProperty(*this, "Account Create Time", kNone);
    _gssUserIdText = Console::ConsoleTextExtensions::AddLabelProperty(*this, "GPGS User ID", kNone);
    auto buttons = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    // Not awaited: the window hears the outcome through the client's events.
    const auto start = [this](Runtime::Task<> (Loomwork::Nakama::INakamaClient::*call)()) {
        // The returned handler holds copies of `this` and the member pointer, so it stays valid
        // after the constructor's locals are gone. The client is looked up again at each press,
        // and without one the press does nothing.
        return [this, call] {
            if (const auto client = _client ? _client() : nullptr) {
                Halden::Threading::TaskExtensions::Forget(((*client).*call)());
            }
        };
    };
    Console::ConsoleButtonExtensions::AddButton(*buttons, "Open",
                                                start(&Loomwork::Nakama::INakamaClient::OpenAsync));
    Console::ConsoleButtonExtensions::AddButton(
        *buttons, "Close", start(&Loomwork::Nakama::INakamaClient::CloseAsync));
    Console::ConsoleButtonExtensions::AddButton(
        *buttons, "Login", start(&Loomwork::Nakama::INakamaClient::LoginAsync));
    Console::ConsoleButtonExtensions::AddButton(
        *buttons, "Logout", start(&Loomwork::Nakama::INakamaClient::LogoutAsync));
}

// Walks the UTF-8 text once, counting UTF-16 units in `units` and remembering in `cut` the byte
// offset where the shown part ends. Twenty digits give a cut at byte 19 and a total of 20, hence
// 19 digits and "...". Eighteen digits and a two-unit character also total 20, but the cut falls
// at byte 18, before that character. An empty id comes back empty.
std::string NakamaClientConsoleWindow::ShownUserId(const std::string& userId) {
    std::size_t cut = userId.size();
    int units = 0;
    for (std::size_t at = 0; at < userId.size();) {
        const auto [length, width] = Console::ConsoleUtils::Utf16CharacterAt(userId, at);
        // `cut` equal to the size means that no cut is set yet; `at` is below the size inside the
        // loop, so a real cut can't be mistaken for it. Only the first character that would pass
        // the limit sets it.
        if (cut == userId.size() && units + width > ShownUserIdLength) {
            cut = at;
        }
        units += width;
        at += length;
    }
    // The total decides, not the cut: seventeen digits and a two-unit character make exactly 19
    // and stay whole.
    return units > ShownUserIdLength ? userId.substr(0, cut) + "..." : userId;
}

// The game-services id is filled in before the client is checked, because it has to show even when
// there is no client and the method returns early.
void NakamaClientConsoleWindow::OnConsoleOpening() {
    const auto social = _social ? _social() : nullptr;
    const auto socialAccount = social && social->IsAuthenticated() ? social->Account() : nullptr;
    _gssUserIdText->SetText(socialAccount ? socialAccount->Id() : kNone);
    const auto client = _client ? _client() : nullptr;
    SetInteractable(client != nullptr);
    if (!client) {
        return;
    }
    // The present status and account are shown by hand, since the subscriptions below report only
    // later changes.
    _connectionText->SetText(Runtime::EnumName(client->GetConnectionStatus()));
    const std::shared_ptr<Loomwork::Nakama::IAccount> account = client->Account();
    OnAccountChanged(account);
    // Both the account and its creation time may be absent; the time is dereferenced only after
    // both checks.
    _accountCreateTime->SetText(account && account->CreateTime() ? DayText(*account->CreateTime())
                                                                 : kNone);
    _statusChanged = client->ConnectionStatusChanged().Subscribe(
        [this](Loomwork::Nakama::ConnectionStatus status) {
            _connectionText->SetText(Runtime::EnumName(status));
        });
    _accountChanged = client->AccountChanged().Subscribe(
        [this](std::shared_ptr<Loomwork::Nakama::IAccount> changed) { OnAccountChanged(changed); });
}

void NakamaClientConsoleWindow::OnConsoleClosed() {
    _statusChanged.Reset();
    _accountChanged.Reset();
}

// Serves both the opening and the account event. A null account empties the stored id and turns
// the copy button off, so an empty id is not offered for copying.
void NakamaClientConsoleWindow::OnAccountChanged(
    const std::shared_ptr<Loomwork::Nakama::IAccount>& account) {
    _userId = account ? account->UserId() : std::string();
    _userIdText->SetText(account ? ShownUserId(_userId) : std::string("Not authenticated"));
    _copyUserIdButton->SetInteractable(account != nullptr);
}

ClanConsoleWindow::ClanConsoleWindow() {
    SetCaption("Clan");
    _noClanText = Console::ConsoleTextExtensions::AddText(*this, "No Clan");
    _clanNameText = Console::LayoutWidthApiExtensions::SetFlexibleWidth(
        Console::ConsoleTextExtensions::AddLabelProperty(*this, "Clan name", kNone), 1);
    // Only the text is kept, as this window never changes the button on its own.
    _clanIdText = AddCopyRow(*this, "Clan ID", [this] { return _clanId; }).first;
}

// A missing manager looks the same as having no clan. The manager is looked up only here, so one
// created later is followed from the next opening.
void ClanConsoleWindow::OnConsoleOpening() {
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    SetClan(clans ? clans->GetClan() : nullptr);
    if (clans) {
        _clanChanged = clans->ClanChanged.Subscribe(
            [this](const std::shared_ptr<Clans::Clan>&, const std::shared_ptr<Clans::Clan>& clan) {
                SetClan(clan);
            });
    }
}

// Drops the subscription without looking the manager up, so closing also works when that manager
// was destroyed or replaced in the meantime.
void ClanConsoleWindow::OnConsoleClosed() {
    _clanChanged.Reset();
}

// Either "No Clan" or the name and id are visible, never both. Without a clan the two texts keep
// their old content, hidden, while the id to copy is emptied.
void ClanConsoleWindow::SetClan(const std::shared_ptr<Clans::Clan>& clan) {
    _noClanText->SetVisible(clan == nullptr);
    _clanNameText->SetVisible(clan != nullptr);
    _clanIdText->SetVisible(clan != nullptr);
    _clanId = clan ? clan->Id() : std::string();
    if (clan) {
        _clanNameText->SetText(clan->Name());
        _clanIdText->SetText(clan->Id());
    }
}

ResourceRequestsConsoleWindow::ResourceRequestsConsoleWindow(ClientSource client,
                                                             ServicesSource services)
    : _client(std::move(client))
    , _services(std::move(services)) {
    SetCaption("Resource Requests");
    _message = Console::LayoutHeightApiExtensions::SetFixedHeight(
        Console::StringInputFieldExtensions::AddStringInputField(*this), kRequestHeight);
    // The field serves as output only; `GetRequest` fills it and "Copy" takes whatever it holds,
    // including the text for no request.
    _message->SetInteractable(false);
    _message->InputField()->SetLineType(Engine::UI::InputField::LineType::MultiLineNewline);
    auto buttons = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleButtonExtensions::AddButton(*buttons, "Get Request", [this] { GetRequest(); });
    Console::ConsoleButtonExtensions::AddButton(
        *buttons, "Copy", [this] { Console::ConsoleUtils::SetClipboard(_message->Value()); });
}

void ResourceRequestsConsoleWindow::OnConsoleOpening() {
    const auto client = _client ? _client() : nullptr;
    SetInteractable(client && client->HasAccount());
    // Subscribes even when the client has no account yet, so that signing in with the console open
    // enables the window.
    if (client) {
        _accountChanged = client->AccountChanged().Subscribe(
            [this](std::shared_ptr<Loomwork::Nakama::IAccount> account) {
                SetInteractable(account != nullptr);
            });
    }
}

void ResourceRequestsConsoleWindow::OnConsoleClosed() {
    _accountChanged.Reset();
}

// Starts one fetch and returns at once; the coroutine writes the field when the answer arrives.
// Without services the press changes nothing.
void ResourceRequestsConsoleWindow::GetRequest() {
    const auto services = _services ? _services() : nullptr;
    if (!services) {
        return;
    }
    // Input is off while the request runs, to keep a second press from starting another.
    SetInteractable(false);
    // The coroutine takes its values as parameters, which are copied into its frame. Captures
    // would live in the temporary lambda, which is gone after this statement, while the coroutine
    // may still be suspended. `server` keeps the services alive; the window is a plain pointer and
    // has to outlive the request.
    Halden::Threading::TaskExtensions::Forget(
        [](ResourceRequestsConsoleWindow* window,
           std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> server) -> Runtime::Task<> {
            try {
                const auto request = co_await server->GetResourceRequestAsync();
                window->_message->SetValue(
                    request ? Quillbay::Services::ResourceRequestJsonText(*request)
                            : std::string(NoRequestText));
            } catch (...) {
                // The field keeps what it showed.
                Runtime::Console::LogError("[Dev Console]: Resource Requests: "
                                           + Runtime::ExceptionMessage(std::current_exception()));
            }
            // Stands after the catch-all, so that a failed request gives input back just as a
            // successful one does.
            window->SetInteractable(true);
        }(this, services));
}

ClanChatWindow::ClanChatWindow() {
    SetCaption("Clan chat");
    _message = Console::LayoutHeightApiExtensions::SetFixedHeight(
        Console::StringInputFieldExtensions::AddStringInputField(*this), kChatTextHeight);
    Console::ConsoleButtonExtensions::AddButton(*this, "Add as fake",
                                                [this] { AddFakeMessage(_message->Value()); });
}

// Checked at opening only, which is why `AddFakeMessage` repeats the checks at the press.
void ClanChatWindow::OnConsoleOpening() {
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    SetInteractable(clans && clans->Myself());
}

void ClanChatWindow::AddFakeMessage(const std::string& text) {
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    Clans::Chat* chat = clans ? clans->GetChat() : nullptr;
    // A chat can only have come from an existing manager, so once the first test passes `clans` is
    // not null in the second.
    if (chat == nullptr || !clans->Myself()) {
        return;
    }
    const std::shared_ptr<Clans::TextChatMessage> message =
        Clans::TextChatMessage::CreateLocal(Clans::TextMessageContent::FromPlayer(text),
                                            clans->Myself()->UserId(), clans->MyselfClanUser());
    // Set before the message is handed over, so neither the chat nor the screen receives it in
    // another state.
    message->Status = Clans::ChatMessageProgressType::Failure;
    chat->AddLocalMessage(message, INT_MAX);
    // The chat and the screen share the same message object. With no such screen found, the
    // message is only in the chat.
    if (const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<Clans::ClanChatScreen>()) {
        screen->TryShowMessage(message);
    }
}

TestChatConsoleWindow::TestChatConsoleWindow(std::shared_ptr<Clans::IClansDataProvider> provider)
    : _controller(std::make_unique<Clans::TestChatController>(std::move(provider))) {
    SetCaption("Test chat");
    _onlineText = Console::ConsoleTextExtensions::AddLabelProperty(*this, "Online", "");
    auto buttons = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    _openButton = Console::ConsoleButtonExtensions::AddButton(
        *buttons, "Open", [this] { _controller->OnOpenClicked(); });
    _connectButton = Console::ConsoleButtonExtensions::AddButton(
        *buttons, "Connect", [this] { _controller->OnConnectClicked(); });
    // `_message` is created further down, which works because the handler reads it through `this`
    // at the press. The controller gets the typed text and a callback that empties the field, and
    // it is the controller that runs the callback.
    _sendButton = Console::ConsoleButtonExtensions::AddButton(*buttons, "Send", [this] {
        _controller->OnSendClicked(_message->Value(), [this] { _message->SetValue(""); });
    });
    _message = Console::StringInputFieldExtensions::AddStringInputField(*this);
    _log = Console::LayoutHeightApiExtensions::SetFixedHeight(
        Console::StringInputFieldExtensions::AddStringInputField(*this), kRequestHeight);
    _log->SetInteractable(false);
    _log->InputField()->SetLineType(Engine::UI::InputField::LineType::MultiLineNewline);
    // Comes after all widgets exist, because `Refresh` touches them. The call below shows the
    // starting state, which no event has announced.
    _changed = _controller->Changed.Subscribe([this] { Refresh(); });
    Refresh();
}

// Defined here because the header only forward-declares the controller, and `unique_ptr` needs the
// complete type to delete it. `_changed` is the last member, so it is destroyed first, while the
// controller still exists.
TestChatConsoleWindow::~TestChatConsoleWindow() = default;

// Redraws everything from the controller, so an event needs to carry no details. When the buttons
// are free but no channel is joined, "Connect" takes input and "Send" does not; "Open" is never
// switched off here.
void TestChatConsoleWindow::Refresh() {
    _onlineText->SetText(_controller->OnlineText());
    _openButton->SetText(_controller->OpenButtonText());
    _connectButton->SetText(_controller->ConnectButtonText());
    const bool free = _controller->ButtonsInteractable();
    _connectButton->SetInteractable(free);
    _sendButton->SetInteractable(free && _controller->IsConnected());
    // The whole log replaces the shown text; nothing is appended.
    _log->SetValue(_controller->Log());
}

}  // namespace Game
