/*
 * Lets the player put common and special glyphs into slots, shows the arena reward they add up to,
 * and on Enter moves them from the player's storage to the arena's. OnLoaded first takes back
 * glyphs still lying in the arena storage and puts them into slots again. Until Enter the slots
 * only change counters in memory: the save keeps holding the slotted glyphs. Every change of a
 * slot ends in UpdateVisual, which recounts and refreshes texts, rewards and glow. A tutorial runs
 * beside this as a chain of delayed steps guarded by _tutorialStep.
 */
#include "hero_screens/raid_hub/glyph_selection_screen.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "buildings/building_screens.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_hud_manager.h"
#include "hero_screens/localized_format.h"
#include "hero_screens/raid_hub/glyph_info_screens.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_message.h"
#include "hud/tutorial_overlays.h"
#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/ui_tweens.h"
#include "production/resource_storage.h"
#include "production/widget_helpers.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/localization/localization_service.h"
#include "world/view/palette.h"

namespace Game {

namespace {

const std::string kGlyphPlayerStorage(PlayerStorage::kPlayerStorageId);
const std::string kGlyphArenaStorage(ResourceStorage::ArenaStorageName);

constexpr float kGlyphGlowShowScale = 1.5f;
constexpr float kGlyphGlowBounceMax = 1.3f;
constexpr float kGlyphGlowBounceSeconds = 0.25f;
constexpr float kGlyphGlowBounceDelay = 0.06f;
// The link fill set on the slot whose removal leaves no glyph at all, just as the center glow
// starts to fade.
constexpr float kGlyphEmptiedLinkFill = 0.8f;
// The tutorial's waits, in real seconds, and the first base slots its pointer waits on.
constexpr float kGlyphTutorialStartSeconds = 0.2f;
constexpr float kGlyphTutorialMessageSeconds = 2.5f;
constexpr float kGlyphTutorialPauseSeconds = 0.2f;
constexpr float kGlyphTutorialRewardsSeconds = 1.f;
// An upper limit only: with fewer slots the check covers those there are.
constexpr std::size_t kGlyphTutorialSlots = 3;
constexpr float kGlyphTutorialShadeDelay = 0.1f;

void HideGlyphTutorials() {
    if (const auto& tutorial = TutorialController::Instance()) {
        tutorial->HideAll();
    }
}

// Moves up to `count` glyphs of `type` between storages: the target takes what fits (all when
// `force`), and the source gives exactly that.
void MoveGlyphs(ResourceStorageArea& save, ResourceType type, int count, const std::string& from,
                const std::string& to, bool force) {
    // Never more than the source holds: asked for 3 with 2 in store, it moves 2.
    const int held = std::min(count, save.GetResource(from, type));
    if (held <= 0) {
        return;
    }
    // Adds first and removes afterwards, because only the target knows how much fits. If 2 of 5
    // fit, 2 are removed and 3 stay at the source, so no glyph is lost or doubled.
    const int added = save.AddResource(to, type, held, GlyphSelectionScreen::Placement, force);
    if (added > 0) {
        save.RemoveResource(from, type, added, GlyphSelectionScreen::Placement);
    }
}

// base + common × commonCount + special × specialCount, per bound, saturated to int.
int GlyphRewardBound(int base, int common, int special, int commonCount, int specialCount) {
    // Widens before multiplying, so a large reward times a count can't overflow int. With base 10,
    // common 2, special 5 and counts 2 and 1 the sum is 10 + 4 + 5 = 19.
    const long long sum = static_cast<long long>(base)
                          + static_cast<long long>(common) * commonCount
                          + static_cast<long long>(special) * specialCount;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

Tarn::MinMaxInt GlyphRewardRange(const Tarn::MinMaxInt& base, const Tarn::MinMaxInt& common,
                                 const Tarn::MinMaxInt& special, int commonCount,
                                 int specialCount) {
    // Minimum and maximum are summed separately, so a reward with fixed values stays fixed and any
    // ranged part widens the result.
    return Tarn::MinMaxInt{
        GlyphRewardBound(base.Min, common.Min, special.Min, commonCount, specialCount),
        GlyphRewardBound(base.Max, common.Max, special.Max, commonCount, specialCount)};
}

void SetGlyphCounterTexts(const std::vector<Engine::Ref<Engine::UI::UIText>>& texts, int left) {
    for (const auto& text : texts) {
        if (text) {
            text->SetText(std::to_string(left));
            // Red marks a kind that has run out, that is, exactly zero left.
            text->SetColor(left != 0 ? Engine::Color::White() : Palette::CounterRed);
        }
    }
}

}  // namespace

// Reads the object's own flag, so a glow that is fading out still counts as shown until the fade
// completes and switches it off.
bool GlyphSelectionScreen::IsCenterGlowShown() const {
    return _centerGlow && _centerGlow->SceneObject()->ActiveSelf();
}

bool GlyphSelectionScreen::IsTotalTextShown() const {
    return _glyphText && _glyphText->SceneObject()->ActiveSelf();
}

void GlyphSelectionScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    // Must come before ReloadGlyphsLeft, which reads the player's storage: the returned glyphs
    // have to be there already, or TakeGlyph below would find too few to fill the slots.
    auto [returnedCommon, returnedSpecial] = ReturnArenaGlyphs();
    _subscriptions.clear();
    if (_enterButton) {
        _subscriptions.push_back(
            _enterButton->OnClick.Subscribe([this] { OnEnterButtonPressed(); }));
    }
    if (_hintButton) {
        _subscriptions.push_back(_hintButton->OnClick.Subscribe([this] { OnHintButtonClicked(); }));
    }
    CloseOnPress(_closeButton);
    if (_glyphSelector) {
        _subscriptions.push_back(_glyphSelector->ResourceSelected.Subscribe(
            [this](ResourceType type) { OnGlyphSelected(type); }));
    }
    // The loop below spends these numbers through TakeGlyph, so they are read before it starts.
    ReloadGlyphsLeft();
    for (const auto* slots : {&_glyphs, &_glyphs7}) {
        for (const Engine::Ref<GlyphSlot>& slot : *slots) {
            if (!slot) {
                continue;
            }
            _subscriptions.push_back(slot->Pressed.Subscribe(
                [this](GlyphSlot& pressed) { OnGlyphSlotPressed(pressed); }));
            _subscriptions.push_back(
                slot->TrailActivated.Subscribe([this] { OnTrailActivated(); }));
            GlyphSlot::State state = GlyphSlot::State::None;
            // Special glyphs are placed first, then common ones. With 1 special and 2 common
            // returned, the first slot gets the special, the next two the common ones and the rest
            // start empty. TakeGlyph also updates the counters, so the totals are right when the
            // loop ends. Glyphs for which no slot is left simply stay in the player's storage.
            if (returnedSpecial > 0 && TakeGlyph(GlyphSlot::State::Special)) {
                --returnedSpecial;
                state = GlyphSlot::State::Special;
            } else if (returnedCommon > 0 && TakeGlyph(GlyphSlot::State::Common)) {
                --returnedCommon;
                state = GlyphSlot::State::Common;
            }
            slot->Init(state);
        }
    }
    // Only the empty case is settled here; with glyphs in the slots the glow keeps the state it
    // has.
    if (TotalActiveGlyphs() == 0 && _centerGlow) {
        _centerGlow->SceneObject()->SetActive(false);
    }
    UpdateRewards();
    UpdateTexts();
    if (_glyphsBase) {
        // Filling the slots may have shown or hidden the extra group, so the layout is brought up
        // to date before the window pops in.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_glyphsBase);
    }
    PopupScreen::OnLoaded(parameters);
    PopWindowIn();
    StartTutorial();
}

// Gives back how many common and special glyphs, in that order, left the arena storage. Without a
// save nothing moves and both are zero.
std::pair<int, int> GlyphSelectionScreen::ReturnArenaGlyphs() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return {0, 0};
    }
    int returned[2] = {0, 0};
    const ResourceType types[2] = {ResourceType::GlyphCommon, ResourceType::GlyphSpecial};
    for (int index = 0; index < 2; ++index) {
        const int before = save->GetResource(kGlyphArenaStorage, types[index]);
        // Not forced: what doesn't fit into the player's storage stays in the arena's.
        MoveGlyphs(*save, types[index], before, kGlyphArenaStorage, kGlyphPlayerStorage, false);
        // Measured by the difference and not by what was asked: with 5 before and 2 after, 3 were
        // returned and only 3 may fill slots.
        returned[index] = before - save->GetResource(kGlyphArenaStorage, types[index]);
    }
    return {returned[0], returned[1]};
}

// The save still holds the glyphs that sit in slots, so they are subtracted: 5 held with 2 in
// slots leaves 3 to place. The clamp keeps the counter from going below zero when fewer are held
// than are placed.
void GlyphSelectionScreen::ReloadGlyphsLeft() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    const auto held = [&save](ResourceType type) {
        return save ? save->GetResource(kGlyphPlayerStorage, type) : 0;
    };
    _commonGlyphsLeft = std::max(0, held(ResourceType::GlyphCommon) - _activeCommonGlyphs);
    _specialGlyphsLeft = std::max(0, held(ResourceType::GlyphSpecial) - _activeSpecialGlyphs);
}

// A press either empties a filled slot or fills an empty one. While the selector waits for a
// choice further presses are ignored, so the slot it was opened for stays the right one.
void GlyphSelectionScreen::OnGlyphSlotPressed(GlyphSlot& slot) {
    if (_entered || IsSelecting()) {
        return;
    }
    const GlyphSlot::State state = slot.CurrentState();
    if (state != GlyphSlot::State::None) {
        // The left counter has to be raised here: UpdateVisual recounts the placed glyphs from the
        // slots but takes the remaining ones as they are.
        if (state == GlyphSlot::State::Special) {
            ++_specialGlyphsLeft;
            --_activeSpecialGlyphs;
        } else {
            ++_commonGlyphsLeft;
            --_activeCommonGlyphs;
        }
        CheckExtraSlots();
        UpdateVisual(slot, GlyphSlot::State::None);
        return;
    }
    // With nothing to place, the counters bounce to show why and the where-to-get popup opens.
    if (_commonGlyphsLeft <= 0 && _specialGlyphsLeft <= 0) {
        BounceCounters();
        ShowGlyphHint();
        return;
    }
    // Only a real choice opens the selector. The slot is remembered, and the press is finished
    // later in OnGlyphSelected.
    if (_commonGlyphsLeft > 0 && _specialGlyphsLeft > 0 && _glyphSelector) {
        _selectingSlot = Engine::Ref<GlyphSlot>::From(&slot);
        _glyphSelector->Show(slot.Transform().Position());
        return;
    }
    // Reached with one kind left, or with both but no selector, in which case the special glyph
    // wins.
    const GlyphSlot::State kind =
        _specialGlyphsLeft > 0 ? GlyphSlot::State::Special : GlyphSlot::State::Common;
    if (PlaceGlyph(kind)) {
        UpdateVisual(slot, kind);
    }
}

void GlyphSelectionScreen::OnGlyphSelected(ResourceType type) {
    // Taking the slot out ends the selection whatever was chosen, so a second event finds nothing
    // to fill.
    const Engine::Ref<GlyphSlot> slot = std::exchange(_selectingSlot, {});
    if (!slot || _entered) {
        return;
    }
    // Any other type maps to None, which leaves the slot as it was.
    const GlyphSlot::State state = type == ResourceType::GlyphSpecial  ? GlyphSlot::State::Special
                                   : type == ResourceType::GlyphCommon ? GlyphSlot::State::Common
                                                                       : GlyphSlot::State::None;
    if (state != GlyphSlot::State::None && PlaceGlyph(state)) {
        UpdateVisual(*slot, state);
    }
}

// Moves one glyph from left to placed in the counters alone; no slot or save changes. The caller
// must put it into a slot after a true result, or the next recount in UpdateVisual drops it from
// the placed ones while it stays missing from those left.
bool GlyphSelectionScreen::TakeGlyph(GlyphSlot::State state) {
    const bool special = state == GlyphSlot::State::Special;
    int& left = special ? _specialGlyphsLeft : _commonGlyphsLeft;
    if (left <= 0) {
        return false;
    }
    --left;
    ++(special ? _activeSpecialGlyphs : _activeCommonGlyphs);
    // Called at once, so the third glyph already brings up the extra slots.
    CheckExtraSlots();
    return true;
}

// TakeGlyph plus a bounce of that kind's counter. It is kept apart so that OnLoaded can fill slots
// without the bounce.
bool GlyphSelectionScreen::PlaceGlyph(GlyphSlot::State state) {
    if (!TakeGlyph(state)) {
        return false;
    }
    const Engine::Ref<Engine::UI::RectTransform>& counter =
        state == GlyphSlot::State::Special ? _specialGlyphCounter : _commonGlyphCounter;
    if (counter) {
        Bounce(counter->Transform(), 1, CounterBounceSeconds);
    }
    return true;
}

void GlyphSelectionScreen::UpdateVisual(GlyphSlot& slot, GlyphSlot::State state) {
    // The slot changes before the recount, because the placed counters are rebuilt from what the
    // slots show. This makes the slots the authority and corrects any counter changed ahead of
    // them.
    slot.SetState(state);
    _activeCommonGlyphs = 0;
    _activeSpecialGlyphs = 0;
    for (const auto* slots : {&_glyphs, &_glyphs7}) {
        for (const Engine::Ref<GlyphSlot>& each : *slots) {
            if (each && each->CurrentState() == GlyphSlot::State::Common) {
                ++_activeCommonGlyphs;
            } else if (each && each->CurrentState() == GlyphSlot::State::Special) {
                ++_activeSpecialGlyphs;
            }
        }
    }
    // The extra slots depend on the fresh totals, and so do the texts and rewards after it.
    CheckExtraSlots();
    UpdateTexts();
    UpdateRewards();
    // Has to follow CheckExtraSlots, which turns slot buttons on; TutorialShowEnter turns them off
    // and must have the last word.
    if (_tutorialStep == TutorialStep::PointAtSlot && IsATutorialSlotFilled()) {
        TutorialShowEnter();
    }
    if (TotalActiveGlyphs() == 0 && _centerGlow) {
        slot.FillProgressSetter(kGlyphEmptiedLinkFill);
        // The glow is the tween's id, so an older fade ends here and OnTrailActivated can later
        // stop this one.
        Engine::Tweens::Kill(_centerGlow.Get());
        Engine::UI::UiTweens::Fade(*_centerGlow, 0, GlowFadeSeconds)
            .SetEase(Engine::Ease::OutSine)
            .SetId(_centerGlow.Get())
            .OnComplete([glow = _centerGlow] {
                // Switched off only after the fade, or it would vanish at once.
                if (glow) {
                    glow->SceneObject()->SetActive(false);
                }
            });
    }
}

void GlyphSelectionScreen::OnTrailActivated() {
    const int total = TotalActiveGlyphs();
    // A trail can report when no glyph is counted any more; the glow then stays as it is.
    if (total == 0 || !_centerGlow) {
        return;
    }
    if (total == 1) {
        // Stops a fade-out still running, whose completion would switch the glow off again just
        // after it is shown.
        Engine::Tweens::Kill(_centerGlow.Get());
        _centerGlow->SceneObject()->SetActive(true);
        Loomwork::TweeningExtensions::DOShowBounce(*_centerGlow, GlowFadeSeconds,
                                                   kGlyphGlowShowScale);
    } else {
        // From the second glyph on the glow is already there, so it only bounces.
        Loomwork::TweeningExtensions::DOBounce(_centerGlow->Transform(), 1, kGlyphGlowBounceMax,
                                               kGlyphGlowBounceSeconds, 0.5f,
                                               kGlyphGlowBounceDelay);
    }
}

void GlyphSelectionScreen::CheckExtraSlots() {
    // With the setting off the screen keeps its plain layout, and nothing here is touched.
    if (!GameSettings::Get().GetArenaSettings().Is7GlyphsEnabled()) {
        return;
    }
    const int total = TotalActiveGlyphs();
    // The third glyph opens the extra group and hides the total's texts. With 2 placed only
    // _glyphs answers, with 3 both groups do, and with 4 or more only _glyphs7.
    const bool extra = total > 2;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_glyph7Base, extra);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_glyphTextInfo, !extra);
    if (_glyphText) {
        _glyphText->SceneObject()->SetActive(!extra);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_glyphTextDelta, !extra);
    for (const Engine::Ref<GlyphSlot>& slot : _glyphs7) {
        if (slot) {
            slot->SetButtonEnable(extra);
        }
    }
    for (const Engine::Ref<GlyphSlot>& slot : _glyphs) {
        if (slot) {
            // From the fourth glyph on the first group is locked, so the extra glyphs have to come
            // out before it can be changed again.
            slot->SetButtonEnable(total <= 3);
        }
    }
}

void GlyphSelectionScreen::UpdateTexts() {
    if (_glyphText) {
        // A key already set on the text is kept; the default only fills a gap.
        if (!_glyphText->HasKey()) {
            _glyphText->SetKey(TotalGlyphsKey);
        }
        // The total is captured by value, so the text doesn't follow the counters by itself: each
        // change needs this call to install a new formatter.
        _glyphText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [total = TotalActiveGlyphs()](const Runtime::CulturePtr& culture,
                                          const std::string& text) {
                return FormatLocalized(TotalGlyphsKey, culture, text, total);
            }));
    }
    SetGlyphCounterTexts(_commonGlyphCounters, _commonGlyphsLeft);
    SetGlyphCounterTexts(_specialGlyphCounters, _specialGlyphsLeft);
}

void GlyphSelectionScreen::HideRewards() {
    for (const Engine::Ref<VisibleCounterView>* counter :
         {&_spheresCounter, &_dustCounter, &_runesCounter}) {
        if (*counter) {
            // Rewards may be refreshed while they still scale in. The view's transform is the id
            // those tweens were given, so this stops them before the counter is cleared.
            Engine::Tweens::Kill(&(*counter)->Transform());
            (*counter)->SetCounter(0);
        }
    }
}

void GlyphSelectionScreen::UpdateRewards() {
    // Clears the counters and their tweens first, or a tween from the last refresh would go on
    // scaling a view that is set up anew below.
    HideRewards();
    const auto& arena = GameSettings::Get().GetArenaSettings();
    const GameSettings::ArenaRewardSetup& base = arena.DefaultArenaReward();
    const GameSettings::ArenaRewardSetup& common = arena.BaseGlyphArenaReward();
    const GameSettings::ArenaRewardSetup& special = arena.SpecialGlyphArenaReward();
    const int commonCount = _activeCommonGlyphs;
    const int specialCount = _activeSpecialGlyphs;
    // Takes the getter as a member pointer, so spheres, dust and runes share one formula and
    // differ only in which amount is read.
    const auto range = [&](const Tarn::MinMaxInt& (GameSettings::ArenaRewardSetup::*bound)()
                               const) {
        return GlyphRewardRange((base.*bound)(), (common.*bound)(), (special.*bound)(), commonCount,
                                specialCount);
    };
    const std::pair<const Engine::Ref<VisibleCounterView>*, Tarn::MinMaxInt> rewards[] = {
        {&_spheresCounter, range(&GameSettings::ArenaRewardSetup::SphereCount)},
        {&_dustCounter, range(&GameSettings::ArenaRewardSetup::DustCount)},
        {&_runesCounter, range(&GameSettings::ArenaRewardSetup::RuneCount)}};
    // Each single-valued positive reward scales in after the one before it.
    float delay = 0;
    for (const auto& [counter, value] : rewards) {
        if (!*counter) {
            continue;
        }
        VisibleCounterView& view = **counter;
        view.SetCounter(value);
        // A range such as 2 to 4, or an amount below 1, is left as SetCounter shows it and takes
        // no place in the queue. With spheres fixed at 3, dust a range and runes fixed at 2, the
        // spheres start at once and the runes after one RewardShowSeconds.
        if (value.Min != value.Max || value.Min < 1) {
            continue;
        }
        view.SceneObject()->SetActive(true);
        // Zero before the delay starts, so a waiting reward isn't seen at full size first.
        view.Transform().SetLocalScale(Engine::Vector3::Zero());
        Engine::TransformTweens::Scale(view.Transform(), 1, RewardShowSeconds)
            .SetDelay(delay)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(&view.Transform());
        delay += RewardShowSeconds;
    }
}

void GlyphSelectionScreen::OnEnterButtonPressed() {
    if (_entered || IsClosing()) {
        return;
    }
    // Set before anything else: from here on slots, selector and hint button ignore input, also
    // while the splash covers the screen and Close hasn't run yet.
    _entered = true;
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    // The action is completed only if the tutorial got as far as pointing at this button. Entering
    // earlier leaves it open, and StartTutorial can run again another time.
    if (_tutorialStep == TutorialStep::PointAtEnter) {
        if (const auto missions = CurrentSaveArea<MissionsArea>()) {
            missions->CompleteMissionAction(UseSpecialGlyph);
        }
    }
    // Pending steps are cancelled, and the None that follows makes any step that still arrives do
    // nothing.
    Engine::Tweens::Kill(&_tutorialStep);
    _tutorialStep = TutorialStep::None;
    HideGlyphTutorials();
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        // Forced, so the arena storage takes every placed glyph whatever room it has. This is the
        // moment the save first gives up the slotted glyphs.
        MoveGlyphs(*save, ResourceType::GlyphCommon, _activeCommonGlyphs, kGlyphPlayerStorage,
                   kGlyphArenaStorage, true);
        MoveGlyphs(*save, ResourceType::GlyphSpecial, _activeSpecialGlyphs, kGlyphPlayerStorage,
                   kGlyphArenaStorage, true);
    }
    const Engine::Ref<GameHudManager> hud = GameHudManager::Instance();
    if (hud && BuildingScreens::Current().DungeonSelectionAvailable()) {
        // Behind the splash the screen closes only when the callback runs; the Ref covers the case
        // that it is destroyed before that.
        hud->ShowTransitionSplash(SplashTransition::ViewStyle::Raid,
                                  [self = Engine::Ref<GlyphSelectionScreen>::From(this)] {
                                      if (self) {
                                          self->Close(Result{.IsConfirmed = true});
                                      }
                                  });
    } else {
        Close(Result{.IsConfirmed = true});
    }
}

void GlyphSelectionScreen::OnHintButtonClicked() {
    if (_entered || _childOpen) {
        return;
    }
    // Together with the disabled group this blocks a second popup until ChildClosed clears it.
    _childOpen = true;
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    const Engine::Ref<GlyphSelectionScreen> self = Engine::Ref<GlyphSelectionScreen>::From(this);
    GlyphScreen::Show(
        std::optional<GlyphScreen::Parameters>{},
        [self](const Loomwork::UI::UntypedScreenValue&) {
            // When the info screen closes because a find button was pressed, ShowGlyphHint has
            // already set _hintOpen. Input then stays off, and the hint popup's own callback calls
            // ChildClosed.
            if (self && !self->_hintOpen) {
                self->ChildClosed();
            }
        },
        false, {},
        [self](GlyphScreen& shown) {
            if (self) {
                // The subscription is kept in a member, so ChildClosed and OnDestroy can end it.
                self->_infoHint = shown.HintRequested.Subscribe([self] {
                    if (self) {
                        self->ShowGlyphHint();
                    }
                });
            }
        });
}

void GlyphSelectionScreen::ShowGlyphHint() {
    // Reached from an empty-handed slot press as well as from the info screen, so one popup at a
    // time is enforced here.
    if (_hintOpen) {
        return;
    }
    _hintOpen = true;
    _childOpen = true;
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    GlyphsHintScreen::Show(
        [self = Engine::Ref<GlyphSelectionScreen>::From(this)](ResourceHintResult hint) {
            if (!self) {
                return;
            }
            self->_hintOpen = false;
            // The player picked a way to get glyphs: the screen closes unconfirmed and hands the
            // choice to its opener. Input is not given back in this case.
            if (hint != ResourceHintResult::None) {
                self->Close(Result{.IsConfirmed = false, .ResourceHintResult = hint});
                return;
            }
            // The popup may have changed what the player holds, so the counters are read again
            // before input returns. The slots keep their glyphs, which ReloadGlyphsLeft subtracts.
            self->ReloadGlyphsLeft();
            self->UpdateTexts();
            self->ChildClosed();
        });
}

void GlyphSelectionScreen::ChildClosed() {
    _childOpen = false;
    _infoHint.Reset();
    // A popup can close after Enter was pressed or while this screen is closing, and input must
    // stay off then.
    if (_canvasGroup && !_entered && !IsClosing()) {
        _canvasGroup->SetInteractable(true);
    }
}

void GlyphSelectionScreen::BounceCounters() {
    for (const Engine::Ref<Engine::UI::RectTransform>* counter :
         {&_commonGlyphCounter, &_specialGlyphCounter}) {
        if (*counter) {
            Bounce((*counter)->Transform(), 1, CounterBounceSeconds);
        }
    }
}

// The tutorial needs a save, at least one slot, a special glyph in the player's storage and its
// mission action still open. A special glyph that OnLoaded put into a slot counts too, as the
// storage still holds it.
void GlyphSelectionScreen::StartTutorial() {
    const auto storages = CurrentSaveArea<ResourceStorageArea>();
    const auto missions = CurrentSaveArea<MissionsArea>();
    if (!storages || !missions || _glyphs.empty()
        || storages->GetResource(kGlyphPlayerStorage, ResourceType::GlyphSpecial) < 1
        || missions->IsMissionActionCompleted(UseSpecialGlyph)) {
        return;
    }
    _tutorialStep = TutorialStep::Starting;
    // Input is off only for the short start delay; TutorialShowMessage gives it back.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    TutorialAfter(kGlyphTutorialStartSeconds, &GlyphSelectionScreen::TutorialShowMessage);
}

// Runs a step after a real-time wait. The address of _tutorialStep is the id, so one Kill ends the
// pending wait, and the checks in the callback cover a destroyed screen and a finished tutorial.
void GlyphSelectionScreen::TutorialAfter(float seconds, void (GlyphSelectionScreen::*step)()) {
    Engine::Tweens::Sequence()
        .AppendInterval(seconds)
        .AppendCallback([self = Engine::Ref<GlyphSelectionScreen>::From(this), step] {
            if (self && self->_tutorialStep != TutorialStep::None) {
                ((*self).*step)();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_tutorialStep);
}

// Runs twice: in the Starting step it shows the message and schedules itself, and 2.5 seconds
// later, now in the Message step, it falls through and takes the message away.
void GlyphSelectionScreen::TutorialShowMessage() {
    if (_tutorialStep == TutorialStep::Starting) {
        _tutorialStep = TutorialStep::Message;
        // With a popup open, input stays off and ChildClosed turns it on later.
        if (_canvasGroup && !_childOpen) {
            _canvasGroup->SetInteractable(true);
        }
        if (_rewardsContent) {
            // Rewards and the Enter button are hidden until TutorialShowEnter brings them back, so
            // the player can't enter before filling a slot.
            _rewardsContent->SetAlpha(0);
        }
        if (_enterButton) {
            _enterButton->Transform().SetLocalScale(Engine::Vector3::Zero());
        }
        HideGlyphTutorials();
        const auto& tutorial = TutorialController::Instance();
        if (tutorial && tutorial->Shade() && _specialGlyphCounter) {
            TutorialShadeExtensions::ShowBindedToRectTransform(
                *tutorial->Shade(), _specialGlyphCounter, true, kGlyphTutorialShadeDelay);
        }
        _tutorialMessage = TutorialMessage::Create(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                TutorialMessageKey),
            false);
        TutorialAfter(kGlyphTutorialMessageSeconds, &GlyphSelectionScreen::TutorialShowMessage);
        return;
    }
    // The message has been read.
    if (_tutorialMessage) {
        _tutorialMessage->Hide();
        _tutorialMessage = {};
    }
    HideGlyphTutorials();
    // Slots can be filled while the message is up. That doesn't advance the tutorial yet;
    // TutorialPointAtSlot looks for it after this pause.
    TutorialAfter(kGlyphTutorialPauseSeconds, &GlyphSelectionScreen::TutorialPointAtSlot);
}

// Checks the first three slots at most, and skips unset ones. A glyph in a later slot doesn't
// count.
bool GlyphSelectionScreen::IsATutorialSlotFilled() const {
    const std::size_t watched = std::min(kGlyphTutorialSlots, _glyphs.size());
    for (std::size_t index = 0; index < watched; ++index) {
        if (_glyphs[index] && _glyphs[index]->CurrentState() != GlyphSlot::State::None) {
            return true;
        }
    }
    return false;
}

void GlyphSelectionScreen::TutorialPointAtSlot() {
    // A slot may be filled already, from the arena's returned glyphs or during the message;
    // pointing at one would then wait for a press that isn't needed.
    if (IsATutorialSlotFilled()) {
        TutorialShowEnter();
        return;
    }
    // This step is what makes UpdateVisual move on once a watched slot is filled.
    _tutorialStep = TutorialStep::PointAtSlot;
    const auto& tutorial = TutorialController::Instance();
    // Taking the front element relies on StartTutorial, which refuses to begin without slots.
    if (tutorial && _glyphs.front()) {
        if (const Engine::Ref<ClickTutorial> click = tutorial->GetClick(this)) {
            ClickTutorialExtensions::ShowBindedToUiObject(*click, _glyphs.front()->SceneObject(),
                                                          {0, -30, 0});
        }
    }
}

void GlyphSelectionScreen::TutorialShowEnter() {
    _tutorialStep = TutorialStep::ShowEnter;
    if (_rewardsContent) {
        _rewardsContent->SetAlpha(1);
    }
    for (const Engine::Ref<GlyphSlot>& slot : _glyphs) {
        if (slot) {
            // Locks the slots, so the glyph just placed can't be taken out before Enter.
            slot->SetButtonEnable(false);
        }
    }
    HideGlyphTutorials();
    // One sequence runs the wait, the button's growth and the pointer in order. Without an Enter
    // button the last part follows the one-second wait directly.
    Engine::Sequence show = Engine::Tweens::Sequence().AppendInterval(kGlyphTutorialRewardsSeconds);
    if (_enterButton) {
        show.Append(
            Engine::TransformTweens::Scale(_enterButton->Transform(), 1, RewardShowSeconds));
    }
    show.AppendCallback([self = Engine::Ref<GlyphSelectionScreen>::From(this)] {
            // The step has to be unchanged, or the pointer would appear after the tutorial was
            // ended.
            if (!self || self->_tutorialStep != TutorialStep::ShowEnter) {
                return;
            }
            // OnEnterButtonPressed completes the mission action only in this step, so it is set
            // even if no pointer can be shown.
            self->_tutorialStep = TutorialStep::PointAtEnter;
            const auto& tutorial = TutorialController::Instance();
            if (tutorial && self->_enterButton) {
                if (const Engine::Ref<ClickTutorial> click = tutorial->GetClick(self.Get())) {
                    ClickTutorialExtensions::ShowBindedToUiObject(
                        *click, self->_enterButton->SceneObject(), {0, -40, 0});
                }
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_tutorialStep);
}

void GlyphSelectionScreen::OnClosing() {
    HideGlyphTutorials();
    // The selector is closed and its slot forgotten, so a late choice can't place a glyph on a
    // closing screen.
    if (_glyphSelector) {
        _glyphSelector->Hide();
    }
    _selectingSlot = {};
}

void GlyphSelectionScreen::OnDestroy() {
    // The handlers capture a bare this, so they go before the rest is torn down.
    _subscriptions.clear();
    // The id is the address of a member and stops being valid with the object, so pending steps
    // end here.
    Engine::Tweens::Kill(&_tutorialStep);
    // The tutorial controller is reached through a shared instance, so it is touched only if this
    // screen's tutorial is still under way.
    if (_tutorialStep != TutorialStep::None) {
        HideGlyphTutorials();
    }
    if (_tutorialMessage) {
        _tutorialMessage->Hide();
    }
    _infoHint.Reset();
    if (_centerGlow) {
        Engine::Tweens::Kill(_centerGlow.Get());
    }
    for (const auto* counter : {&_commonGlyphCounter, &_specialGlyphCounter}) {
        if (*counter) {
            Engine::Tweens::Kill(&(*counter)->Transform());
        }
    }
    // Also stops the reward tweens, which must not go on scaling views of a destroyed screen.
    HideRewards();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GlyphSelectionScreen)
ENGINE_COMPONENT_TYPE(GlyphSelectionScreen)

}  // namespace Game
