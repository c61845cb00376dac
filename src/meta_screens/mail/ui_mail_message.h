#pragma once

// One row of the inbox: the letter's icon, title and date, and the overlay that shows over a
// handled letter. The row's button opens the letter.

#include <string>
#include <tuple>

#include "liveops/mail/letter.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class UIMailMessage final : public Engine::Behaviour {
public:
    const Engine::Ref<Loomwork::UI::LoomButton>& LoomButton() const { return _loomButton; }

    const Loomwork::Mail::LetterPtr& MailData() const { return _mailData; }

    void SetMailData(Loomwork::Mail::LetterPtr letter) { _mailData = std::move(letter); }

    [[nodiscard]] std::string Title() const;
    void SetTitle(const std::string& title);
    [[nodiscard]] std::string Date() const;
    void SetDate(const std::string& date);
    void SetMessageIcon(const Engine::Ref<Engine::Sprite>& sprite);

    // The handled overlay shows exactly when the letter is no longer actual.
    void SetIsActual(bool actual);

    [[nodiscard]] bool IsActual() const { return _actual; }

    template <class Self = UIMailMessage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_group", &Self::_group),           Field("_titleText", &Self::_titleText),
            Field("_dateText", &Self::_dateText),     Field("_messageIcon", &Self::_messageIcon),
            Field("_loomButton", &Self::_loomButton), Field("_fadeRect", &Self::_fadeRect)};
    }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _group;
    Engine::Ref<Engine::UI::UIText> _titleText;
    Engine::Ref<Engine::UI::UIText> _dateText;
    Engine::Ref<Engine::UI::Image> _messageIcon;
    Engine::Ref<Loomwork::UI::LoomButton> _loomButton;
    Engine::Ref<Engine::SceneObject> _fadeRect;
    Loomwork::Mail::LetterPtr _mailData;
    bool _actual = true;
};

RUNTIME_TYPE_NAME(UIMailMessage, "Game.UIMailMessage");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIMailMessage);

}  // namespace Game
