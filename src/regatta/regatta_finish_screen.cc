/*
 * Fills the finish screen, plays its entrance and lets one button press close it. Loading sets the
 * texts and converted entries before the animation starts, and input counts only once the entrance
 * has ended. Both kinds of button end in the same closing path, which differs only in whether the
 * mail list opens afterwards. Widgets the scene leaves unset are skipped, and without a popup
 * animation the screen opens and closes at once.
 */
#include "regatta/regatta_finish_screen.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_manager_services.h"
#include "hud/basic_popup_animation.h"
#include "liveops/mail/mail_service.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/text_utils.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {

namespace {

void ShowIcon(Engine::UI::Image* image, ResourceType type) {
    if (!image) {
        return;
    }
    const SpriteReference* icon =
        GameSettings::IsReady() ? GameSettings::Get().GetResourceIcon(type) : nullptr;
    // A missing icon clears the sprite. The same image is reused for each converted entry, so
    // keeping the old sprite would show the previous entry's icon.
    image->SetSprite(icon ? Engine::Ref<Engine::Sprite>(icon->Asset()) : nullptr);
}

}  // namespace

bool RegattaFinishScreen::IsConvertedSectionShown() const {
    return _convertedResourceSection && _convertedResourceSection->SceneObject()->ActiveSelf();
}

std::string RegattaFinishScreen::ConvertedTotalText() const {
    return IsConvertedSectionShown() && _convertToText ? _convertToText->Text() : std::string();
}

bool RegattaFinishScreen::IsInteractable() const {
    return _interactable && !IsClosing();
}

void RegattaFinishScreen::OnLoaded(const RegattaFinishScreenInput& input) {
    _input = input;
    // Dropping the old subscriptions first keeps a second load from handling one tap twice.
    _taps.clear();
    if (_btnGotIt) {
        _taps.push_back(_btnGotIt->OnClick.Subscribe([this] { Leave(true); }));
    }
    for (const auto& button : _closeButtons) {
        if (button) {
            _taps.push_back(button->OnClick.Subscribe([this] { Leave(false); }));
        }
    }
    SetData();
    AnimateIn();
    // The place reward's letter comes with the mail's next sync.
    Loomwork::Mail::MailService& mail = Loomwork::Mail::MailService::Instance();
    if (mail.IsEnabled()) {
        mail.SyncLetters();
    }
    UIScreen::OnLoaded(input);
}

void RegattaFinishScreen::SetData() {
    const auto& localization = Loomwork::Localization::LocalizationService::Instance();
    if (_message) {
        // The clan's name is the players' own: its markup shows as text.
        _message->SetText(localization.GetLocalizedString(
            RewardsEarnedKey,
            Loomwork::Localization::TextUtils::EscapeMarkup(_input.ClanName.value_or(""))));
    }
    if (_buttonText) {
        _buttonText->SetText(localization.GetLocalizedString(ButtonRewardsEarnedKey));
    }
    ShowConvertedResources();
}

void RegattaFinishScreen::ShowConvertedResources() {
    _convertedEntries.clear();
    if (!_convertedResourceSection) {
        return;
    }
    const std::vector<ConvertedResourceInfo>& infos = _input.ConvertedResourceInfos;
    _convertedResourceSection->SceneObject()->SetActive(!infos.empty());
    if (infos.empty() || !_convertedFromResourceTemplate) {
        return;
    }
    Engine::SceneObject& entry = *_convertedFromResourceTemplate->SceneObject();
    // The template is active while it is copied so that the copies are visible, and is hidden
    // after the loop so that it does not show as an extra entry. Each copy is taken after the icon
    // and text are set, so that it carries its own entry's values.
    entry.SetActive(true);
    // Hostile amounts saturate rather than wrap.
    std::int64_t total = 0;
    for (const ConvertedResourceInfo& info : infos) {
        ShowIcon(_convertFromIcon.Get(), info.convertedFrom);
        if (_convertFromText) {
            _convertFromText->SetText(std::to_string(info.convertedFromAmount));
        }
        const Engine::Ref<Engine::SceneObject> copy =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(entry,
                                                                   entry.Transform().Parent());
        _convertedEntries.push_back(copy->GetComponent<Engine::UI::RectTransform>());
        total += info.convertedToAmount;
    }
    entry.SetActive(false);
    // One icon stands for the whole total, so the entries are expected to share the first one's
    // target resource.
    ShowIcon(_convertToIcon.Get(), infos.front().convertedTo);
    if (_convertToText) {
        // The sum is held in 64 bits and limited only for display: two amounts of 2000000000 show
        // as 2147483647.
        _convertToText->SetText(
            std::to_string(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max())));
    }
}

void RegattaFinishScreen::AnimateIn() {
    _interactable = false;
    if (!_popupAnimation) {
        // This returns before the body is made transparent, since no animation would fade it back
        // in.
        _interactable = true;
        return;
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        _canvasGroup->SetInteractable(false);
    }
    // The animation may end after the screen has gone or begun to close, so the callback checks
    // both before it allows input.
    _popupAnimation->AnimateIn([self = Engine::Ref<RegattaFinishScreen>::From(this)] {
        if (self && !self->IsClosing()) {
            self->_interactable = true;
        }
    });
}

void RegattaFinishScreen::Leave(bool openMail) {
    // The order counts: a tap during the entrance stops at the first test and does not begin
    // closing, so a later tap still works. After the first accepted tap, further ones are refused.
    if (!IsInteractable() || !BeginClosing()) {
        return;
    }
    _interactable = false;
    ClosingStarted();
    auto close = [self = Engine::Ref<RegattaFinishScreen>::From(this), openMail] {
        if (!self) {
            return;
        }
        // The screen closes before the mail list opens. The flag is captured by value because the
        // animation can run this after Leave has returned.
        self->UIScreen::Close({});
        if (openMail) {
            GameManagerServices::Current().OpenMailScreenOnRaceLetter(RaceRewardLetter::Place);
        }
    };
    if (_popupAnimation) {
        _popupAnimation->AnimateOut(std::move(close));
    } else {
        close();
    }
}

void RegattaFinishScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void RegattaFinishScreen::OnDestroy() {
    // The tap handlers hold a bare pointer to this screen, so they are dropped before the base
    // class tears it down.
    _taps.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(RegattaFinishScreen)
ENGINE_COMPONENT_TYPE(RegattaFinishScreen)

}  // namespace Game::Regatta
