/*
 * Runs the museum popup from opening to close. The screen selects a tab and initializes its
 * section, which builds one model per monument plus padding and hands them to the grid, where each
 * is bound to a cell. A click travels back up through events, from cell to grid to tab, and the
 * tab chooses between an alert, the collection screen and a camera tour. Later changes flow down:
 * refreshing a model raises its event and the bound cell redraws in place. Subscriptions are kept
 * in members, and resetting or clearing those stops the callbacks that capture this.
 */
#include "island_screens/museum_screen.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"
#include "hud/notification_badge.h"
#include "island_screens/monument_collection_screen.h"
#include "island_screens/monument_popup.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "ui/screens/alerts_service.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/tabs_control.h"

namespace Game {

namespace {

constexpr int kCellsPerRow = 4;
constexpr float kMuseumAlertSeconds = 0.8f;

void SetShown(const Engine::Ref<Engine::UI::Image>& image, bool shown) {
    if (image) {
        image->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void ShowMonumentNotAvailableAlert() {
    // Without an app host the service lookup is not attempted, and without an alerts service the
    // request is dropped silently.
    if (Halden::AppHost::Instance() == nullptr) {
        return;
    }
    if (const std::shared_ptr<Loomwork::IAlertsService> alerts =
            Halden::Ioc::ServiceNullableSingleton<Loomwork::IAlertsService>::Instance()) {
        static_cast<void>(Loomwork::AlertsServiceExtensions::ShowMessage(
            *alerts, "", "monument_not_available_hint_key", kMuseumAlertSeconds));
    }
}

std::shared_ptr<MuseumMonumentModel>
MuseumMonumentModel::Create(MonumentType type, std::shared_ptr<MonumentManager> manager) {
    const MonumentDescriptor* descriptor = GameSettings::Get().GetMonumentDescriptor(type);
    // A null manager is refused here too, which is why Refresh can test the descriptor alone
    // before using the manager.
    if (descriptor == nullptr || !manager) {
        Runtime::Console::LogError(
            Runtime::Format("MonumentDescriptor not found for type {0}", Runtime::EnumName(type)));
        return nullptr;
    }
    auto model = std::make_shared<MuseumMonumentModel>();
    model->_manager = std::move(manager);
    // Borrowed from the settings, not owned: the descriptor has to outlive the model, which reads
    // it again on each Refresh.
    model->_descriptor = descriptor;
    model->_type = type;
    model->_name = descriptor->NameKey();
    // One level per upgrade entry: 5 upgrades give a maximum level of 5.
    model->_maxLevel = static_cast<int>(descriptor->Upgrades().size());
    model->_boostType = descriptor->BoostType();
    if (const GameSettings::BoostTypeDescriptor* boost =
            GameSettings::Get().GetBoostTypeDescriptor(model->_boostType)) {
        model->_boostUnderlayColor = boost->AbilityUnderlayColor();
    }
    // Fills level, state and progress before the model is handed out. Nobody can have subscribed
    // yet, so the event raised here reaches no one.
    model->Refresh();
    return model;
}

// The defaults make the placeholder: type None, state Locked, levels 0 and no descriptor. Its cell
// therefore draws as locked.
std::shared_ptr<MuseumMonumentModel> MuseumMonumentModel::CreateFakeModel() {
    return std::make_shared<MuseumMonumentModel>();
}

void MuseumMonumentModel::Refresh() {
    if (_descriptor == nullptr) {
        return;
    }
    _level = _manager->GetUpgradeLevel(*_descriptor);
    _state = _manager->GetState(*_descriptor);
    // At the maximum level this is false however many fossils are held.
    _canProgress = _descriptor->IsEnoughFossilsForUpgrade() && !_descriptor->IsMaxLevel();
    // Raised last so that listeners read the new values; it is raised even when none of them
    // changed.
    Refreshed.Raise();
}

void MuseumMonumentProgressBar::UpdateProgressBar(int level, int maxLevel) {
    if (_fill) {
        // Level 2 of 5 fills 0.4 and reads "2/5". The casts keep the division from truncating to
        // 0, and the test avoids dividing by zero.
        _fill->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel)
                                          : 0.0f);
    }
    if (_txtLevel) {
        _txtLevel->SetText(Runtime::Format("{0}/{1}", level, maxLevel));
    }
}

void MuseumMonumentView::Awake() {
    if (_btnSelectMonument) {
        // The handler reads _model at click time, so one subscription serves the cell however
        // often it is bound to another model.
        _click = _btnSelectMonument->OnClick.Subscribe([this] {
            if (_model) {
                Selected.Raise(_model);
            }
        });
    }
}

bool MuseumMonumentView::ShowsMagnifier() const {
    return _magnifier && _magnifier->ActiveSelf();
}

bool MuseumMonumentView::ShowsBadge() const {
    return _notificationBadge && _notificationBadge->IsVisible();
}

void MuseumMonumentView::UpdateView(std::shared_ptr<MuseumMonumentModel> model) {
    // Ends the subscription to the previous model first, so a reused cell does not redraw for a
    // model it no longer shows. With a null model the visuals stay as they were; the grid passes
    // null only to cells it has just hidden.
    Clear();
    _model = std::move(model);
    if (!_model) {
        return;
    }
    SetViewByState(_model->State());
    _refreshed = _model->Refreshed.Subscribe([this] { SetViewByState(_model->State()); });
}

void MuseumMonumentView::Clear() {
    // Only the redraws stop; the model and the click subscription are kept.
    _refreshed.Reset();
}

void MuseumMonumentView::SetViewByState(MonumentState state) {
    if (!_model) {
        return;
    }
    // Locked shows the magnifier without icon, boost or level bar. Unbuilt shows a shaded icon and
    // the boost. Later states add the boost underlay and the level bar, which gives way to the
    // maximum mark at MaxLevel.
    const bool locked = state == MonumentState::Locked;
    const bool built = state != MonumentState::Locked && state != MonumentState::Unbuilt;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_magnifier, locked);
    SetShown(_monumentIcon, !locked);
    SetShown(_boostUnderlay, built);
    SetShown(_boost, !locked);
    if (_levelProgress) {
        _levelProgress->SceneObject()->SetActive(built && state != MonumentState::MaxLevel);
        _levelProgress->UpdateProgressBar(_model->Level(), _model->MaxLevel());
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_maxLevel,
                                                                  state == MonumentState::MaxLevel);
    if (_monumentIcon) {
        _monumentIcon->SetColor(state == MonumentState::Unbuilt ? _unbuiltIconShade
                                                                : Engine::Color::White());
    }
    if (_boostUnderlay) {
        _boostUnderlay->SetColor(_model->BoostUnderlayColor());
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _boostFade, _model->BoostType() == StatType::AbilityChargeBonus);
    if (_notificationBadge) {
        _notificationBadge->SetActive(_model->CanProgress(), false);
    }
}

void MuseumMonumentView::OnDestroy() {
    _refreshed.Reset();
    _click.Reset();
}

void MuseumGridAdapter::SetItems(std::vector<std::shared_ptr<MuseumMonumentModel>> items) {
    _data = std::move(items);
    Engine::Transform* parent = _cellsRoot ? &_cellsRoot->Transform() : &Transform();
    // Cells are added but not removed: going from 6 models to 8 makes 2 more, while going from 8
    // to 6 hides the last 2 and unbinds them below.
    while (_cellTemplate && _cells.size() < _data.size()) {
        Engine::Ref<MuseumMonumentView> cell =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_cellTemplate, parent);
        // A failed instantiation must end the loop, since the cell count would not grow and the
        // condition would stay true.
        if (!cell) {
            break;
        }
        // The selection is looked up again by type. Placeholders share type None, so a click on
        // one resolves to the first of them.
        _clicks.push_back(
            cell->Selected.Subscribe([this](const std::shared_ptr<MuseumMonumentModel>& model) {
                HandleMonumentSelection(model->Type());
            }));
        _cells.push_back(std::move(cell));
    }
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const bool used = i < _data.size();
        _cells[i]->SceneObject()->SetActive(used);
        _cells[i]->UpdateView(used ? _data[i] : nullptr);
        // A cell is known by its monument, as the player reads it.
        if (used) {
            _cells[i]->SceneObject()->SetName(_data[i]->Type() == MonumentType::None
                                                  ? std::string("Placeholder")
                                                  : Runtime::EnumName(_data[i]->Type()));
        }
    }
}

void MuseumGridAdapter::HandleMonumentSelection(MonumentType type) {
    auto found = std::find_if(_data.begin(), _data.end(),
                              [type](const auto& model) { return model->Type() == type; });
    if (found == _data.end()) {
        Runtime::Console::LogError(
            Runtime::Format("Model not found for type {0}", Runtime::EnumName(type)));
        return;
    }
    MonumentSelected.Raise(*found);
}

void MuseumGridAdapter::OnDestroy() {
    _clicks.clear();
    for (const Engine::Ref<MuseumMonumentView>& cell : _cells) {
        // A cell may be destroyed before the grid. Those still present stop listening to models
        // that the tab may hold longer.
        if (cell) {
            cell->Clear();
        }
    }
}

void MuseumTab::Initialize() {
    // Runs on each selection of the tab, so returning to it refreshes the existing models instead
    // of building them again.
    if (_isInitialized) {
        Refresh();
        return;
    }
    _isInitialized = true;
    const std::shared_ptr<MonumentManager> manager = MonumentManager::Get();
    for (const MonumentDescriptor& descriptor : GameSettings::Get().MonumentDescriptors()) {
        // Types without a model are skipped, so the list holds no nulls; Refresh and the grid
        // dereference its entries unchecked.
        if (auto model = MuseumMonumentModel::Create(descriptor.Type(), manager)) {
            _monumentModels.push_back(std::move(model));
        }
    }
    // The remainder is 0 to 3, so 1 to 4 placeholders follow: 10 models get 2, and 8 models get a
    // whole row of 4.
    const std::size_t placeholders = kCellsPerRow - _monumentModels.size() % kCellsPerRow;
    for (std::size_t i = 0; i < placeholders; ++i) {
        _monumentModels.push_back(MuseumMonumentModel::CreateFakeModel());
    }
    if (_gridAdapter) {
        // Subscribed before the cells exist, so no click is missed. The grid's list shares its
        // models with this tab's, which is how the tab's Refresh reaches the cells.
        _selected = _gridAdapter->MonumentSelected.Subscribe(
            [this](const std::shared_ptr<MuseumMonumentModel>& model) {
                OnMonumentSelected(model);
            });
        _gridAdapter->SetItems(_monumentModels);
    }
}

void MuseumTab::Refresh() {
    for (const std::shared_ptr<MuseumMonumentModel>& model : _monumentModels) {
        model->Refresh();
    }
}

void MuseumTab::OnMonumentSelected(const std::shared_ptr<MuseumMonumentModel>& model) {
    // Has to come before the state test: a placeholder is Locked too and would otherwise start a
    // camera tour for type None.
    if (model->Type() == MonumentType::None) {
        ShowMonumentNotAvailableAlert();
        return;
    }
    if (model->State() != MonumentState::Locked) {
        MonumentCollectionScreen::Show(MonumentCollectionScreen::Input(model->Type()));
        return;
    }
    const std::shared_ptr<MonumentManager> locator = MonumentManager::Get();
    if (!locator) {
        return;
    }
    // The museum may be gone when the camera comes back.
    locator->ShowMonumentLocation(
        model->Type(), ShowMonumentNotAvailableAlert,
        [] {
            if (const auto museum = Loomwork::UI::UIScreenLayout::FindScreen<MuseumScreen>()) {
                museum->PlayHideAnimation();
            }
        },
        [] {
            if (const auto museum = Loomwork::UI::UIScreenLayout::FindScreen<MuseumScreen>()) {
                museum->PlayShowAnimation();
            }
        });
}

void MuseumTab::OnDestroy() {
    _selected.Reset();
}

// The save stores the opposite, that the tutorial was shown. Without a save area it counts as
// inactive, and the setter below does nothing.
bool MonumentBlueprintScreenTutorialPopup::IsTutorialActive() const {
    const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
    return save && !save->MuseumTutorialWasShown();
}

void MonumentBlueprintScreenTutorialPopup::SetIsTutorialActive(bool active) {
    if (const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>()) {
        save->SetMuseumTutorialWasShown(!active);
    }
}

void MuseumScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    for (const auto& button : {_closeButton, _btnShade}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] {
            _touchBlocker->SetInteractable(false);
            Close();
        }));
    }
    if (_infoButton && _tutorial) {
        _subscriptions.push_back(_infoButton->OnClick.Subscribe([this] { _tutorial->Show(); }));
    }
    UIScreen::OnLoaded(parameters);
    // Cleared only after a record with a tab, so a skipped record does not use up the opening
    // selection.
    bool first = true;
    for (const TabsSections& record : _tabs) {
        if (!record.Tab) {
            continue;
        }
        record.Tab->SetIsSelected(first);
        if (record.Section) {
            record.Section->SceneObject()->SetActive(first);
            if (first) {
                record.Section->Initialize();
            }
        }
        first = false;
        // Subscribed after the initial SetIsSelected, so that call cannot reach OnTabSelected for
        // this record; its section was initialized directly above.
        _subscriptions.push_back(record.Tab->Selected.Subscribe(
            [this](Loomwork::UI::TabButton& tab) { OnTabSelected(tab); }));
    }
    AnimateIn();
    if (const std::shared_ptr<MonumentManager> manager = MonumentManager::Get()) {
        manager->Analytics().TrackMuseumScreenOpened();
    }
}

void MuseumScreen::OnTabSelected(const Loomwork::UI::TabButton& selected) {
    for (const TabsSections& record : _tabs) {
        if (!record.Tab) {
            continue;
        }
        // Tabs are matched by address. Only the others are deselected here, as the event comes
        // from the tab that was selected.
        const bool isSelected = record.Tab.Get() == &selected;
        if (!isSelected) {
            record.Tab->SetIsSelected(false);
        }
        if (record.Section) {
            record.Section->SceneObject()->SetActive(isSelected);
            if (isSelected) {
                record.Section->Initialize();
            }
        }
    }
}

void MuseumScreen::AnimateIn() {
    // A camera tour can end after closing has begun; its callback must not bring the screen back
    // in.
    if (IsClosing()) {
        return;
    }
    // The completion holds a Ref and tests it, since the screen may be destroyed before the
    // animation ends.
    MonumentPopup::AnimateIn(_shade, _canvasGroup, this,
                             [self = Engine::Ref<MuseumScreen>::From(this)] {
                                 if (self && self->_tutorial) {
                                     self->_tutorial->ShowIfFirstTime();
                                 }
                             });
}

// Serves hiding and closing alike: PlayHideAnimation passes an empty callback and the screen stays
// open, while Close passes the one that ends it.
void MuseumScreen::AnimateOut(std::function<void()> callback) {
    Engine::Tweens::Kill(_closeButton.Get());
    MonumentPopup::AnimateOut(_shade, _canvasGroup, this, std::move(callback));
}

void MuseumScreen::RefreshCollection() {
    for (const TabsSections& record : _tabs) {
        // Stops at the first section that is a MuseumTab. Before its first Initialize that tab has
        // no models, so nothing is refreshed.
        if (const auto tab = record.Section.As<MuseumTab>()) {
            tab->Refresh();
            return;
        }
    }
}

void MuseumScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The state is tested first, so BeginClosing is not called on a screen that is not active.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // Dropped before the animation, so buttons and tabs no longer act while the screen fades out.
    _subscriptions.clear();
    ClosingStarted();
    AnimateOut([self = Engine::Ref<MuseumScreen>::From(this), result] {
        if (self) {
            // The qualified name matters: a plain Close would enter this override again instead of
            // the base class. The result is captured by value because this runs after Close has
            // returned.
            self->UIScreen::Close(result);
        }
    });
}

void MuseumScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    MonumentPopup::OnBackButton(
        IsClosing(), _canvasGroup, [this] { Close(); }, args);
}

void MuseumScreen::OnDestroy() {
    // Both animations hand this to MonumentPopup; tweens under that key must not outlive the
    // screen.
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

// A component declared with the ELSEWHERE macros in the header needs its pair here. The abstract
// MuseumScreenSection has only a type name.
RUNTIME_RECORD_CONVERSIONS(MuseumMonumentProgressBar)
ENGINE_COMPONENT_TYPE(MuseumMonumentProgressBar)
RUNTIME_RECORD_CONVERSIONS(MuseumMonumentView)
ENGINE_COMPONENT_TYPE(MuseumMonumentView)
RUNTIME_RECORD_CONVERSIONS(MuseumGridAdapter)
ENGINE_COMPONENT_TYPE(MuseumGridAdapter)
RUNTIME_RECORD_CONVERSIONS(MuseumTab)
ENGINE_COMPONENT_TYPE(MuseumTab)
RUNTIME_RECORD_CONVERSIONS(MonumentBlueprintScreenTutorialPopup)
ENGINE_COMPONENT_TYPE(MonumentBlueprintScreenTutorialPopup)
RUNTIME_RECORD_CONVERSIONS(MuseumScreen)
ENGINE_COMPONENT_TYPE(MuseumScreen)

}  // namespace Game
