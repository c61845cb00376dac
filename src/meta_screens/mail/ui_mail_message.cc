/*
 * Passes a mail row's content on to the scene components it refers to; the title and date live in
 * those text components, and the getters read them back from there. A part whose reference is
 * unset is skipped, so its getter returns an empty string.
 */
#include "meta_screens/mail/ui_mail_message.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game {

std::string UIMailMessage::Title() const {
    return _titleText ? _titleText->Text() : std::string();
}

void UIMailMessage::SetTitle(const std::string& title) {
    if (_titleText) {
        _titleText->SetText(title);
    }
}

std::string UIMailMessage::Date() const {
    return _dateText ? _dateText->Text() : std::string();
}

void UIMailMessage::SetDate(const std::string& date) {
    if (_dateText) {
        _dateText->SetText(date);
    }
}

void UIMailMessage::SetMessageIcon(const Engine::Ref<Engine::Sprite>& sprite) {
    if (_messageIcon) {
        _messageIcon->SetSprite(sprite);
    }
}

void UIMailMessage::SetIsActual(bool actual) {
    // Stored before the overlay check, so IsActual answers correctly even on a row without an
    // overlay.
    _actual = actual;
    if (_fadeRect) {
        _fadeRect->SetActive(!actual);
    }
}

RUNTIME_RECORD_CONVERSIONS(UIMailMessage)

}  // namespace Game
