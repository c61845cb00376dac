#pragma once

// The confirmations of the chests the player taps in the mine's field. Both open with the chest's
// settings record and answer whether the player takes the chest (the field then opens its loot)
// or closed the screen; they grant nothing, and the first answer is the only one. Their panel
// scales in over a fading shade and shrinks away as they close.
//
// The royal (VIP) chest's screen takes the chest with its one button.
//
// The unlock of an ancient chest the player tapped in the mine's field, opened with the chest's
// settings record: one button, chosen by the record, pays its price from the player's storage
// (or sends the player to the store for what is missing, the screen staying open), plays a
// rewarded ad or spends a ticket, or takes the chest for free.
//
//     MineMiniGameLockedChestScreen::Show(chest, [](bool taken) { ... });

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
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

// The parts both screens hold.
struct MineChestScreenViews {
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::CanvasGroup> buttonsGroup;
    Engine::Ref<Engine::UI::Button> getButton;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> shade;
};

// What both screens share: the close button's refusal, the panel that scales in over a fading
// shade and shrinks away as the screen closes, and the take that answers true once.
template <class TScreen>
class MineChestScreen
    : public Loomwork::UI::UIScreen<TScreen, SettingsRecords::SpecialContentChest, bool> {
public:
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float ButtonsShrinkSeconds = 0.15f;

    // The close button's answer: the chest stays.
    void Close() { Close(false); }

    void Close(const bool& result) override;

    // Scene configuration.
    void SetViews(MineChestScreenViews views) {
        _closeButton = std::move(views.closeButton);
        _buttonsGroup = std::move(views.buttonsGroup);
        _getButton = std::move(views.getButton);
        _canvasGroup = std::move(views.canvasGroup);
        _shade = std::move(views.shade);
    }

    template <class Self = MineChestScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_buttonsGroup", &Self::_buttonsGroup),
                          Field("_getButton", &Self::_getButton),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_chestSceneCanvas", &Self::_chestSceneCanvas)};
    }

protected:
    void Awake() override;
    // Plays the opening, after the screen has set up its buttons.
    void OnLoaded(const SettingsRecords::SpecialContentChest& chest) override;
    void OnDestroy() override;

    // Takes the chest: the buttons stop catching input and shrink away as the screen closes.
    void GetReward();

    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::CanvasGroup> _buttonsGroup;
    Engine::Ref<Engine::UI::Button> _getButton;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _chestSceneCanvas;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

class MineMiniGameLockedChestScreen final : public MineChestScreen<MineMiniGameLockedChestScreen> {
public:
    static constexpr const char* Placement = "mineminigame_locked_chest";
    static constexpr const char* AdsPlacement = "ad_rewarded_mineminigame_locked_chest";

    enum class Unlock {
        Price,
        Video,
        Free
    };

    // Free for a miner VIP with the free-chests bonus; else a price of a real resource in a count
    // of at least 1 first, then the video, else free.
    [[nodiscard]] static Unlock UnlockOf(const SettingsRecords::SpecialContentChest& chest);

    // Scene configuration.
    void SetUnlockButtons(Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> price,
                          Engine::Ref<TicketRewardedVideoButtonModule> video) {
        _priceButtonModule = std::move(price);
        _ticketRewardedVideoButtonModule = std::move(video);
    }

    template <class Self = MineMiniGameLockedChestScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(MineChestScreen::Fields<Self>(),
                              std::tuple{Field("_priceButtonModule", &Self::_priceButtonModule),
                                         Field("_ticketRewardedVideoButtonModule",
                                               &Self::_ticketRewardedVideoButtonModule)});
    }

protected:
    void OnLoaded(const SettingsRecords::SpecialContentChest& chest) override;

private:
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButtonModule;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
};

RUNTIME_TYPE_NAME(MineMiniGameLockedChestScreen, "Game.MineMiniGameLockedChestScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameLockedChestScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameLockedChestScreen);

class MineMiniGameRoyalChestScreen final : public MineChestScreen<MineMiniGameRoyalChestScreen> {
protected:
    void Awake() override;
    void OnLoaded(const SettingsRecords::SpecialContentChest& chest) override;
};

RUNTIME_TYPE_NAME(MineMiniGameRoyalChestScreen, "Game.MineMiniGameRoyalChestScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameRoyalChestScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameRoyalChestScreen);

// The shared parts compile once, in mine_mini_game_chest_screens.cc.
extern template class MineChestScreen<MineMiniGameLockedChestScreen>;
extern template class MineChestScreen<MineMiniGameRoyalChestScreen>;

}  // namespace Game
