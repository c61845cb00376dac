#pragma once

// The glyph altar, the raid hub's gate to the arena. The player places glyphs (GlyphCommon,
// GlyphSpecial of "PlayerStorage") into the slots of a rune circle; the screen previews the
// arena reward they add (spheres, orb shards and runes) and, on enter, moves the placed glyphs
// to "ArenaStorage", where the arena's end-of-run reward reads and removes them. Glyphs left
// there by a run that did not end come back as the screen opens, placed, special ones first.
//
// A tap on a placed glyph takes it out; on an empty slot it places the one kind left, asks with
// the glyph selector when both kinds are left (slot taps wait until it answers), and with none
// left bounces the counters and opens the glyphs' where-to-get popup. With seven glyphs enabled
// the third placed glyph opens the extra slots; past three the base slots stop reacting.
// Enter acts once, also while the raid splash runs before the close; every move adds exactly
// what it took. The info button opens GlyphScreen, whose find request opens the popup; the
// popup's hub place closes the altar with it.
//
//     GlyphSelectionScreen::Show([](const GlyphSelectionScreen::Result& result) { ... });

#include <tuple>
#include <utility>
#include <vector>

#include "hero_screens/change_counters.h"
#include "hero_screens/glyph_slots.h"
#include "hero_screens/popup_screen.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class TutorialMessage;

struct GlyphSelectionResult {
    bool IsConfirmed = false;
    Game::ResourceHintResult ResourceHintResult = Game::ResourceHintResult::None;
};

class GlyphSelectionScreen final
    : public PopupScreen<GlyphSelectionScreen, Loomwork::UI::UntypedScreenValue,
                         GlyphSelectionResult> {
public:
    using Result = GlyphSelectionResult;

    static constexpr const char* Placement = "arena_portal";
    static constexpr const char* UseSpecialGlyph = "UseSpecialGlyph";
    static constexpr const char* TotalGlyphsKey = "total_glyphs_key";
    static constexpr float CounterBounceSeconds = 0.3f;
    static constexpr float GlowFadeSeconds = 0.3f;
    static constexpr float RewardShowSeconds = 0.2f;
    static constexpr const char* TutorialMessageKey = "use_glyph_tutorial_message_key";

    using PopupScreen::Close;

    int ActiveCommonGlyphs() const { return _activeCommonGlyphs; }

    int ActiveSpecialGlyphs() const { return _activeSpecialGlyphs; }

    int TotalActiveGlyphs() const { return _activeCommonGlyphs + _activeSpecialGlyphs; }

    int CommonGlyphsLeft() const { return _commonGlyphsLeft; }

    int SpecialGlyphsLeft() const { return _specialGlyphsLeft; }

    // The window takes taps: no child screen is open and enter was not pressed.
    bool TakesInput() const { return _canvasGroup && _canvasGroup->Interactable(); }

    // The selector is up and slot taps wait for it.
    bool IsSelecting() const { return static_cast<bool>(_selectingSlot); }

    const std::vector<Engine::Ref<GlyphSlot>>& BaseSlots() const { return _glyphs; }

    const std::vector<Engine::Ref<GlyphSlot>>& ExtraSlots() const { return _glyphs7; }

    bool AreExtraSlotsShown() const { return _glyph7Base && _glyph7Base->ActiveSelf(); }

    bool IsCenterGlowShown() const;
    bool IsTotalTextShown() const;

    // The reward counters as they read, and whether each is shown.
    const Engine::Ref<VisibleCounterView>& SpheresCounter() const { return _spheresCounter; }

    const Engine::Ref<VisibleCounterView>& DustCounter() const { return _dustCounter; }

    const Engine::Ref<VisibleCounterView>& RunesCounter() const { return _runesCounter; }

    // The special-glyph tutorial's step: None when it does not run or has ended.
    enum class TutorialStep {
        None,
        Starting,
        Message,
        PointAtSlot,
        ShowEnter,
        PointAtEnter
    };

    TutorialStep CurrentTutorialStep() const { return _tutorialStep; }

    // Stops the preview and hides its counters.
    void HideRewards();

    template <class Self = GlyphSelectionScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_commonGlyphCounter", &Self::_commonGlyphCounter),
                          Field("_commonGlyphCounters", &Self::_commonGlyphCounters),
                          Field("_specialGlyphCounter", &Self::_specialGlyphCounter),
                          Field("_specialGlyphCounters", &Self::_specialGlyphCounters),
                          Field("_glyphSelector", &Self::_glyphSelector),
                          Field("_glyph7Base", &Self::_glyph7Base),
                          Field("_rewardsContent", &Self::_rewardsContent),
                          Field("_spheresCounter", &Self::_spheresCounter),
                          Field("_dustCounter", &Self::_dustCounter),
                          Field("_runesCounter", &Self::_runesCounter),
                          Field("_centerGlow", &Self::_centerGlow),
                          Field("_glyphText", &Self::_glyphText),
                          Field("_glyphTextInfo", &Self::_glyphTextInfo),
                          Field("_glyphTextDelta", &Self::_glyphTextDelta),
                          Field("_enterButton", &Self::_enterButton),
                          Field("_hintButton", &Self::_hintButton),
                          Field("_glyphsBase", &Self::_glyphsBase),
                          Field("_glyphs", &Self::_glyphs),
                          Field("_glyphs7", &Self::_glyphs7)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

    void OnClosing() override;

private:
    // Gives the glyphs left in the arena's storage back to the player: (common, special).
    std::pair<int, int> ReturnArenaGlyphs();
    void ReloadGlyphsLeft();
    void OnGlyphSlotPressed(GlyphSlot& slot);
    void OnGlyphSelected(ResourceType type);
    // Takes one glyph of the kind off the left count; false when none is left. Placing also
    // bounces the kind's counter.
    bool TakeGlyph(GlyphSlot::State state);
    bool PlaceGlyph(GlyphSlot::State state);
    void UpdateVisual(GlyphSlot& slot, GlyphSlot::State state);
    void OnTrailActivated();
    void CheckExtraSlots();
    void UpdateTexts();
    void UpdateRewards();
    void OnEnterButtonPressed();
    void OnHintButtonClicked();
    void ShowGlyphHint();
    void BounceCounters();
    void ChildClosed();
    // The special-glyph tutorial: runs while a special glyph is held and "UseSpecialGlyph" is
    // not done; the steps wait on real time, the slot step on the first placed base glyph.
    void StartTutorial();
    void TutorialShowMessage();
    void TutorialPointAtSlot();
    // One of the slots the tutorial points at (the first three base slots) holds a glyph.
    bool IsATutorialSlotFilled() const;
    void TutorialShowEnter();
    void TutorialAfter(float seconds, void (GlyphSelectionScreen::*step)());

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::RectTransform> _commonGlyphCounter;
    std::vector<Engine::Ref<Engine::UI::UIText>> _commonGlyphCounters;
    Engine::Ref<Engine::UI::RectTransform> _specialGlyphCounter;
    std::vector<Engine::Ref<Engine::UI::UIText>> _specialGlyphCounters;
    Engine::Ref<GlyphSelector> _glyphSelector;
    Engine::Ref<Engine::SceneObject> _glyph7Base;
    Engine::Ref<Engine::UI::CanvasGroup> _rewardsContent;
    Engine::Ref<VisibleCounterView> _spheresCounter;
    Engine::Ref<VisibleCounterView> _dustCounter;
    Engine::Ref<VisibleCounterView> _runesCounter;
    Engine::Ref<Engine::UI::Image> _centerGlow;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _glyphText;
    Engine::Ref<Engine::SceneObject> _glyphTextInfo;
    Engine::Ref<Engine::SceneObject> _glyphTextDelta;
    Engine::Ref<Loomwork::UI::LoomButton> _enterButton;
    Engine::Ref<Loomwork::UI::LoomButton> _hintButton;
    Engine::Ref<Engine::UI::RectTransform> _glyphsBase;
    std::vector<Engine::Ref<GlyphSlot>> _glyphs;
    std::vector<Engine::Ref<GlyphSlot>> _glyphs7;

    int _commonGlyphsLeft = 0;
    int _specialGlyphsLeft = 0;
    int _activeCommonGlyphs = 0;
    int _activeSpecialGlyphs = 0;
    bool _entered = false;
    // The info screen or the where-to-get popup is open (one at a time); the window waits.
    bool _childOpen = false;
    bool _hintOpen = false;
    // The slot the selector places into; slot taps wait while it is set.
    Engine::Ref<GlyphSlot> _selectingSlot;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    Runtime::ScopedSubscription _infoHint;
    TutorialStep _tutorialStep = TutorialStep::None;
    Engine::Ref<TutorialMessage> _tutorialMessage;
};

RUNTIME_TYPE_NAME(GlyphSelectionScreen, "Game.GlyphSelectionScreen");

// The conversions of this screen's fields compile once, in glyph_selection_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GlyphSelectionScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GlyphSelectionScreen);

}  // namespace Game
