#pragma once

// The scene's look of a chat row: the day header, the new-messages marker, the sender with the
// role and the age, the message's text (inset on the right while a failed message's resend and
// delete buttons stand there), the critical colours of a kick of the player, and a request's
// footer with its help or take button. The chat list copies the screen's template once per row
// it keeps and shows each row's state on its copy; the copy's buttons press the row's.

#include <string>
#include <tuple>

#include "extensions/core/color_scheme.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Tarn::UI {
class ColorSchemeComponent;
}

namespace Game::Clans {

class ChatMessageRow;

class ChatMessageRowView final : public Engine::Behaviour {
public:
    ChatMessageRowView();
    ~ChatMessageRowView() override;

    // Follows the row: shows what it shows and passes the buttons' presses on to it; null lets go.
    void Follow(ChatMessageRow* row);

    // Draws the attached row's state (an empty copy without one).
    void Show();

    // The text's right inset now, as its rect stands.
    [[nodiscard]] float BodyRightInset() const;

    [[nodiscard]] bool ShowsCriticalScheme() const { return _critical; }

    // What the copy shows now, as a player reads it: a hidden part's text reads empty.
    [[nodiscard]] std::string TimeGroupText() const;
    [[nodiscard]] bool ShowsNewMarker() const;
    [[nodiscard]] std::string SenderText() const;
    [[nodiscard]] std::string RoleText() const;
    [[nodiscard]] std::string TimeText() const;
    [[nodiscard]] std::string BodyText() const;
    [[nodiscard]] std::string FooterText() const;
    // The failed message's resend and delete buttons, and whether they take presses.
    [[nodiscard]] bool ShowsResendAndDelete() const;
    [[nodiscard]] bool ResendAndDeleteInteractable() const;
    [[nodiscard]] bool ShowsHelpButton() const;
    [[nodiscard]] bool ShowsTakeButton() const;
    [[nodiscard]] bool ShowsBusyDots() const;

    template <class Self = ChatMessageRowView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_timeGroup", &Self::_timeGroup),
                          Field("_timeGroupText", &Self::_timeGroupText),
                          Field("_newMarker", &Self::_newMarker),
                          Field("_senderText", &Self::_senderText),
                          Field("_roleText", &Self::_roleText),
                          Field("_timeText", &Self::_timeText),
                          Field("_bodyText", &Self::_bodyText),
                          Field("_colorScheme", &Self::_colorScheme),
                          Field("_defaultScheme", &Self::_defaultScheme),
                          Field("_criticalScheme", &Self::_criticalScheme),
                          Field("_resendButton", &Self::_resendButton),
                          Field("_deleteButton", &Self::_deleteButton),
                          Field("_footer", &Self::_footer),
                          Field("_footerText", &Self::_footerText),
                          Field("_helpButton", &Self::_helpButton),
                          Field("_takeButton", &Self::_takeButton),
                          Field("_busyDots", &Self::_busyDots)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ChatMessageRow* _row = nullptr;
    bool _critical = false;
    Engine::Ref<Engine::SceneObject> _timeGroup;
    Engine::Ref<Engine::UI::UIText> _timeGroupText;
    Engine::Ref<Engine::SceneObject> _newMarker;
    Engine::Ref<Engine::UI::UIText> _senderText;
    Engine::Ref<Engine::UI::UIText> _roleText;
    Engine::Ref<Engine::UI::UIText> _timeText;
    Engine::Ref<Engine::UI::UIText> _bodyText;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _colorScheme;
    Tarn::ColorScheme _defaultScheme;
    Tarn::ColorScheme _criticalScheme;
    Engine::Ref<Loomwork::UI::LoomButton> _resendButton;
    Engine::Ref<Loomwork::UI::LoomButton> _deleteButton;
    Engine::Ref<Engine::SceneObject> _footer;
    Engine::Ref<Engine::UI::UIText> _footerText;
    Engine::Ref<Loomwork::UI::LoomButton> _helpButton;
    Engine::Ref<Loomwork::UI::LoomButton> _takeButton;
    Engine::Ref<Engine::SceneObject> _busyDots;
    Runtime::ScopedSubscription _resendClicked;
    Runtime::ScopedSubscription _deleteClicked;
    Runtime::ScopedSubscription _helpClicked;
    Runtime::ScopedSubscription _takeClicked;
};

RUNTIME_TYPE_NAME(ChatMessageRowView, "Game.Clans.ChatMessageRowView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChatMessageRowView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ChatMessageRowView);

}  // namespace Game::Clans
