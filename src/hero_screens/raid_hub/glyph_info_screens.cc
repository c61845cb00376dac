/*
 * Fills the glyph cards with their arena rewards and passes a request for hints from a card's find
 * button up to whoever opened the screen. A press travels from the button through
 * GlyphInfoControl's event to GlyphScreen, which raises its own event and then closes.
 * GlyphsHintScreen is the popup that such a listener can open next; it also closes when its store
 * does.
 */
#include "hero_screens/raid_hub/glyph_info_screens.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"

namespace Game {

// --- GlyphInfoControl ------------------------------------------------------------------------

void GlyphInfoControl::Init(ResourceType type, bool hintsAvailable) {
    // The type picks the reward: GlyphSpecial reads the special setup, and any other value falls
    // to the base glyph's.
    _type = type;
    const auto& arena = GameSettings::Get().GetArenaSettings();
    const GameSettings::ArenaRewardSetup& setup = type == ResourceType::GlyphSpecial
                                                      ? arena.SpecialGlyphArenaReward()
                                                      : arena.BaseGlyphArenaReward();
    if (_spheresCounter) {
        _spheresCounter->SetCounter(setup.SphereCount(), CountPrefix);
    }
    if (_runesCounter) {
        _runesCounter->SetCounter(setup.RuneCount(), CountPrefix);
    }
    // Init may run again on the same card. Dropping the old subscription first keeps one press
    // from raising the event twice, and leaves none behind when hints are now off.
    _pressed.Reset();
    if (_findButton) {
        _findButton->SceneObject()->SetActive(hintsAvailable);
        if (hintsAvailable) {
            _pressed = _findButton->OnClick.Subscribe([this] { HintScreenRequested.Raise(); });
        }
    }
}

// Looks at the whole hierarchy, so a button that is active itself but sits under a hidden parent
// counts as not shown.
bool GlyphInfoControl::IsFindButtonShown() const {
    return _findButton && _findButton->SceneObject()->ActiveInHierarchy();
}

// --- GlyphScreen -----------------------------------------------------------------------------

void GlyphScreen::Awake() {
    PopupScreen::Awake();
    CloseOnPress(_closeButton);
    CloseOnPress(_touchBlocker);
    // Walks pointers to the two fields, so no Ref is copied and an unset card is skipped.
    for (const Engine::Ref<GlyphInfoControl>* control :
         {&_commonGlyphControl, &_specialGlyphControl}) {
        if (*control) {
            _subscriptions.push_back(
                (*control)->HintScreenRequested.Subscribe([this] { OnHintRequested(); }));
        }
    }
}

void GlyphScreen::OnLoaded(const std::optional<Parameters>& parameters) {
    const bool hints = !parameters || parameters->IsHintsAvailable;
    // The cards are filled before the window pops in, so it never appears with old numbers.
    if (_commonGlyphControl) {
        _commonGlyphControl->Init(ResourceType::GlyphCommon, hints);
    }
    if (_specialGlyphControl) {
        _specialGlyphControl->Init(ResourceType::GlyphSpecial, hints);
    }
    PopupScreen::OnLoaded(parameters);
    PopWindowIn();
}

void GlyphScreen::OnHintRequested() {
    // A second press during the closing animation must not ask for the hint again.
    if (IsClosing()) {
        return;
    }
    // The event goes out before Close. GlyphSelectionScreen depends on this: its listener marks
    // the hint popup as open, and its close callback reads that mark to keep its own input off.
    HintRequested.Raise();
    Close();
}

void GlyphScreen::OnDestroy() {
    _subscriptions.clear();
    PopupScreen::OnDestroy();
}

// --- GlyphsHintScreen ------------------------------------------------------------------------

void GlyphsHintScreen::Show(std::function<void(ResourceHintResult)> callback) {
    HubResourceHintScreen::Show(GlyphsSceneName, std::move(callback));
}

void GlyphsHintScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    HintWithBattlePassScreen::OnLoaded(parameters);
    if (iAPStoreHint) {
        // Subscribes after the base has loaded. Assigning replaces an earlier subscription, so a
        // reload doesn't close twice.
        _storeClosed = iAPStoreHint->OnStoreClosed.Subscribe([this] { Close(); });
    }
}

RUNTIME_RECORD_CONVERSIONS(GlyphInfoControl)
ENGINE_COMPONENT_TYPE(GlyphInfoControl)
RUNTIME_RECORD_CONVERSIONS(GlyphScreen)
ENGINE_COMPONENT_TYPE(GlyphScreen)
RUNTIME_RECORD_CONVERSIONS(GlyphsHintScreen)
ENGINE_COMPONENT_TYPE(GlyphsHintScreen)

}  // namespace Game
