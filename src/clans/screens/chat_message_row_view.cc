/*
 * Copies the state of one ChatMessageRow onto the scene objects of its row copy and hands button
 * presses back to that row. Awake subscribes to the buttons once, Follow swaps the row and
 * redraws, and Show pulls everything from the row again, so a change in the row stays unseen until
 * one of those two runs. The getters read the scene objects, not the row, and so report what was
 * really drawn. The row is a plain pointer that is not owned here: it has to stay alive until
 * Follow gets another row or null, or until OnDestroy.
 */
#include "clans/screens/chat_message_row_view.h"

#include "clans/screens/clan_chat_list.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

// A part may be unset, since not every row template has all of them; these helpers then do
// nothing, and the readers below report it as hidden or empty.
void ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void ShowButton(const Engine::Ref<Loomwork::UI::LoomButton>& button, bool shown,
                bool interactable) {
    if (button) {
        button->SceneObject()->SetActive(shown);
        button->SetInteractable(interactable);
    }
}

void ShowText(const Engine::Ref<Engine::UI::UIText>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// Activity in the hierarchy is what counts, so a part that is on inside a hidden parent still
// reads as hidden.
bool Shows(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

bool Shows(const Engine::Ref<Loomwork::UI::LoomButton>& button) {
    return button && button->SceneObject()->ActiveInHierarchy();
}

std::string Read(const Engine::Ref<Engine::UI::UIText>& text) {
    return text && text->SceneObject()->ActiveInHierarchy() ? text->Text() : std::string();
}

}  // namespace

ChatMessageRowView::ChatMessageRowView() = default;

ChatMessageRowView::~ChatMessageRowView() = default;

void ChatMessageRowView::Awake() {
    // The handler looks up _row at the press, not at the subscription, so one subscription serves
    // whichever row is followed later, and a press with no row does nothing.
    const auto press = [this](Engine::Ref<Loomwork::UI::LoomButton>& button,
                              Runtime::ScopedSubscription& clicked,
                              void (ChatMessageRow::*what)()) {
        if (button) {
            clicked = button->OnClick.Subscribe([this, what] {
                if (_row) {
                    (_row->*what)();
                }
            });
        }
    };
    press(_resendButton, _resendClicked, &ChatMessageRow::PressResend);
    press(_deleteButton, _deleteClicked, &ChatMessageRow::PressDelete);
    press(_helpButton, _helpClicked, &ChatMessageRow::PressHelp);
    press(_takeButton, _takeClicked, &ChatMessageRow::PressTake);
}

void ChatMessageRowView::OnDestroy() {
    // The handlers capture this, so they are dropped here, before the component goes away.
    _resendClicked = {};
    _deleteClicked = {};
    _helpClicked = {};
    _takeClicked = {};
    _row = nullptr;
}

void ChatMessageRowView::Follow(ChatMessageRow* row) {
    _row = row;
    Show();
}

void ChatMessageRowView::Show() {
    // A row without a message counts as no row. The copy is then only hidden: its texts and
    // _critical keep their old values until the next bound Show.
    const bool bound = _row && _row->Message();
    SceneObject()->SetActive(bound);
    if (!bound) {
        return;
    }
    const ChatMessageRow& row = *_row;
    ShowObject(_timeGroup, !row.TimeGroupText().empty());
    ShowText(_timeGroupText, row.TimeGroupText());
    ShowObject(_newMarker, row.ShowsNewMarker());
    ShowText(_senderText, row.SenderText());
    ShowText(_roleText, row.RoleText());
    ShowText(_timeText, row.TimeText());
    ShowText(_bodyText, row.BodyText());
    if (_bodyText) {
        if (const Engine::Ref<Engine::UI::RectTransform> rect =
                _bodyText->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            // The right edge's offset is negative when it lies inside the parent, so an inset of
            // 120 is stored as x = -120; y is kept as the template has it.
            rect->SetOffsetMax({-row.TextRightInset(), rect->OffsetMax().y});
        }
    }
    // The scheme is set only when the critical state changes, or while the component has none.
    // Without the second condition a fresh copy with an ordinary message would never get its
    // default scheme, because _critical already starts as false.
    if (_critical != row.IsCritical() || (_colorScheme && !_colorScheme->ColorScheme())) {
        _critical = row.IsCritical();
        if (_colorScheme) {
            _colorScheme->SetColorScheme(_critical ? _criticalScheme : _defaultScheme);
        }
    }
    ShowButton(_resendButton, row.IsFailed(), row.ButtonsInteractable());
    ShowButton(_deleteButton, row.IsFailed(), row.ButtonsInteractable());
    ShowObject(_footer, !row.FooterText().empty());
    ShowText(_footerText, row.FooterText());
    // While a request is busy its button stays where it is but takes no presses, and the dots
    // show.
    ShowButton(_helpButton, row.ShowsHelpButton(), !row.IsBusy());
    ShowButton(_takeButton, row.ShowsTakeButton(), !row.IsBusy());
    ShowObject(_busyDots, row.IsBusy());
}

float ChatMessageRowView::BodyRightInset() const {
    if (!_bodyText) {
        return 0;
    }
    const Engine::Ref<Engine::UI::RectTransform> rect =
        _bodyText->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    return rect ? -rect->OffsetMax().x : 0;
}

std::string ChatMessageRowView::TimeGroupText() const {
    return Read(_timeGroupText);
}

bool ChatMessageRowView::ShowsNewMarker() const {
    return Shows(_newMarker);
}

std::string ChatMessageRowView::SenderText() const {
    return Read(_senderText);
}

std::string ChatMessageRowView::RoleText() const {
    return Read(_roleText);
}

std::string ChatMessageRowView::TimeText() const {
    return Read(_timeText);
}

std::string ChatMessageRowView::BodyText() const {
    return Read(_bodyText);
}

std::string ChatMessageRowView::FooterText() const {
    return Read(_footerText);
}

bool ChatMessageRowView::ShowsResendAndDelete() const {
    return Shows(_resendButton) && Shows(_deleteButton);
}

bool ChatMessageRowView::ResendAndDeleteInteractable() const {
    // Looks only at whether both buttons take presses; hidden buttons can still answer true.
    return _resendButton && _deleteButton && _resendButton->Interactable()
           && _deleteButton->Interactable();
}

bool ChatMessageRowView::ShowsHelpButton() const {
    return Shows(_helpButton);
}

bool ChatMessageRowView::ShowsTakeButton() const {
    return Shows(_takeButton);
}

bool ChatMessageRowView::ShowsBusyDots() const {
    return Shows(_busyDots);
}

RUNTIME_RECORD_CONVERSIONS(ChatMessageRowView)
ENGINE_COMPONENT_TYPE(ChatMessageRowView)

}  // namespace Game::Clans
