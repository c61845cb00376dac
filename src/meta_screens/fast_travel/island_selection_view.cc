/*
 * Binds one list card to an island model and keeps its drawing, tutorial hand and taps in step
 * with it. UpdateView drops the old subscriptions, fills the card, subscribes to the new model and
 * the button, then draws the selection marker and the hint. Afterwards a selection change redraws
 * only the marker, and a tap goes out through the notifier. The hint flag is copied to the model,
 * so the two agree when UpdateView ends.
 */
#include "meta_screens/fast_travel/island_selection_view.h"

#include "game/play/game_event_looks.h"
#include "game/play/game_manager_services.h"
#include "hud/flag_view.h"
#include "hud/game/flag.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "meta_screens/fast_travel/island_model.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {

namespace {

// The running event's HUD icon, its proportions kept; the icon stays as it is without one.
void ShowRunningEventIcon(Engine::UI::Image& icon) {
    const std::shared_ptr<IGameEventsController> events = RunningGameEvents();
    const GameEventLooks* content = events ? events->GetActiveGameEventViewContent() : nullptr;
    if (content != nullptr && content->hudIcon) {
        icon.SetSprite(content->hudIcon);
        icon.SetPreserveAspect(true);
    }
}

}  // namespace

void IslandSelectionView::Awake() {
    // The hand is placed in the coordinates of the layer it is drawn in.
    if (_hintArrow) {
        _hintArrow->SetOriginalParent(_hintArrow->Transform().Parent());
    }
}

void IslandSelectionView::UpdateView(IslandModel& model) {
    // Comes first so that a card bound again no longer hears its previous model or answers a tap
    // twice.
    Clear();
    _model = &model;
    model.MarkForTutorial(false);
    if (_txtName) {
        _txtName->SetText(model.IslandName());
    }
    // An event island's card shows its event's icon instead of a flag.
    if (_flag) {
        _flag->SceneObject()->SetActive(!model.IsEventIsland());
        if (!model.IsEventIsland()) {
            DrawIslandFlag(*_flag, model.FlagLevel());
        }
    }
    if (_connectedGameEventIcon) {
        _connectedGameEventIcon->SceneObject()->SetActive(model.IsEventIsland());
        if (model.IsEventIsland()) {
            ShowRunningEventIcon(*_connectedGameEventIcon);
        }
    }
    _selectionChanged =
        model.SelectionChanged.Subscribe(this, &IslandSelectionView::OnModelSelectionChanged);
    if (_btnSelect) {
        _clicked = _btnSelect->OnClick.Subscribe(this, &IslandSelectionView::OnViewClicked);
    }
    // The model may have been selected before the card subscribed, so the marker is drawn once
    // here.
    OnModelSelectionChanged();
    UpdateTutorial();
}

// Starts from no hint, so each early exit leaves the hand hidden and the flag false. It runs only
// from UpdateView and reads the selection as it is then, so the model's selection must be current
// before binding.
void IslandSelectionView::UpdateTutorial() {
    _isShowHint = false;
    if (_hintArrow) {
        _hintArrow->HideImmediate();
    }
    const auto tutorial = CurrentSaveArea<TimersAndOffersArea>();
    if (_model == nullptr || !tutorial || tutorial->IsFastTeleportationToTargetIslandCompleted()) {
        if (_model != nullptr) {
            _model->MarkForTutorial(false);
        }
        return;
    }
    // The first opening points at the fast-travel island; later ones, made on that island, at
    // the way home.
    const std::string target = GameSettings::Get().FastTravelUnlockLevel();
    std::string hinted;
    if (tutorial->GetFastTravelMapTutorialStage() == 0) {
        hinted = target;
    } else if (const auto location = Location::Instance();
               location && location->LevelName() == target) {
        hinted = "Level";
    }
    // With the stage past 0 and the hero on another island, `hinted` is empty and no card points
    // at itself. A card already selected needs no tap, so it gets no hand either.
    if (!hinted.empty() && !_model->IsSelected() && _model->LevelName() == hinted) {
        _isShowHint = true;
        if (_hintArrow) {
            ClickTutorialExtensions::ShowBindedToUiObject(*_hintArrow, SceneObject(),
                                                          {0, kTutorialHandHeight, 0});
        }
    }
    _model->MarkForTutorial(_isShowHint);
}

// Leaves `_model` set, so Model() still answers after the card stops listening.
void IslandSelectionView::Clear() {
    _selectionChanged.Reset();
    _clicked.Reset();
}

void IslandSelectionView::OnDestroy() {
    Clear();
    _model = nullptr;
    Behaviour::OnDestroy();
}

void IslandSelectionView::OnModelSelectionChanged() {
    if (_selectionTriangle && _model) {
        _selectionTriangle->SetActive(_model->IsSelected());
    }
}

void IslandSelectionView::OnViewClicked() {
    // Only the hand goes: `_isShowHint` and the model's mark stay set, so whoever handles the
    // notification below can still read the mark.
    if (_isShowHint && _hintArrow) {
        _hintArrow->HideImmediate();
    }
    if (_notifier && _model) {
        _notifier->NotifyIslandSelected(*_model);
    }
}

RUNTIME_RECORD_CONVERSIONS(IslandSelectionView)
ENGINE_COMPONENT_TYPE(IslandSelectionView)

}  // namespace Game
