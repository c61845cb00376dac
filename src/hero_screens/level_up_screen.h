#pragma once

// The celebration of a rise of the player's level: the new level, health and attack before and
// after, and the level's rewards. The first tap keeps the rewards in the save (a game closed
// meanwhile drops them at the next island start) and shows the way-out interstitial when one is
// available; the tap after it, or the first one without an ad, closes, and the rewards drop at
// the hero's feet. One screen at a time: a rise while it is open shows again at its close when
// the level is still not the one shown.
//
//     LevelUpScreen::ShowForLevelUp();

#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/change_counters.h"
#include "hero_screens/change_preview_element.h"
#include "hero_screens/item_info_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_price.h"
#include "ui/screens/ui_screen.h"

namespace Game {

struct LevelUpResult {
    std::vector<ResourcePrice> Rewards;
};

class LevelUpScreen final
    : public Loomwork::UI::UIScreen<LevelUpScreen, Loomwork::UI::UntypedScreenValue,
                                    LevelUpResult> {
public:
    using Result = LevelUpResult;

    static constexpr const char* InterstitialPlacement = "ad_interstitial_levelup_screen_out";
    static constexpr const char* RewardPlacement = "lever_up_reward";
    static constexpr float ShadeAlpha = 0.9f;
    static constexpr float OpenSeconds = 0.4f;
    static constexpr float CloseSeconds = 0.2f;

    // Opens the screen for the player's level, or, while one is open, shows again at its close.
    static void ShowForLevelUp();

    // Empties nothing yet: closes with the rewards, which drop once the screen has gone.
    void Close();
    void Close(const Result& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    // The touch blocker's tap.
    void TapToContinue();

    int Level() const { return _level; }

    const std::vector<ResourcePrice>& Rewards() const { return _rewards; }

    const Engine::Ref<ItemStatsList>& StatsList() const { return _statsList; }

    const Engine::Ref<ChangePreviewList>& RewardsList() const { return _rewardsList; }

    const Engine::Ref<VisibleCounterView>& RunesCounter() const { return _runesCounter; }

    bool TapEnabled() const { return _touchBlocker && _touchBlocker->IsInteractable(); }

    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::UI::UIText> levelText;
        Engine::Ref<ItemStatsList> statsList;
        Engine::Ref<ChangePreviewList> rewardsList;
        Engine::Ref<VisibleCounterView> runesCounter;
    };

    void SetViews(Views views);

    template <class Self = LevelUpScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_levelText", &Self::_levelText),
                          Field("_statsList", &Self::_statsList),
                          Field("_rewardsList", &Self::_rewardsList),
                          Field("_runesCounter", &Self::_runesCounter)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowStats();
    void ShowRewards();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _levelText;
    Engine::Ref<ItemStatsList> _statsList;
    Engine::Ref<ChangePreviewList> _rewardsList;
    Engine::Ref<VisibleCounterView> _runesCounter;

    int _level = 0;
    std::vector<ResourcePrice> _rewards;
    bool _interstitialShowed = false;
    bool _interstitialShowing = false;
    Runtime::ScopedSubscription _tap;
};

RUNTIME_TYPE_NAME(LevelUpScreen, "Game.LevelUpScreen");

// The conversions of LevelUpScreen's fields compile once, in level_up_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelUpScreen);

}  // namespace Game
