/*
 * Runs the dungeon screen from wiring to closing. OnLoaded hooks up the buttons, and Update waits
 * for the carousel to initialise before Build hands it the models. From then on the focused page
 * decides the buttons: a scroll turns them off, OnItemFocused sets them afresh through
 * InitializeButtons, and an unlock of the focused page plays an animated swap. A time skip lands
 * in the save first and is then copied to the model's timer. `_entering` is set once and not
 * cleared, so the enter buttons stay off from then on.
 */
#include "meta_screens/dungeons/dungeon_selection_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen_opening.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_manager.h"
#include "meta_screens/dungeons/dungeon_data.h"
#include "meta_screens/dungeons/dungeon_preview_adapter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/arena_hub_area.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"
#include "ui/widgets/ui_element_swipe.h"

namespace Game {

namespace {

template <class TComponent>
void ShowButton(const Engine::Ref<TComponent>& component, bool shown) {
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

template <class TComponent>
bool IsButtonShown(const Engine::Ref<TComponent>& component) {
    return component && component->SceneObject()->ActiveInHierarchy();
}

// The kill comes first, or a tween running on this transform could write over the scale set here.
void ScaleButton(const Engine::Ref<Engine::UI::Button>& button, float scale) {
    if (button) {
        Engine::Tweens::Kill(&button->Transform());
        button->Transform().SetLocalScale(Engine::Vector3::One() * scale);
    }
}

// A time already past gives 0, not a negative wait: at 12:00:00, 12:01:30 gives 90 and 11:59:00
// gives 0.
double SecondsUntil(Runtime::DateTime time, Runtime::DateTime now) {
    return std::max(0.0, (time - now).TotalSeconds());
}

}  // namespace

DungeonSelectionScreen::DungeonSelectionScreen() = default;

DungeonSelectionScreen::~DungeonSelectionScreen() = default;

void DungeonSelectionScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    // A button left empty in the scene is skipped. The handlers hold a plain `this`, so their
    // subscriptions must end with the screen; OnDestroy clears them.
    const auto click = [this](const Engine::Ref<Engine::UI::Button>& button, auto action) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe(std::move(action)));
        }
    };
    click(_btnEnterDungeon, [this] { EnterDungeon(false); });
    click(_btnClose, [this] { Close(); });
    click(_btnLeft, [this] { SelectPreviousElement(); });
    click(_btnRight, [this] { SelectNextElement(); });
    click(_skipTimeButton, [this] { OnSkipTime(); });
    if (_scrollSwipe) {
        _subscriptions.push_back(_scrollSwipe->OnSwipeDetected.Subscribe(
            [this](Engine::Vector2 direction) { OnSwipe(direction); }));
    }
    if (_previewScroll) {
        _subscriptions.push_back(
            _previewScroll->OnItemFocused.Subscribe([this] { InitializeButtons(); }));
    }
    _wired = true;
    UIScreen::OnLoaded(parameters);
}

void DungeonSelectionScreen::Update() {
    // The carousel lays itself out on its first frame, which may come before the opening.
    if (_wired && !_built && _previewScroll && _previewScroll->IsInitialized()) {
        Build();
    }
}

void DungeonSelectionScreen::Build() {
    _built = true;
    _previewScroll->SetItems(BuildModels());
    InitializeButtons();
    _subscriptions.push_back(DungeonPreview::OnAnyUnlocked().Subscribe(
        [this](DungeonPreview& page) { OnAnyUnlocked(page); }));
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        _subscriptions.push_back(manager->OnTransitSplashFullCover.Subscribe([this] { Close(); }));
    }
    // Lifted only now, with pages and buttons in place; earlier it would uncover an empty
    // carousel.
    if (const Engine::Ref<GameHudManager> hud = GameHudManager::Instance()) {
        hud->HideTransitionSplash({});
    }
}

// Works in three steps: a model for each arena level, the random entry with a timer derived from
// theirs, then the sorting. Without a data provider the list is empty, random entry included, and
// FocusedModel gives null.
std::vector<DungeonPreviewModel> DungeonSelectionScreen::BuildModels() {
    std::vector<DungeonPreviewModel> models;
    if (!_dataProvider) {
        return models;
    }
    const DungeonDataProvider& provider = *_dataProvider;
    const auto addSetting = [this, &provider](const std::string& arenaName) {
        if (_settingHelper) {
            if (const Engine::Ref<Engine::SceneObject> setting =
                    provider.GetTemplateForArena(arenaName)) {
                _settingHelper->AddSetting(arenaName, *setting);
            }
        }
    };
    for (const GameSettings::ArenaLevel& level :
         GameSettings::Get().GetArenaSettings().ArenaLevelList()) {
        const std::string& name = level.SceneName();
        DungeonPreviewModel model;
        model.DungeonNameKey = level.LocalizationKey();
        model.SettingPreview = provider.GetPreviewSprite(name);
        model.PossibleEnemies = provider.GetPreviewsByArenaName(name);
        model.EnemyQuestTargetState = provider.GetEnemyMissionTargetState(name);
        model.ArenaName = name;
        *model.Timer = provider.GetTimeContainer(name);
        addSetting(name);
        models.push_back(std::move(model));
    }
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow();

    DungeonPreviewModel random;
    random.PossibleEnemies.assign(RandomEnemyCount, provider.RandomEnemyPreview());
    random.EnemyQuestTargetState.assign(RandomEnemyCount, false);
    random.DungeonNameKey = provider.RandomDungeonNameKey();
    random.SettingPreview = provider.RandomPreviewSprite();
    random.ArenaName = std::string(DungeonConstants::RandomDungeonName);
    addSetting(random.ArenaName);
    const bool anyUnlocked = std::ranges::any_of(
        models, [now](const DungeonPreviewModel& model) { return model.UnblockTime() < now; });
    // One open dungeon opens the random entry, and so does an empty list: interval 0 and a start
    // 24 hours back put its unlock time in the past. In the other branch the list has at least one
    // model, which dereferencing min_element's result needs.
    if (anyUnlocked || models.empty()) {
        *random.Timer = TimeContainer(0, now.AddSeconds(-24.0 * 60 * 60));
    } else {
        // All are locked, so the random entry takes over the start and length of the lock that
        // ends first. A dungeon left 10 s ago with a 100 s lock beats one left 40 s ago with 150
        // s, as 90 s remain against 110 s. EnterDungeon later finds this dungeon by its equal
        // unlock time, so start and length together must give the same moment.
        const auto soonest = std::ranges::min_element(
            models, {}, [](const DungeonPreviewModel& model) { return model.UnblockTime(); });
        *random.Timer = TimeContainer(
            static_cast<float>(SecondsUntil(soonest->UnblockTime(), soonest->BlockTime())),
            soonest->BlockTime());
    }

    // stable_partition returns the second group, so the range sorted next holds the dungeons still
    // locked. The open ones stay in front in settings order. The random entry is added after the
    // sorting, so its own unlock time can't move it.
    const auto unlocked = std::ranges::stable_partition(
        models, [now](const DungeonPreviewModel& model) { return model.UnblockTime() <= now; });
    std::ranges::stable_sort(unlocked, {},
                             [](const DungeonPreviewModel& model) { return model.UnblockTime(); });
    models.push_back(std::move(random));
    return models;
}

// Null without a carousel or without models. When no page is in the middle the index is 0, so this
// can give the first model while GetFocusedDungeonPreview gives null; code that needs the page
// must check it too. The pointer goes into the carousel's vector and holds only while that stays
// unchanged.
const DungeonPreviewModel* DungeonSelectionScreen::FocusedModel() const {
    if (!_previewScroll) {
        return nullptr;
    }
    const std::vector<DungeonPreviewModel>& models = _previewScroll->Models();
    const auto index = static_cast<std::size_t>(_previewScroll->GetFocusedElementModelIndex());
    return index < models.size() ? &models[index] : nullptr;
}

// Puts both buttons at rest for the focused page; having no focused page counts as unlocked. The
// scales return to 1 because the unlock animation leaves the resource button at 0, where a later
// locked page would show nothing.
void DungeonSelectionScreen::InitializeButtons() {
    DungeonPreview* focused = _previewScroll ? _previewScroll->GetFocusedDungeonPreview() : nullptr;
    _timerState = focused != nullptr && focused->IsTimerActive();
    ScaleButton(_btnEnterDungeon, 1);
    ScaleButton(_btnEnterForResource, 1);
    ShowButton(_btnEnterDungeon, !_timerState);
    ShowButton(_btnEnterForResource, _timerState);
    SetEnterButtonsInteractable(true);
    if (focused != nullptr && !_timerState) {
        focused->UpdateTintState(false, {});
    }
}

void DungeonSelectionScreen::SetEnterButtonsInteractable(bool interactable) {
    // Once entering, nothing enters again.
    const bool value = interactable && !_entering;
    for (const Engine::Ref<Engine::UI::Button>& button : {_btnEnterDungeon, _btnEnterForResource}) {
        if (button) {
            button->SetInteractable(value);
        }
    }
}

// The event is common to all pages, so an unlock out of focus is dropped; that page gets its
// buttons from InitializeButtons once it is scrolled to. A page whose timer still runs gets the
// plain locked state without animation.
void DungeonSelectionScreen::OnAnyUnlocked(DungeonPreview& page) {
    DungeonPreview* focused = _previewScroll ? _previewScroll->GetFocusedDungeonPreview() : nullptr;
    if (focused != &page || IsClosing()) {
        return;
    }
    _timerState = page.IsTimerActive();
    if (_timerState) {
        InitializeButtons();
        return;
    }
    // The swap starts with both buttons active, the enter button at scale 0 and so unseen, and
    // neither taking presses. After the tint come a 0.33 s pause, a 0.2 s shrink, another 0.33 s
    // and a 0.2 s growth, 1.06 s in all.
    ScaleButton(_btnEnterForResource, 1);
    ScaleButton(_btnEnterDungeon, 0);
    ShowButton(_btnEnterForResource, true);
    ShowButton(_btnEnterDungeon, true);
    SetEnterButtonsInteractable(false);
    page.UpdateTintState(true, [self = Engine::Ref<DungeonSelectionScreen>::From(this)] {
        if (!self) {
            return;
        }
        Engine::Sequence sequence = Engine::Tweens::Sequence();
        sequence.AppendInterval(ButtonsPause);
        if (self->_btnEnterForResource) {
            sequence.Append(Engine::TransformTweens::Scale(self->_btnEnterForResource->Transform(),
                                                           0.0f, ButtonScaleTime)
                                .SetEase(Engine::Ease::InBack));
        }
        sequence.AppendInterval(ButtonsPause);
        if (self->_btnEnterDungeon) {
            sequence.Append(Engine::TransformTweens::Scale(self->_btnEnterDungeon->Transform(),
                                                           1.0f, ButtonScaleTime)
                                .SetEase(Engine::Ease::OutBack));
        }
        // The id is what Kill(this) in Close and OnDestroy looks for. Unscaled time keeps the swap
        // at normal speed when the game's time is slowed or stopped.
        sequence
            .AppendCallback([self] {
                if (self) {
                    self->SetEnterButtonsInteractable(true);
                }
            })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(self.Get());
    });
}

// A press during a scroll is dropped, not queued. The enter buttons go off before the scroll
// starts, so a page on its way out can't be entered; OnItemFocused brings them back.
void DungeonSelectionScreen::SelectPreviousElement() {
    if (!_previewScroll || _previewScroll->IsScrolling()) {
        return;
    }
    SetEnterButtonsInteractable(false);
    _previewScroll->ToPreviousElement();
}

void DungeonSelectionScreen::SelectNextElement() {
    if (!_previewScroll || _previewScroll->IsScrolling()) {
        return;
    }
    SetEnterButtonsInteractable(false);
    _previewScroll->ToNextElement();
}

void DungeonSelectionScreen::OnSwipe(Engine::Vector2 direction) {
    if (direction.x > 0) {
        SelectPreviousElement();
    } else {
        SelectNextElement();
    }
}

void DungeonSelectionScreen::OnSkipTime() {
    const DungeonPreviewModel* model = FocusedModel();
    DungeonPreview* page = _previewScroll ? _previewScroll->GetFocusedDungeonPreview() : nullptr;
    const std::shared_ptr<ArenaHubArea> hub = CurrentSaveArea<ArenaHubArea>();
    if (model == nullptr || page == nullptr || !hub || _entering) {
        return;
    }
    // A reference into the save: the skip lands there, and the callback copies the result into the
    // model's timer.
    TimeContainer& saved = hub->GetArenaTimeContainer(model->ArenaName);
    page->OnSkipScreenOpened();
    SetEnterButtonsInteractable(false);
    // The callback can run long after this call, so it keeps the arena's name by value and looks
    // up model, page and save again. If another page is in focus by then, its buttons are set
    // afresh; otherwise they stay off until the page reports that it is done.
    ShowSkipTimeScreen(std::make_shared<TimeContainerSkipTimeParameters>(
        saved, Placement,
        [self = Engine::Ref<DungeonSelectionScreen>::From(this),
         arena = model->ArenaName](bool fullySkipped) {
            if (!self) {
                return;
            }
            const DungeonPreviewModel* focused = self->FocusedModel();
            DungeonPreview* shown =
                self->_previewScroll ? self->_previewScroll->GetFocusedDungeonPreview() : nullptr;
            if (focused == nullptr || shown == nullptr || focused->ArenaName != arena) {
                self->InitializeButtons();
                return;
            }
            // The page's countdown follows the model's timer, which takes the skip.
            if (!focused->IsRandom()) {
                if (const std::shared_ptr<ArenaHubArea> save = CurrentSaveArea<ArenaHubArea>()) {
                    *focused->Timer = save->GetArenaTimeContainer(arena);
                }
            }
            shown->OnTimeSkipScreenClosed(fullySkipped, [self] {
                if (self) {
                    self->SetEnterButtonsInteractable(true);
                }
            });
        }));
}

// The guards come before any change, so a refused call leaves the screen as it was. A model also
// proves that `_previewScroll` is set, which the random branch relies on.
void DungeonSelectionScreen::EnterDungeon(bool isSkipped) {
    const DungeonPreviewModel* model = FocusedModel();
    if (_entering || IsClosing() || model == nullptr || !_dungeonSelector) {
        return;
    }
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
    const DungeonPreviewModel* chosen = model;
    if (model->IsRandom()) {
        const std::vector<DungeonPreviewModel>& models = _previewScroll->Models();
        std::vector<const DungeonPreviewModel*> candidates;
        for (const DungeonPreviewModel& other : models) {
            if (!other.IsRandom() && other.UnblockTime() < now) {
                candidates.push_back(&other);
            }
        }
        chosen = nullptr;
        if (!candidates.empty()) {
            chosen = candidates[static_cast<std::size_t>(
                Engine::Random::Range(0, static_cast<int>(candidates.size())))];
        } else {
            // With every dungeon locked, the one whose lock the random entry took over is
            // recognised by its unlock time; if two share it, the first in the list is taken.
            const auto soonest =
                std::ranges::find_if(models, [model](const DungeonPreviewModel& other) {
                    return !other.IsRandom() && other.UnblockTime() == model->UnblockTime();
                });
            chosen = soonest != models.end() ? &*soonest : nullptr;
        }
        if (chosen == nullptr) {
            Runtime::Console::LogWarning("The random dungeon has no dungeon to enter");
            return;
        }
    }
    _entering = true;
    SetEnterButtonsInteractable(false);
    // The wait is that of the dungeon entered, while the random flag comes from the page pressed:
    // a random pick that is already open records 0 s.
    const auto skipTime = static_cast<float>(SecondsUntil(chosen->UnblockTime(), now));
    UpdateDungeonSelectionAnalytics(isSkipped, skipTime, 0, model->IsRandom());
    // Copied: entering restarts the level, which may take the models with the screen.
    const std::string arena = chosen->ArenaName;
    _dungeonSelector->LoadDungeonByName(arena);
}

bool DungeonSelectionScreen::IsEnterShown() const {
    return IsButtonShown(_btnEnterDungeon);
}

bool DungeonSelectionScreen::IsEnterForResourceShown() const {
    return IsButtonShown(_btnEnterForResource);
}

bool DungeonSelectionScreen::AreEnterButtonsInteractable() const {
    return _btnEnterDungeon && _btnEnterDungeon->Interactable();
}

void DungeonSelectionScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // False means that closing has already begun. The kill below stops a running button swap,
    // whose callback would otherwise turn the buttons on while the screen closes.
    if (!BeginClosing()) {
        return;
    }
    Engine::Tweens::Kill(this);
    UIScreen::Close(result);
}

void DungeonSelectionScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void DungeonSelectionScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    // Back follows the close button's limits: nothing happens before the pages are built, while a
    // dungeon is being entered, or while that button is off. A scene without the button can still
    // be left this way.
    if (_built && !_entering && (!_btnClose || _btnClose->IsInteractable())) {
        Close();
    }
}

RUNTIME_RECORD_CONVERSIONS(DungeonSelectionScreen)
ENGINE_COMPONENT_TYPE(DungeonSelectionScreen)

}  // namespace Game
