#pragma once

// The season's end: the message with the player's clan name, the resources converted at the end
// (one entry each, with their converted total; hidden without any) and the got-it button, which
// opens the mail list where the place reward arrives. It pops in and out (0.3 s each way, as the
// race's popups do) and closes once; it has no back-button close and the race's end does not
// close it.
//
//     RegattaFinishScreen::Show(RegattaFinishScreen::SceneName, {rank, clanName, {}});

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/store_descriptor.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class RichTextLabel;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Sunmeadow {
class BasicPopupAnimation;
}

namespace Game::Regatta {

struct RegattaFinishScreenInput {
    // The clan's final place, -1 when unknown.
    int Rank = -1;
    std::optional<std::string> ClanName;
    std::vector<ConvertedResourceInfo> ConvertedResourceInfos;
};

class RegattaFinishScreen final
    : public Loomwork::UI::UIScreen<RegattaFinishScreen, RegattaFinishScreenInput,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "RegattaFinishScreen";
    static constexpr const char* RewardsEarnedKey = "regatta_end_message_key";
    static constexpr const char* ButtonRewardsEarnedKey = "regatta_end_button_key";

    const RegattaFinishScreenInput& Input() const { return _input; }

    const Engine::Ref<Engine::UI::RichTextLabel>& Message() const { return _message; }

    const Engine::Ref<Engine::UI::UIText>& ButtonText() const { return _buttonText; }

    // The converted entries' copies, in their order, and the converted total's text; none and
    // empty while the section is hidden.
    const std::vector<Engine::Ref<Engine::UI::RectTransform>>& ConvertedEntries() const {
        return _convertedEntries;
    }

    [[nodiscard]] bool IsConvertedSectionShown() const;

    [[nodiscard]] std::string ConvertedTotalText() const;

    // Once the entrance has ended and until a button is pressed.
    [[nodiscard]] bool IsInteractable() const;

    // The got-it button (true) or a close button (false): the popup animates out, then closes,
    // and with `openMail` opens the mail list.
    void Leave(bool openMail);

    // The season's end is acknowledged with a button only.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = RegattaFinishScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_popupAnimation", &Self::_popupAnimation),
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_message", &Self::_message),
            Field("_buttonText", &Self::_buttonText),
            Field("_btnGotIt", &Self::_btnGotIt),
            Field("_closeButtons", &Self::_closeButtons),
            Field("_convertedResourceSection", &Self::_convertedResourceSection),
            Field("_convertedFromResourceTemplate", &Self::_convertedFromResourceTemplate),
            Field("_convertFromIcon", &Self::_convertFromIcon),
            Field("_convertFromText", &Self::_convertFromText),
            Field("_convertToIcon", &Self::_convertToIcon),
            Field("_convertToText", &Self::_convertToText)};
    }

protected:
    void OnLoaded(const RegattaFinishScreenInput& input) override;
    void OnDestroy() override;

private:
    void SetData();
    void ShowConvertedResources();
    void AnimateIn();

    Engine::Ref<Sunmeadow::BasicPopupAnimation> _popupAnimation;
    // The popup's body, which the animation fades and scales.
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::RichTextLabel> _message;
    Engine::Ref<Engine::UI::UIText> _buttonText;
    Engine::Ref<Loomwork::UI::LoomButton> _btnGotIt;
    std::vector<Engine::Ref<Loomwork::UI::LoomButton>> _closeButtons;
    Engine::Ref<Engine::UI::RectTransform> _convertedResourceSection;
    Engine::Ref<Engine::UI::RectTransform> _convertedFromResourceTemplate;
    Engine::Ref<Engine::UI::Image> _convertFromIcon;
    Engine::Ref<Engine::UI::UIText> _convertFromText;
    Engine::Ref<Engine::UI::Image> _convertToIcon;
    Engine::Ref<Engine::UI::UIText> _convertToText;

    RegattaFinishScreenInput _input;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> _convertedEntries;
    bool _interactable = false;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(RegattaFinishScreen, "Game.Regatta.RegattaFinishScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaFinishScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaFinishScreen);

}  // namespace Game::Regatta
