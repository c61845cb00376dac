/*
 * Shows the player's new level in a popup with the stats before and after it and the level's
 * rewards, then hands those rewards to the world when it closes. ShowForLevelUp opens the screen,
 * or leaves a note in a file-level flag if one is already up. Loading fills the views and keeps
 * taps off until the canvas group is interactable. A tap stores the rewards in the save, may run
 * an interstitial first, and closes with the rewards as the result. The close callback drops them,
 * clears the stored copy and opens the screen again if the level rose meanwhile.
 */
#include "hero_screens/level_up_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "game/play/session_level_services.h"
#include "game/play/session_screen_services.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/level_up_screen_opening.h"
#include "hero_screens/popup_motion.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/level_boost_set.h"
#include "settings/resource_extensions.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/gameplay_data.h"

namespace Game {

namespace {

// A rise while the screen is open: the screen shows again at its close.
bool gShowAgain = false;
// The level the open or last screen showed.
int gShownLevel = 0;

int PlayerLevel() {
    const auto save = CurrentSaveArea<ExperienceArea>();
    return save ? save->PlayerXPLevel() : 1;
}

bool IsRune(ResourceType type) {
    return std::find(ResourceExtensions::RunesList.begin(), ResourceExtensions::RunesList.end(),
                     type)
           != ResourceExtensions::RunesList.end();
}

// At most two decimals, without trailing zeros: 12.5 gives "12.5" and 12 gives "12".
std::string Amount(float value) {
    return Runtime::Format("{0:0.##}", value);
}

// The rewards the tap kept, dropped at the hero's feet; the save forgets them once they lie
// there, so a failed drop keeps them for the next island start.
void DropRewards(const LevelUpResult& result) {
    if (result.Rewards.empty()) {
        return;
    }
    if (SessionLevelServices::Current().CreateLevelUpRewards(result.Rewards)) {
        if (const auto save = CurrentSaveArea<CoreSaveArea>()) {
            save->ClearLevelUpRewardsBackup();
        }
    }
}

}  // namespace

void LevelUpScreen::ShowForLevelUp() {
    if (Loomwork::UI::UIScreenLayout::FindScreen<LevelUpScreen>()) {
        gShowAgain = true;
        return;
    }
    gShowAgain = false;
    Show([](const Result& result) {
        DropRewards(result);
        // The flag alone is not enough: the level must also be above the one shown. A screen that
        // showed 5 opens again when the player has reached 6 by its close, but not when the level
        // is still 5.
        if (gShowAgain && PlayerLevel() > gShownLevel) {
            ShowForLevelUp();
        }
        gShowAgain = false;
    });
}

void LevelUpScreen::SetViews(Views views) {
    _shade = std::move(views.shade);
    _canvasGroup = std::move(views.canvasGroup);
    _touchBlocker = std::move(views.touchBlocker);
    _levelText = std::move(views.levelText);
    _statsList = std::move(views.statsList);
    _rewardsList = std::move(views.rewardsList);
    _runesCounter = std::move(views.runesCounter);
}

// The tap is wired only here, so the touch blocker must be set before this runs.
void LevelUpScreen::Awake() {
    if (_touchBlocker) {
        _tap = _touchBlocker->OnClick.Subscribe([this] { TapToContinue(); });
    }
}

void LevelUpScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _level = PlayerLevel();
    gShownLevel = _level;
    if (_levelText) {
        _levelText->SetText(std::to_string(_level));
    }
    ShowStats();
    _rewards = GameSettings::Get().GetLevelUpRewards(_level);
    ShowRewards();
    // Taps stay off during the opening; Update turns them on.
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(false);
    }
    UIScreen::OnLoaded(parameters);
    PopIn(Engine::Ref<Engine::Object>::From(this), this, _shade, _canvasGroup, ShadeAlpha,
          OpenSeconds);
}

void LevelUpScreen::ShowStats() {
    if (!_statsList) {
        return;
    }
    const Engine::Ref<GameplayData>& values = GameplayData::Instance();
    const LevelBoostSet& boosts = GameSettings::Get().PlayerLevelBoostSet();
    const GameSettings& settings = GameSettings::Get();
    const StatType stats[] = {StatType::HealthBonus, StatType::AttackPowerBonus};
    // The callback holds the locals by reference, so it is valid only while this method runs. The
    // count must match the length of `stats`.
    _statsList->Init(2, [&](StatView& view, int index, bool) {
        const StatType stat = stats[index];
        const bool health = stat == StatType::HealthBonus;
        const auto increment = [&](int levelIndex) {
            return health ? boosts.GetHealthIncrement(levelIndex)
                          : boosts.GetDamageIncrement(levelIndex);
        };
        float after = 0;
        if (values) {
            after = health ? values->Health().InitialValue() : values->AttackPower().InitialValue();
        }
        // The boost tables are read from index 0, so level 5 reads index 4 and the level before it
        // index 3. The hero's value already includes the new level: with 140 now and increments of
        // 40 and 30, the screen shows 130 before and 140 after.
        const float before = after - (increment(_level - 1) - increment(_level - 2));
        const auto* type = settings.GetBoostTypeDescriptor(stat);
        view.SetDescriptionKey(type != nullptr ? type->DescriptionKey() : std::string());
        view.SetDescription(Amount(before));
        view.SetUpgradeValue(Amount(after));
    });
}

void LevelUpScreen::ShowRewards() {
    // Counts reward entries, not amounts. Gold plus three runes of 2, 3 and 1 gives a counter of 6
    // and one card; Gold plus two runes gives three cards and a counter of 0.
    const auto runes = static_cast<int>(
        std::count_if(_rewards.begin(), _rewards.end(),
                      [](const ResourcePrice& each) { return IsRune(each.Type()); }));
    // Three rune kinds or more show as one counter, and only the other rewards get cards.
    const bool counted = runes > 2;
    std::vector<ResourcePrice> cards;
    std::int64_t runeTotal = 0;
    for (const ResourcePrice& each : _rewards) {
        if (counted && IsRune(each.Type())) {
            // A negative amount adds nothing. The 64-bit sum cannot wrap before it is clamped for
            // the counter.
            runeTotal += std::max(0, each.Amount());
        } else {
            cards.push_back(each);
        }
    }
    if (_runesCounter) {
        _runesCounter->SetCounter(counted ? Runtime::SaturateToInt32(runeTotal) : 0, "x");
    }
    if (_rewardsList) {
        _rewardsList->Init(cards, [](ChangePreviewElement& card, const ResourcePrice& reward, int,
                                     bool) { card.UpdateView(reward.Type(), reward.Amount()); });
    }
}

void LevelUpScreen::Update() {
    // Without the closing check, this would undo the disabling done by Close while the group is
    // still interactable.
    if (!IsClosing() && _touchBlocker && !_touchBlocker->IsInteractable() && _canvasGroup
        && _canvasGroup->Interactable()) {
        _touchBlocker->SetInteractable(true);
    }
}

void LevelUpScreen::TapToContinue() {
    if (IsClosing() || _interstitialShowing) {
        return;
    }
    // Stored before the interstitial or the closing starts, so the rewards are in the save until
    // DropRewards has placed them.
    if (const auto save = CurrentSaveArea<CoreSaveArea>()) {
        save->BackupLevelUpRewards(_rewards);
    }
    SessionScreenServices& screens = SessionScreenServices::Current();
    if (_interstitialShowed || !screens.IsInterstitialAvailable(InterstitialPlacement)) {
        Close();
        return;
    }
    _interstitialShowing = true;
    // The end of the interstitial only sets the flags; the screen stays open and the next tap
    // closes it. The reference is tested because the screen may be gone by then.
    screens.ShowInterstitial(InterstitialPlacement,
                             [self = Engine::Ref<LevelUpScreen>::From(this)] {
                                 if (self) {
                                     self->_interstitialShowing = false;
                                     self->_interstitialShowed = true;
                                 }
                             });
}

void LevelUpScreen::Close() {
    Close(Result{.Rewards = _rewards});
}

void LevelUpScreen::Close(const Result& result) {
    // Only an active screen closes, and only once; later calls do nothing.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(false);
    }
    ClosingStarted();
    // The result is captured by copy, since the one passed by Close() is a temporary that ends
    // before the motion does. The base Close is named explicitly because a plain call would come
    // back to this method.
    PopOut(this, _shade, _canvasGroup, CloseSeconds,
           [self = Engine::Ref<LevelUpScreen>::From(this), result] {
               if (self) {
                   self->UIScreen::Close(result);
               }
           });
}

void LevelUpScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Back closes without an interstitial, and is suppressed while the screen is opening or
    // closing.
    if (!IsClosing() && _canvasGroup && _canvasGroup->Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void LevelUpScreen::OnDestroy() {
    // The tap handler and the motions hold a raw `this`, so both end before the base class tears
    // down.
    _tap.Reset();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(LevelUpScreen)

void RegisterLevelUpScreenComponentTypes() {
    Engine::ComponentTypes::Register<LevelUpScreen>();
}

void ShowLevelUpScreen() {
    LevelUpScreen::ShowForLevelUp();
}

}  // namespace Game
