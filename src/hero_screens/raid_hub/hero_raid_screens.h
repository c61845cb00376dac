#pragma once

// The hero-raid portal's two dialogs:
// - HeroRaidStartScreen asks whether to enter the next hero raid: it shows the raid's level and
//   the recommended hero level; Start answers entered, Close and a tap beside the dialog answer
//   not entered, and Info opens the info screen above it. The hint it answers is always None.
// - HeroRaidInfoScreen explains hero raids; a tap anywhere closes it, once its shade has come in
//   and one more second has passed.
//
//     HeroRaidStartScreen::Show(HeroRaidStartScreen::Input{.Level = 4},
//                               [](const HeroRaidStartScreen::Result& result) { ... });

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

struct HeroRaidStartInput {
    int Level = 0;
};

struct HeroRaidStartResult {
    bool IsEntered = false;
    ResourceHintResult HintResult = ResourceHintResult::None;
};

class HeroRaidStartScreen final
    : public Loomwork::UI::UIScreen<HeroRaidStartScreen, std::optional<HeroRaidStartInput>,
                                    HeroRaidStartResult> {
public:
    using Input = HeroRaidStartInput;
    using Result = HeroRaidStartResult;

    static constexpr float ShadeAlpha = 0.8f;
    static constexpr float PopSeconds = 0.2f;

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> level;
        Engine::Ref<Engine::UI::UIText> levelNumber;
        Engine::Ref<Engine::UI::UIText> recomendationLevel;
        Engine::Ref<Loomwork::UI::LoomButton> startButton;
        Engine::Ref<Loomwork::UI::LoomButton> infoButton;
        Engine::Ref<Loomwork::UI::LoomButton> closeButton;
        Engine::Ref<Loomwork::UI::LoomButton> touchBlocker;
        // The groups that come in one by one, in their order, then the close button's.
        std::vector<Engine::Ref<Engine::UI::CanvasGroup>> elementGroups;
        Engine::Ref<Engine::UI::CanvasGroup> closeButtonCanvas;
    };

    // For scenes built in code; the element groups beyond the eight are ignored.
    void SetViews(Views views);

    // The level number and the recommended level as the dialog writes them.
    std::string LevelNumberText() const;
    std::string RecommendedLevelText() const;

    // Closes as not entered.
    void Close() { Close(Result{}); }

    // The animated close; the first answer wins.
    void Close(const Result& result) override;

    // Closes as not entered once the body takes input; suppressed while it pops in or out.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = HeroRaidStartScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_level", &Self::_level),
                          Field("_levelNumber", &Self::_levelNumber),
                          Field("_recomendationLevel", &Self::_recomendationLevel),
                          Field("_startButton", &Self::_startButton),
                          Field("_infoButton", &Self::_infoButton),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_iconCrown", &Self::_iconCrown),
                          Field("_captionCanvas", &Self::_captionCanvas),
                          Field("_levelCanvas", &Self::_levelCanvas),
                          Field("_levelNumberCanvas", &Self::_levelNumberCanvas),
                          Field("_tokenCounter", &Self::_tokenCounter),
                          Field("_recomendationLevelCanvas", &Self::_recomendationLevelCanvas),
                          Field("_startButtonCanvas", &Self::_startButtonCanvas),
                          Field("_infoButtonCanvas", &Self::_infoButtonCanvas),
                          Field("_closeButtonCanvas", &Self::_closeButtonCanvas)};
    }

protected:
    void OnLoaded(const std::optional<Input>& input) override;
    void OnDestroy() override;

private:
    // The groups that come in one by one, in their order.
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> ElementGroups() const;

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _level;
    Engine::Ref<Engine::UI::UIText> _levelNumber;
    Engine::Ref<Engine::UI::UIText> _recomendationLevel;
    Engine::Ref<Loomwork::UI::LoomButton> _startButton;
    Engine::Ref<Loomwork::UI::LoomButton> _infoButton;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Engine::UI::CanvasGroup> _iconCrown;
    Engine::Ref<Engine::UI::CanvasGroup> _captionCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _levelCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _levelNumberCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _tokenCounter;
    Engine::Ref<Engine::UI::CanvasGroup> _recomendationLevelCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _startButtonCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _infoButtonCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _closeButtonCanvas;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

class HeroRaidInfoScreen final : public Loomwork::UI::UIScreen<HeroRaidInfoScreen> {
public:
    static constexpr float ShadeAlpha = 0.8f;
    // After the shade has come in, the wait before a tap closes the screen.
    static constexpr float TapWaitSeconds = 1;

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> rootContent;
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Loomwork::UI::LoomButton> touchBlocker;
        Engine::Ref<Engine::UI::UIText> recomendationLevel;
        Engine::Ref<Engine::UI::UIText> tapToSkipText;
    };

    // For scenes built in code (without element groups).
    void SetViews(Views views);

    void Close() { Close(Loomwork::UI::UntypedScreenValue{}); }

    // The animated close; the first close wins.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // Switches the touch blocker, which closes the screen.
    void EnableInteraction(bool enable);

    // Closes once the content takes input; suppressed otherwise.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = HeroRaidInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootContent", &Self::_rootContent),
                          Field("_shade", &Self::_shade),
                          Field("_icon", &Self::_icon),
                          Field("_caption", &Self::_caption),
                          Field("_info1", &Self::_info1),
                          Field("_info2", &Self::_info2),
                          Field("_recomendation", &Self::_recomendation),
                          Field("_recomendationLevel", &Self::_recomendationLevel),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_tapToSkipText", &Self::_tapToSkipText)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> ElementGroups() const;

    Engine::Ref<Engine::UI::CanvasGroup> _rootContent;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _icon;
    Engine::Ref<Engine::UI::CanvasGroup> _caption;
    Engine::Ref<Engine::UI::CanvasGroup> _info1;
    Engine::Ref<Engine::UI::CanvasGroup> _info2;
    Engine::Ref<Engine::UI::CanvasGroup> _recomendation;
    Engine::Ref<Engine::UI::UIText> _recomendationLevel;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _tapToSkipText;
    Runtime::ScopedSubscription _tapped;
};

RUNTIME_TYPE_NAME(HeroRaidStartScreen, "Game.HeroRaidStartScreen");
RUNTIME_TYPE_NAME(HeroRaidInfoScreen, "Game.HeroRaidInfoScreen");

// The conversions of these screens' fields compile once, in hero_raid_screens.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HeroRaidStartScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HeroRaidStartScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HeroRaidInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HeroRaidInfoScreen);

}  // namespace Game
