/*
 * Builds a scrolling list of blueprint items from a template, keeps it in step with purchases
 * recorded in the save, and runs the screen's fades and closing. Loading picks the active index
 * first, because the items, the progress bar and the scroll position are all derived from it. A
 * purchase event then leads to UpdateActiveBlueprint, which chains every visible change into one
 * sequence whose last step closes the screen. Two tween ids keep the animations apart: the list
 * root marks the purchase sequence, and the screen itself marks the fades. The second, smaller
 * screen plays a single preview sequence and then closes.
 */
#include "island_screens/research_lab_screen.h"

#include <algorithm>
#include <utility>

#include "buildings/screen_opening_triggers.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/ads_banner.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/research_lab_blueprint_items.h"
#include "island_screens/vertical_list_scroll.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

constexpr float kLabFadeSeconds = 0.2f;
// Used for the bar and for the scroll. They are appended one after the other, so moving to the
// next blueprint takes 0.8 s in total.
constexpr float kMoveSeconds = 0.4f;

}  // namespace

// Walks the list once, letting each bought blueprint overwrite the candidate, and returns early at
// the first unbought one whose mission matches. With B0 and B2 bought and no matching mission the
// result is 2; with only B0 bought during M1 it is 1. A missing save area just disables its own
// test, so with neither area the result is -1.
int ResearchLabScreen::GetActiveBlueprintIndex(
    const std::vector<Engine::Ref<ResearchLabBlueprint>>& blueprints) {
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    const auto missions = CurrentSaveArea<MissionsArea>();
    int candidate = -1;
    for (std::size_t index = 0; index < blueprints.size(); ++index) {
        const Engine::Ref<ResearchLabBlueprint>& blueprint = blueprints[index];
        if (!blueprint) {
            continue;
        }
        // Tested before the mission, so a bought blueprint whose mission is still current only
        // becomes the candidate and the search goes on past it.
        if (purchases && purchases->IsProductBlueprintPurchased(blueprint->BlueprintToUnlock())) {
            candidate = static_cast<int>(index);
        } else if (missions && blueprint->LockMissionId() == missions->CurrentMission()) {
            return static_cast<int>(index);
        }
    }
    return candidate;
}

void ResearchLabScreen::Awake() {
    UIScreen::Awake();
    // The height comes from the template's layout element and feeds both the bar size and the
    // scroll position. Without that element it stays 0 and the bar has no height.
    if (_blueprintItemViewTemplate) {
        if (const auto layout = _blueprintItemViewTemplate->SceneObject()
                                    ->GetComponent<Engine::UI::LayoutElement>()) {
            _itemHeight = layout->PreferredHeight();
        }
    }
    if (_backButton) {
        _back = _backButton->OnClick.Subscribe([this] { Close(); });
    }
    if (AdsBanner::IsActive() && _blueprintItemsViewport) {
        Engine::Vector2 offset = _blueprintItemsViewport->OffsetMin();
        offset.y = BannerViewportBottom;
        _blueprintItemsViewport->SetOffsetMin(offset);
    }
}

void ResearchLabScreen::OnEnable() {
    UIScreen::OnEnable();
    // The subscription lasts only while the screen is enabled; OnDisable drops it.
    if (const auto purchases = CurrentSaveArea<PurchasesArea>()) {
        _purchased = purchases->BlueprintPurchased.Subscribe(
            [this](const std::string& id) { OnBlueprintPurchased(id); });
    }
}

void ResearchLabScreen::OnDisable() {
    UIScreen::OnDisable();
    // The purchase sequence carries the list root as its id, so this also stops the closing
    // callback at its end.
    if (_blueprintItemsRoot) {
        Engine::Tweens::Kill(_blueprintItemsRoot.Get());
    }
    for (const auto& item : _blueprintItems) {
        if (item) {
            item->KillTweens();
        }
    }
    _purchased.Reset();
}

void ResearchLabScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    // Must precede the loop below, which hands the index to every item.
    _activeBlueprintIndex = GetActiveBlueprintIndex(_parameters.Blueprints);
    if (_blueprintItemViewTemplate) {
        _blueprintItemViewTemplate->SceneObject()->SetActive(false);
        Engine::Transform* root = _blueprintItemsRoot ? &_blueprintItemsRoot->Transform() : nullptr;
        for (std::size_t index = 0; index < _parameters.Blueprints.size(); ++index) {
            Engine::Ref<ResearchLabBlueprintItemView> item =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(*_blueprintItemViewTemplate,
                                                                       root);
            if (!item) {
                continue;
            }
            item->SceneObject()->SetActive(true);
            // Reverses the sibling order only: four blueprints end up as siblings 3, 2, 1, 0,
            // while _blueprintItems keeps story order, so it can still be indexed by blueprint.
            item->Transform().SetAsFirstSibling();
            item->Initialize(_parameters.Blueprints[index], static_cast<int>(index),
                             _activeBlueprintIndex);
            _hints.push_back(
                item->HintStarted.Subscribe([this](bool shown) { OnHintStarted(shown); }));
            _hints.push_back(
                item->HintCompleted.Subscribe([this](bool shown) { OnHintCompleted(shown); }));
            _blueprintItems.push_back(std::move(item));
        }
    }
    if (_progressBarFillRect) {
        _progressBarFillRect->SetSizeDelta(GetProgressBarSize());
    }
    // Has to follow the loop, since the index is checked against the items created there. With -1
    // the list keeps its authored position.
    static_cast<void>(MoveToItem(_activeBlueprintIndex, false));
    UIScreen::OnLoaded(parameters);
}

// Keeps the authored width and makes the bar one item height tall per blueprint below the active
// one. With items 200 high, index 2 gives 400; index 0 and -1 both give 0.
Engine::Vector2 ResearchLabScreen::GetProgressBarSize() const {
    const float width = _progressBarFillRect ? _progressBarFillRect->SizeDelta().x : 0;
    return {width, _itemHeight * static_cast<float>(std::max(_activeBlueprintIndex, 0))};
}

bool ResearchLabScreen::IsItemIndex(int index) const {
    return index >= 0 && index < static_cast<int>(_blueprintItems.size());
}

Engine::Tween ResearchLabScreen::MoveToItem(int index, bool animated) {
    if (!IsItemIndex(index)) {
        return {};
    }
    return ScrollToItem(index, animated);
}

// Moves at once and returns an empty tween, or leaves the move to the returned tween, which the
// caller places in its sequence. The index is not checked here; callers do that first.
Engine::Tween ResearchLabScreen::ScrollToItem(int index, bool animated) {
    if (!_blueprintItemsRoot) {
        return {};
    }
    Engine::Vector2 position = _blueprintItemsRoot->AnchoredPosition();
    position.y = GetScrollPosition(index);
    if (!animated) {
        _blueprintItemsRoot->SetAnchoredPosition(position);
        return {};
    }
    return Engine::UI::UiTweens::AnchoredPosition(*_blueprintItemsRoot, position, kMoveSeconds);
}

float ResearchLabScreen::GetScrollPosition(int index) const {
    const float viewport = _blueprintItemsViewport ? _blueprintItemsViewport->Rect().height : 0;
    return VerticalListScrollPosition(_itemHeight, index, static_cast<int>(_blueprintItems.size()),
                                      viewport, ScreenBottomOffset);
}

// Purchases of blueprints outside this screen's list neither animate nor close it.
void ResearchLabScreen::OnBlueprintPurchased(const std::string& id) {
    const bool listed = std::any_of(_parameters.Blueprints.begin(), _parameters.Blueprints.end(),
                                    [&id](const Engine::Ref<ResearchLabBlueprint>& blueprint) {
                                        return blueprint && blueprint->BlueprintToUnlock() == id;
                                    });
    if (listed) {
        UpdateActiveBlueprint(true, true);
    }
}

// Does nothing while no blueprint is active, not even closing. Otherwise it plays, in order, the
// old item's change, the bar, the scroll and the new item's change. When the save yields the same
// index again, as after buying the last blueprint, only the old item's change plays before
// closing.
void ResearchLabScreen::UpdateActiveBlueprint(bool closeScreen, bool animated) {
    if (_activeBlueprintIndex < 0) {
        return;
    }
    // A second update replaces the one still running, so two sequences never drive the same list.
    if (_blueprintItemsRoot) {
        Engine::Tweens::Kill(_blueprintItemsRoot.Get());
    }
    if (_purchasingPreview) {
        _purchasingPreview->SceneObject()->SetActive(false);
    }
    for (const auto& item : _blueprintItems) {
        if (item) {
            item->KillTweens();
        }
    }
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    const int old = _activeBlueprintIndex;
    const int next = GetActiveBlueprintIndex(_parameters.Blueprints);
    bool moved = next != old;
    if (IsItemIndex(old) && _blueprintItems[static_cast<std::size_t>(old)]) {
        ResearchLabBlueprintItemView& item = *_blueprintItems[static_cast<std::size_t>(old)];
        if (!animated) {
            item.UpdateState(next);
        } else if (Engine::Sequence change; item.AnimateUpdateState(next, change)) {
            // The state is read after AnimateUpdateState, so it is the new one: the preview shows
            // only for an item that has just become purchased.
            if (item.ActiveState() == ResearchLabBlueprintItemView::State::Purchased
                && _purchasingPreview) {
                _purchasingPreview->Configure(item.Icon(), item.DescriptionKey());
                sequence.Append(_purchasingPreview->Show());
                // Joined rather than appended, so the item changes while the preview plays instead
                // of after it.
                sequence.Join(change);
            } else {
                sequence.Append(change);
            }
        }
    }
    if (moved) {
        // Stored before the bar is sized, because GetProgressBarSize reads this field; otherwise
        // the bar would stay at the old blueprint.
        _activeBlueprintIndex = next;
        if (!animated) {
            if (_progressBarFillRect) {
                _progressBarFillRect->SetSizeDelta(GetProgressBarSize());
            }
            static_cast<void>(MoveToItem(next, false));
        } else {
            if (_progressBarFillRect) {
                Engine::UI::RectTransform* fill = _progressBarFillRect.Get();
                sequence.Append(Engine::Tweens::To(
                    _progressBarFillRect, [fill] { return fill->SizeDelta(); },
                    [fill](Engine::Vector2 size) { fill->SetSizeDelta(size); },
                    GetProgressBarSize(), kMoveSeconds));
            }
            if (IsItemIndex(next)) {
                if (Engine::Tween scroll = ScrollToItem(next, true); scroll.IsActive()) {
                    sequence.Append(scroll);
                }
            }
        }
        if (IsItemIndex(next) && _blueprintItems[static_cast<std::size_t>(next)]) {
            ResearchLabBlueprintItemView& item = *_blueprintItems[static_cast<std::size_t>(next)];
            if (!animated) {
                item.UpdateState(next);
            } else if (Engine::Sequence unlock; item.AnimateUpdateState(next, unlock)) {
                sequence.Append(unlock);
            }
        }
    }
    if (closeScreen) {
        // Runs even when nothing was animated, and the reference is checked because the screen may
        // be gone by then.
        sequence.AppendCallback([self = Engine::Ref<ResearchLabScreen>::From(this)] {
            if (self) {
                self->Close();
            }
        });
    }
    if (_blueprintItemsRoot) {
        sequence.SetId(_blueprintItemsRoot.Get());
    }
}

// The fade leaves the content non-interactable, which is also what makes OnBackButtonPressed
// suppress the key until the guidance completes.
void ResearchLabScreen::OnHintStarted(bool shown) {
    if (!shown || IsClosing() || State() != Loomwork::UI::ScreenState::Active || !_rootContent) {
        return;
    }
    FadeOut(nullptr);
}

void ResearchLabScreen::OnHintCompleted(bool shown) {
    if (!shown || IsClosing() || State() != Loomwork::UI::ScreenState::Active || !_rootContent) {
        return;
    }
    // Stops a fade-out still in progress, so the two fades don't pull the alpha in opposite
    // directions.
    Engine::Tweens::Kill(this);
    Engine::UI::UiTweens::Fade(*_rootContent, 1, kLabFadeSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([group = _rootContent] {
            // Input returns only once the content is fully visible again.
            if (group) {
                group->SetInteractable(true);
            }
        });
}

// Calls `then` after the fade, or immediately when there is no content to fade, so closing never
// depends on the content being set. Input goes off at the start, not the end.
void ResearchLabScreen::FadeOut(std::function<void()> then) {
    Engine::Tweens::Kill(this);
    if (!_rootContent) {
        if (then) {
            then();
        }
        return;
    }
    _rootContent->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_rootContent, 0, kLabFadeSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(std::move(then));
}

// BeginClosing is reached only in the Active state, and a refusal from it ends the call, so
// repeated requests don't start a second fade.
void ResearchLabScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // Dropped before the fade, so a late hint event can't bring the content back.
    _hints.clear();
    ClosingStarted();
    FadeOut([self = Engine::Ref<ResearchLabScreen>::From(this), result] {
        if (self) {
            // Names the base class explicitly; a plain Close would enter this override again
            // instead of finishing.
            self->UIScreen::Close(result);
        }
    });
}

void ResearchLabScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && _rootContent && _rootContent->Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void ResearchLabBlueprintPurchasingPreviewScreen::Awake() {
    UIScreen::Awake();
    if (_preview) {
        _preview->SceneObject()->SetActive(false);
    }
}

void ResearchLabBlueprintPurchasingPreviewScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _descriptionKey = parameters.DescriptionKey;
    const auto self = Engine::Ref<ResearchLabBlueprintPurchasingPreviewScreen>::From(this);
    // Shared by the missing-preview path and the end of the animation. It acts only on a screen
    // that still exists and is Active.
    const auto close = [self] {
        if (self && self->State() == Loomwork::UI::ScreenState::Active) {
            self->UIScreen::Close(nullptr);
        }
    };
    if (!_preview) {
        close();
        return;
    }
    _preview->Configure(parameters.Icon, parameters.DescriptionKey);
    Engine::Tweens::Sequence().Append(_preview->Show()).AppendCallback(close).SetId(this);
}

RUNTIME_RECORD_CONVERSIONS(ResearchLabScreen)
RUNTIME_RECORD_CONVERSIONS(ResearchLabBlueprintPurchasingPreviewScreen)

void RegisterResearchLabScreenComponentTypes() {
    Engine::ComponentTypes::Register<ResearchLabScreen>();
    Engine::ComponentTypes::Register<ResearchLabBlueprintPurchasingPreviewScreen>();
}

}  // namespace Game
