/*
 * Builds the table's rows from one scene template and takes them down through one guarded close.
 * Awake hooks the button and makes room for the banner; OnLoaded then sets the title, creates the
 * rows, hides the template and rebuilds the layout, in that order. The button and the device's
 * back both end in Close, which fades the canvas group and then passes the result to the base
 * class. That fade carries `this` as its id, which is how OnDestroy finds and kills it.
 */
#include "meta_screens/leaderboard/leaderboard_screen.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hud/ads_banner.h"
#include "meta_screens/leaderboard/leaderboard_slot.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void LeaderboardScreen::Awake() {
    if (_backButton) {
        _back = _backButton->OnClick.Subscribe([this] { Close(); });
    }
    if (_bottomContent && AdsBanner::IsActive()) {
        const Engine::Vector2 at = _bottomContent->AnchoredPosition();
        _bottomContent->SetAnchoredPosition({at.x, at.y + kBannerLift});
    }
}

void LeaderboardScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    if (_tournamentName) {
        _tournamentName->SetKey(kTournamentNameKey, true);
    }
    // Places count from 1 to 101 inclusive, so the row of place p sits at index p - 1 of `_rows`.
    for (int place = 1; place <= kPlaces; ++place) {
        CreateItem(place, place == 1);
    }
    // Hidden after the copying; CreateItem activates each copy itself.
    if (_slotTemplate) {
        _slotTemplate->SceneObject()->SetActive(false);
    }
    if (_layoutRoot) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_layoutRoot);
    }
}

void LeaderboardScreen::CreateItem(int place, bool isPlayer) {
    if (!_slotTemplate || !_contentRoot) {
        return;
    }
    const Engine::Ref<LeaderboardSlot> row = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *_slotTemplate, &_contentRoot->Transform());
    row->SceneObject()->SetActive(true);
    row->Initialize(place, isPlayer);
    _rows.push_back(row);
}

void LeaderboardScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!Interactable() || IsClosing()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

void LeaderboardScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // A second Close during the fade stops here, so the base class gets one result.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    SetInteractable(false);
    // Runs after this call has returned, hence the copied result and the checked reference.
    const auto close = [self = Engine::Ref<LeaderboardScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    if (!_canvasGroup) {
        close();
        return;
    }
    // Unscaled time lets the fade finish even when game time stands still.
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, kFadeSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(close);
}

void LeaderboardScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    _back.Reset();
    UIScreen::OnDestroy();
}

void RegisterLeaderboardScreenComponentTypes() {
    Engine::ComponentTypes::Register<LeaderboardScreen>();
    Engine::ComponentTypes::Register<LeaderboardSlot>();
}

RUNTIME_RECORD_CONVERSIONS(LeaderboardScreen)

}  // namespace Game
