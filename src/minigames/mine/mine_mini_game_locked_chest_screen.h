#pragma once

// The unlock of an ancient chest the player tapped in the mine's field, opened with the chest's
// settings record: one button, chosen by the record, pays its price from the player's storage
// (or sends the player to the store for what is missing, the screen staying open), plays a
// rewarded ad or spends a ticket, or takes the chest for free. The answer tells whether the
// player takes the chest (the field then opens its loot) or closed the screen; the screen grants
// nothing, and the first answer is the only one.
//
//     MineMiniGameLockedChestScreen::Show(chest, [](bool taken) { ... });

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/mine_mini_game_settings.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
}  // namespace Engine::UI

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}  // namespace Sunmeadow::UI

namespace Game {

class TicketRewardedVideoButtonModule;

class MineMiniGameLockedChestScreen final
    : public Loomwork::UI::UIScreen<MineMiniGameLockedChestScreen,
                                    GameSettings::SpecialContentChest, bool> {
public:
    static constexpr const char* Placement = "mineminigame_locked_chest";
    static constexpr const char* AdsPlacement = "ad_rewarded_mineminigame_locked_chest";
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float ButtonsShrinkSeconds = 0.15f;

    enum class Unlock {
        Price,
        Video,
        Free
    };

    // A price of a real resource in a count of at least 1 first, then the video, else free.
    [[nodiscard]] static Unlock UnlockOf(const GameSettings::SpecialContentChest& chest);

    // The close button's answer: the chest stays.
    void Close() { Close(false); }

    void Close(const bool& result) override;

    template <class Self = MineMiniGameLockedChestScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_closeButton", &Self::_closeButton),
            Field("_buttonsGroup", &Self::_buttonsGroup),
            Field("_priceButtonModule", &Self::_priceButtonModule),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_getButton", &Self::_getButton),
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_shade", &Self::_shade),
            Field("_chestSceneCanvas", &Self::_chestSceneCanvas)};
    }

protected:
    void Awake() override;
    void OnLoaded(const GameSettings::SpecialContentChest& chest) override;
    void OnDestroy() override;

private:
    // Takes the chest: the buttons stop catching input and shrink away as the screen closes.
    void GetReward();

    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::CanvasGroup> _buttonsGroup;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButtonModule;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Engine::UI::Button> _getButton;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _chestSceneCanvas;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MineMiniGameLockedChestScreen, "Game.MineMiniGameLockedChestScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameLockedChestScreen);

}  // namespace Game
