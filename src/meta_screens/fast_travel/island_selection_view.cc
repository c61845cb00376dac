#include "meta_screens/fast_travel/island_selection_view.h"

#include "hud/flag_view.h"
#include "hud/game/flag.h"
#include "meta_screens/fast_travel/island_model.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"

namespace Game {

void IslandSelectionView::UpdateView(IslandModel& model) {
    Clear();
    _model = &model;
    model.MarkForTutorial(false);
    if (_txtName) {
        _txtName->SetText(model.IslandName());
    }
    // An event island's card shows its event instead of a flag.
    if (_flag) {
        _flag->SceneObject()->SetActive(!model.IsEventIsland());
        if (!model.IsEventIsland()) {
            DrawIslandFlag(*_flag, model.LevelName());
        }
    }
    _selectionChanged =
        model.SelectionChanged.Subscribe(this, &IslandSelectionView::OnModelSelectionChanged);
    if (_btnSelect) {
        _clicked = _btnSelect->OnClick.Subscribe(this, &IslandSelectionView::OnViewClicked);
    }
    OnModelSelectionChanged();
}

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
    if (_notifier && _model) {
        _notifier->NotifyIslandSelected(*_model);
    }
}

RUNTIME_RECORD_CONVERSIONS(IslandSelectionView)
ENGINE_COMPONENT_TYPE(IslandSelectionView)

}  // namespace Game
