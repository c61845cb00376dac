#pragma once

// What the player earned while away, one row per resource: the close button drops it as pickups
// beside the hero, a watched rewarded ad drops it doubled, the back button (once the panel
// stands) closes without giving. It gives once an opening, whichever path comes first, and a
// row of no or a negative amount gives nothing. The caller brings the list:
//
//     WelcomeBackScreen::Show({.WelcomeBackData = {{ResourceType::Money, 120}}});

#include <tuple>
#include <vector>

#include "extensions/core/template_list.h"
#include "hero_screens/change_preview_element.h"
#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {

struct WelcomeBackData {
    ResourceType Type = ResourceType::None;
    int Value = 0;

    template <class Self = WelcomeBackData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Type", &Self::Type),
                          Runtime::Field("Value", &Self::Value)};
    }
};

struct WelcomeBackParameters {
    std::vector<Game::WelcomeBackData> WelcomeBackData;
};

// One row a resource: its icon and amount.
class WelcomeBackElementsList final : public Tarn::TemplateList<ChangePreviewElement> {};

class WelcomeBackScreen final : public PopupScreen<WelcomeBackScreen, WelcomeBackParameters,
                                                   Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* Placement = "welcome_back_screen";
    static constexpr const char* AdPlacement = "ad_rewarded_welcome_back";

    using PopupScreen::Close;

    const Engine::Ref<WelcomeBackElementsList>& Rows() const { return _rows; }

    [[nodiscard]] bool IsGiven() const { return _given; }

    template <class Self = WelcomeBackScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade), Field("_panel", &Self::_panel),
                          Field("_doubleButton", &Self::_doubleButton),
                          Field("_closeButton", &Self::_closeButton), Field("_rows", &Self::_rows)};
    }

protected:
    void Awake() override;
    void OnLoaded(const WelcomeBackParameters& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _panel; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    // The earned resources, doubled or not, at the hero; nothing after the first time.
    void AddEarnedReward(bool isDouble);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _panel;
    Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> _doubleButton;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<WelcomeBackElementsList> _rows;

    std::vector<Game::WelcomeBackData> _earned;
    bool _given = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(WelcomeBackElementsList, "Game.WelcomeBackElementsList");
RUNTIME_TYPE_NAME(WelcomeBackScreen, "Game.WelcomeBackScreen");

// The conversions of these components' fields compile once, in welcome_back_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WelcomeBackElementsList);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WelcomeBackScreen);

}  // namespace Game
