/*
 * Pays out what was earned while away. OnLoaded keeps the list and fills the rows; then the close
 * button drops the amounts at the hero, or a watched ad drops them doubled, and the screen closes.
 * Both paths go through AddEarnedReward, whose _given flag allows one payout per opening until
 * OnLoaded resets it.
 */
#include "hero_screens/loot/welcome_back_screen.h"

#include <string>

#include "level/objects/resource.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "production/resource_behaviour_type.h"
#include "world/location.h"

namespace Game {

void WelcomeBackScreen::Awake() {
    PopupScreen::Awake();
    if (_doubleButton) {
        _doubleButton->SetAdsPlacement(AdPlacement);
        _subscriptions.push_back(_doubleButton->AdImpressionComplete.Subscribe(
            [this](Loomwork::UI::RewardedVideoButtonModule&, bool watched) {
                // An ad that ends after the screen began closing gives nothing more.
                if (watched && !IsClosing() && !_given) {
                    AddEarnedReward(true);
                    Close();
                }
            }));
    }
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] {
            if (!IsClosing()) {
                // Needs no check of _given: a repeated call returns early, and the screen still
                // closes.
                AddEarnedReward(false);
                Close();
            }
        }));
    }
}

void WelcomeBackScreen::OnLoaded(const WelcomeBackParameters& parameters) {
    PopupScreen::OnLoaded(parameters);
    _earned = parameters.WelcomeBackData;
    _given = false;
    if (_rows) {
        _rows->Init(_earned, [](ChangePreviewElement& row, const Game::WelcomeBackData& earned, int,
                                bool) { row.UpdateView(earned.Type, earned.Value); });
    }
    PopWindowIn();
}

void WelcomeBackScreen::AddEarnedReward(bool isDouble) {
    if (_given) {
        return;
    }
    // Set before the hero is looked up, so an opening without a location or hero counts as given
    // too and leaves only the warning.
    _given = true;
    const Engine::Ref<Location>& location = Location::Instance();
    if (!location || !location->PlayerCharacter()) {
        Runtime::Console::LogWarning("The welcome-back rewards have no hero to drop beside.");
        return;
    }
    const Engine::Vector3 at = location->PlayerCharacter()->Transform().Position();
    for (const Game::WelcomeBackData& earned : _earned) {
        if (earned.Value <= 0 || earned.Type == ResourceType::None) {
            Runtime::Console::LogWarning("The welcome-back row "
                                         + std::string(Runtime::EnumName(earned.Type)) + " "
                                         + std::to_string(earned.Value) + " gives nothing.");
            continue;
        }
        // Doubling saturates: 120 becomes 240, while an amount near the int limit stops there
        // instead of overflowing.
        const int amount = isDouble ? Runtime::SafePlus(earned.Value, earned.Value) : earned.Value;
        Resource::CreateSet(earned.Type, at, amount, ResourceBehaviourType::DontDestroy, Placement);
    }
}

void WelcomeBackScreen::OnDestroy() {
    // The handlers capture this, so they are dropped before the base class tears down.
    _subscriptions.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(WelcomeBackElementsList)
RUNTIME_RECORD_CONVERSIONS(WelcomeBackScreen)

}  // namespace Game
