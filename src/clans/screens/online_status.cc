/*
 * Ties two labels and a colour scheme to the clans chat. Enabling takes the current online count,
 * subscribes to later ones and registers for connection changes; disabling drops both links.
 * Counts land in _count, which the label's formatter reads whenever it runs, while the connection
 * flag picks the active label and the scheme. The count label has to be in place before Awake,
 * where the formatter is installed.
 */
#include "clans/screens/online_status.h"

#include <memory>
#include <utility>

#include "clans/chat.h"
#include "clans/chat_connection.h"
#include "clans/clans_manager.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Clans {

void OnlineStatus::SetParts(Parts parts) {
    _onlineCountText = std::move(parts.onlineCountText);
    _offlineText = std::move(parts.offlineText);
    _colorSchemeComponent = std::move(parts.colorSchemeComponent);
    _connectedScheme = std::move(parts.connectedScheme);
    _disconnectedScheme = std::move(parts.disconnectedScheme);
}

void OnlineStatus::Awake() {
    if (!_onlineCountText) {
        return;
    }
    // Held weakly: the label is the status's own part, so a strong hold would keep both alive.
    const std::weak_ptr<OnlineStatus> self = Engine::Ref<OnlineStatus>::From(this).Shared();
    // The pattern is the localized text: "{0} online" with a _count of 3 gives "3 online". The
    // count is read when the formatter runs, not when it is installed, and a status already gone
    // reads as 0.
    _onlineCountText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
        [self](const Runtime::CulturePtr&, const std::string& pattern) {
            const std::shared_ptr<OnlineStatus> status = self.lock();
            return Runtime::Format(pattern, status ? status->_count : 0);
        }));
}

// Picks the label by _connected, not by which object is active; a missing label or text component
// gives an empty string.
std::string OnlineStatus::ShownText() const {
    const auto& label = _connected ? _onlineCountText : _offlineText;
    const auto text = label ? label->SceneObject()->GetComponent<Engine::UI::UIText>() : nullptr;
    return text ? text->Text() : std::string();
}

void OnlineStatus::OnEnable() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager) {
        return;
    }
    if (Chat* chat = manager->GetChat()) {
        // Seeds the count by hand, so the label need not wait for the next OnlineChanged.
        OnOnlineChanged(chat->OnlineCount());
        _onlineChanged = chat->OnlineChanged.Subscribe(this, &OnlineStatus::OnOnlineChanged);
    }
    if (ChatConnection* connection = manager->GetChatConnection()) {
        // Told the connection's state at once.
        connection->AddConnectionListener(Engine::Ref<OnlineStatus>::From(this).Shared());
        _registered = true;
    } else {
        // With no connection to report a state, the offline look is applied here.
        OnConnectionStatusUpdated(false);
    }
}

void OnlineStatus::OnDisable() {
    // Replacing the scoped subscription with an empty one ends it, so counts raised while disabled
    // do not reach _count.
    _onlineChanged = {};
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    ChatConnection* connection = manager ? manager->GetChatConnection() : nullptr;
    // Manager and connection are looked up afresh because either may be null by now.
    if (_registered && connection) {
        connection->RemoveConnectionListener(this);
    }
    _registered = false;
}

void OnlineStatus::OnOnlineChanged(int count) {
    // Stored before the refresh, since the formatter reads the field.
    _count = count;
    if (_onlineCountText) {
        _onlineCountText->UpdateView(true);
    }
}

void OnlineStatus::OnConnectionStatusUpdated(bool isConnected) {
    _connected = isConnected;
    if (_offlineText) {
        _offlineText->SceneObject()->SetActive(!isConnected);
    }
    if (_onlineCountText) {
        _onlineCountText->SceneObject()->SetActive(isConnected);
    }
    if (_colorSchemeComponent) {
        _colorSchemeComponent->SetColorScheme(isConnected ? _connectedScheme : _disconnectedScheme);
    }
}

RUNTIME_RECORD_CONVERSIONS(OnlineStatus)
ENGINE_COMPONENT_TYPE(OnlineStatus)

}  // namespace Game::Clans
