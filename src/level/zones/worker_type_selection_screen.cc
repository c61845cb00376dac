/*
 * Fills a house's worker selection screen with one pooled item per unlocked kind and up to two
 * upgrade elements, and animates it in and out. Loading builds the items, shows the requested
 * upgrades and starts the opening animation, which enables input at its end. A tap on an item
 * switches the house's worker, and then the live items recompute their look from the house.
 * Closing detaches the upgrade elements first, plays the closing animation and only then closes
 * the base screen.
 */
#include "level/zones/worker_type_selection_screen.h"

#include "buildings/buildings_services.h"
#include "buildings/upgrade_controller.h"
#include "level/zones/island_zone_services.h"
#include "level/zones/zones_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"

namespace Game {

namespace {

// Seconds for both opening and closing. The animations run on unscaled time, so a paused or slowed
// game does not hold them up.
constexpr float kAnimationTime = 0.3f;

// Views are optional, so an empty reference is skipped. A component is shown or hidden through its
// whole object, while a SceneObject is toggled directly.
template <class T>
void SetShown(const Engine::Ref<T>& component, bool shown) {
    if (!component) {
        return;
    }
    if constexpr (std::is_same_v<T, Engine::SceneObject>) {
        component->SetActive(shown);
    } else {
        component->SceneObject()->SetActive(shown);
    }
}

}  // namespace

// Returns an empty reference when no factory exists, so callers have to check the result.
Engine::Ref<WorkerTypeItem> WorkerTypeItem::Create(SettlementWorkersHandler& house,
                                                   AIResourceCollectorType kind,
                                                   Engine::Transform& root) {
    const Engine::Ref<WorkerTypeItemFactory>& factory = WorkerTypeItemFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<WorkerTypeItem> item = factory->Create();
    item->Initialize(house, kind, root);
    return item;
}

void WorkerTypeItem::SetParts(Parts parts) {
    _defaultStateButton = std::move(parts.defaultStateButton);
    _selectedStateButton = std::move(parts.selectedStateButton);
    _highlight = std::move(parts.highlight);
    _defaultStateIcon = std::move(parts.defaultStateIcon);
    _selectedStateIcon = std::move(parts.selectedStateIcon);
    _normalDescription = std::move(parts.normalDescription);
    _maxLimitDescription = std::move(parts.maxLimitDescription);
}

// Only the default look's button is subscribed, so a selected item does not react to taps. The
// parts must be set before this runs.
void WorkerTypeItem::Awake() {
    if (_defaultStateButton) {
        _clicked = _defaultStateButton->OnClick.Subscribe([this] { ItemClicked(); });
    }
}

// Takes the item's hint down when the item is disabled, for instance when its screen goes away;
// without a hint of its own this does nothing.
void WorkerTypeItem::OnDisable() {
    ShowTutorial(false);
    FactoryProduct::OnDisable();
}

void WorkerTypeItem::Initialize(SettlementWorkersHandler& house, AIResourceCollectorType kind,
                                Engine::Transform& root) {
    Transform().SetParent(&root, false);
    _handler = Engine::Ref<SettlementWorkersHandler>::From(&house);
    _resourceCollectorType = kind;
    // The cached container belongs to the house the item served before; clearing it makes
    // Container() ask the new one.
    _container = nullptr;
    // A pooled item starts over.
    _activeState = State::None;
    const ResourceType resource = house.GetResourceType(kind);
    for (const auto& icon : {_defaultStateIcon, _selectedStateIcon}) {
        if (icon) {
            SetResourceIcon(*icon, resource);
        }
    }
    UpdateState();
}

// Selected is tested first: if the mission asks for wood and the house already employs wood, the
// item is Selected and gives no hint. Without a mission kind the optional is empty and equals no
// kind.
WorkerTypeItem::State WorkerTypeItem::GetState(SettlementWorkersHandler& house,
                                               AIResourceCollectorType kind) {
    if (kind == house.ActiveResourceCollectorType()) {
        return State::Selected;
    }
    if (IslandZoneServices::Current().CurrentMissionWorkerKind() == kind) {
        return State::Highlighted;
    }
    return State::Default;
}

// Fetched on first use and then cached until the next Initialize; null while the house is gone or
// has no container.
SettlementWorkerContainer* WorkerTypeItem::Container() {
    if (_container == nullptr && _handler) {
        _container = _handler->Container();
    }
    return _container;
}

// The texts are rewritten only when the state changes. After a switch from wood to stone those two
// items change, while a third that stays Default keeps its text. Initialize resets the state to
// None, which GetState never returns, so a new item always gets past the check.
void WorkerTypeItem::UpdateState() {
    if (!_handler) {
        return;
    }
    const State state = GetState(*_handler, _resourceCollectorType);
    if (state == _activeState) {
        return;
    }
    SetActiveState(state);
    const bool available = _handler->IsResourceCollectorAvailable(_resourceCollectorType);
    // With one worker in three vacancies the text reads "1/3". For a kind that is not available
    // the old text is left alone, since it is hidden below.
    if (available && _normalDescription) {
        const SettlementWorkerContainer* container = Container();
        const int employed =
            container != nullptr ? container->GetSettlementWorkersCount(_resourceCollectorType) : 0;
        _normalDescription->SetText(
            std::to_string(employed) + "/"
            + std::to_string(_handler->GetVacanciesCount(_resourceCollectorType)));
    }
    SetShown(_normalDescription, available);
    SetShown(_maxLimitDescription, !available);
}

// Hides every look and the hint before showing those of the new state, so nothing of the previous
// state can remain.
void WorkerTypeItem::SetActiveState(State state) {
    if (state == _activeState) {
        return;
    }
    _activeState = state;
    SetShown(_defaultStateButton, false);
    SetShown(_selectedStateButton, false);
    SetShown(_highlight, false);
    ShowTutorial(false);
    switch (state) {
    case State::Highlighted: {
        SetShown(_highlight, true);
        SetShown(_defaultStateButton, true);
        const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
        // The hint is marked as done the moment it is shown, so a later opening with the same save
        // highlights the item without it. Without a save no hint appears.
        if (save && !save->IsWorkerSetupTutorialShowed()) {
            ShowTutorial(true);
            save->CompleteWorkerSetupTutorial();
        }
        break;
    }
    case State::Selected:
        SetShown(_selectedStateButton, true);
        break;
    case State::Default:
        SetShown(_defaultStateButton, true);
        break;
    case State::None:
        break;
    }
}

// The hint belongs to a shared service, so each item remembers whether it asked for one. The early
// return keeps an item that showed none from hiding a hint raised elsewhere.
void WorkerTypeItem::ShowTutorial(bool shown) {
    if (shown == _tutorialShown) {
        return;
    }
    _tutorialShown = shown;
    if (!shown) {
        BuildingsServices::Current().HideTutorial();
    } else if (auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        BuildingsServices::Current().ShowClickTutorial(*rect);
    }
}

// A full kind still shows its default button, so availability is checked again at the tap. The
// item that was selected before must lose its look too, which is why all active products are
// updated and not just this one.
void WorkerTypeItem::ItemClicked() {
    if (!_handler || !_handler->IsResourceCollectorAvailable(_resourceCollectorType)) {
        return;
    }
    (void)_handler->SwitchResourceCollector(_resourceCollectorType);
    if (const Engine::Ref<WorkerTypeItemFactory>& factory = WorkerTypeItemFactory::Instance()) {
        const std::vector<Engine::Ref<WorkerTypeItem>> items = factory->ActiveProducts();
        for (const Engine::Ref<WorkerTypeItem>& item : items) {
            if (item) {
                item->UpdateState();
            }
        }
    }
}

// A tap on the blocker does the same as the close button. Both views must be set before Awake, as
// they are not subscribed later.
void WorkerTypeSelectionScreen::Awake() {
    for (const auto& button : {_views.closeButton, _views.touchBlocker}) {
        if (button) {
            _closeClicks.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
}

void WorkerTypeSelectionScreen::OnDestroy() {
    // Also covers a screen destroyed without Close, so that no upgrade change reaches it
    // afterwards.
    _upgradeChanges.Unsubscribe();
    UIScreen::OnDestroy();
}

void WorkerTypeSelectionScreen::OnLoaded(const Info& info) {
    _handler = info.handler;
    const std::string houseId = _handler ? _handler->HouseId() : std::string();
    if (_views.workerName) {
        _views.workerName->Initialize(houseId);
    }
    // Items of an earlier load are released first, so loading again does not add to the old list.
    for (const Engine::Ref<WorkerTypeItem>& item : _items) {
        if (item) {
            item->Destroy();
        }
    }
    _items.clear();
    if (_handler && !_handler->ShouldHideWorkersChoose() && _views.itemsRoot) {
        for (AIResourceCollectorType kind : _handler->SupportedWorkerTypes()) {
            if (!_handler->IsResourceCollectorUnlocked(kind)) {
                continue;
            }
            if (Engine::Ref<WorkerTypeItem> item =
                    WorkerTypeItem::Create(*_handler, kind, _views.itemsRoot->Transform())) {
                // Each item goes behind the ones already there, which keeps the order of the
                // supported types on the screen.
                item->Transform().SetAsLastSibling();
                _items.push_back(std::move(item));
            }
        }
    }
    SetShown(_views.powerUpgradeElement, false);
    SetShown(_views.capacityUpgradeElement, false);
    // A custom type shows the element even when the default one was not asked for, and it wins
    // when both are given: with the default power type excluded and Axe as the custom one, the
    // element shows Axe. With neither, it stays hidden.
    if (info.shouldUpgradePower || info.customPowerUpgrade != UpgradeType::None) {
        InitializeElement(_views.powerUpgradeElement, houseId,
                          info.customPowerUpgrade != UpgradeType::None
                              ? info.customPowerUpgrade
                              : UpgradeType::DedicatedWorkerPower);
    }
    if (info.shouldUpgradeCapacity || info.customCapacityUpgrade != UpgradeType::None) {
        InitializeElement(_views.capacityUpgradeElement, houseId,
                          info.customCapacityUpgrade != UpgradeType::None
                              ? info.customCapacityUpgrade
                              : UpgradeType::DedicatedWorkerBagCapacity);
    }
    _upgradeChanges.Subscribe([this] { RefreshElements(); });
    UIScreen::OnLoaded(info);
    // Input stays off until the opening animation ends, where AnimateIn turns it on.
    SetInteractable(false);
    AnimateIn({});
}

void WorkerTypeSelectionScreen::InitializeElement(const Engine::Ref<UpgradeElement>& element,
                                                  const std::string& houseId, UpgradeType type) {
    if (!element) {
        return;
    }
    SetShown(element, true);
    // The element keeps these, so they hold the screen weakly.
    const std::weak_ptr<WorkerTypeSelectionScreen> weak =
        Engine::Ref<WorkerTypeSelectionScreen>::From(this).Shared();
    // A not-enough flow hides the screen without closing it, and shows it again when it ends.
    element->Initialize(
        houseId, type,
        [weak](bool shown) {
            const Engine::Ref screen{weak.lock()};
            if (!screen || !shown) {
                return;
            }
            // The blocker is a close button too; it is disabled so that a tap cannot close the
            // screen while the other flow has it hidden.
            if (screen->_views.touchBlocker) {
                screen->_views.touchBlocker->SetInteractable(false);
            }
            screen->AnimateOut({});
        },
        [weak](bool hidden) {
            const Engine::Ref screen{weak.lock()};
            if (!screen || !hidden) {
                return;
            }
            // The blocker is enabled again only once the panel is fully back. The inner callback
            // locks the weak reference anew because the screen may be gone by then.
            screen->AnimateIn([weak] {
                const Engine::Ref shown{weak.lock()};
                if (shown && shown->_views.touchBlocker) {
                    shown->_views.touchBlocker->SetInteractable(true);
                }
            });
        },
        {});
}

void WorkerTypeSelectionScreen::RefreshElements() {
    for (const auto& element : {_views.powerUpgradeElement, _views.capacityUpgradeElement}) {
        // An element this load did not ask for was never initialized and is skipped.
        if (element && element->IsInitialized()) {
            element->UpdateShade();
            element->UpdateButtons();
        }
    }
}

// Without a panel there is nothing to animate, so input is enabled and `done` runs before this
// returns.
void WorkerTypeSelectionScreen::AnimateIn(std::function<void()> done) {
    if (!_views.canvasGroup) {
        SetInteractable(true);
        if (done) {
            done();
        }
        return;
    }
    Engine::UI::CanvasGroup& panel = *_views.canvasGroup;
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::Scale(panel.Transform(), 1.0f, kAnimationTime)
                    .SetEase(Engine::Ease::OutBack))
        .Join(Engine::UI::UiTweens::Fade(panel, 1, kAnimationTime))
        .AppendCallback(
            [self = Engine::Ref<WorkerTypeSelectionScreen>::From(this), done = std::move(done)] {
                // Closing may have begun, or the screen may be gone, by the time the animation
                // ends. Input must then stay off and `done` is dropped.
                if (!self || self->IsClosing()) {
                    return;
                }
                self->SetInteractable(true);
                if (done) {
                    done();
                }
            })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void WorkerTypeSelectionScreen::AnimateOut(std::function<void()> done) {
    BuildingsServices::Current().HideTutorial();
    // The sequences carry the screen as their id, so this stops a running opening animation, which
    // would otherwise pull scale and fade the other way and enable input again.
    Engine::Tweens::Kill(this);
    SetInteractable(false);
    if (!_views.canvasGroup) {
        if (done) {
            done();
        }
        return;
    }
    Engine::UI::CanvasGroup& panel = *_views.canvasGroup;
    Engine::Tweens::Sequence()
        .Append(Engine::UI::UiTweens::Fade(panel, 0, kAnimationTime).SetEase(Engine::Ease::OutExpo))
        .Join(Engine::TransformTweens::Scale(panel.Transform(), 0.0f, kAnimationTime))
        .AppendCallback([done = std::move(done)] {
            if (done) {
                done();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void WorkerTypeSelectionScreen::Close() {
    // Only an active screen that is not yet closing gets past this, so a second tap during the
    // animation has no effect.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    for (const auto& element : {_views.powerUpgradeElement, _views.capacityUpgradeElement}) {
        if (element && element->IsInitialized()) {
            element->Deinitialize();
        }
    }
    _upgradeChanges.Unsubscribe();
    ClosingStarted();
    // The base Close waits for the animation. It is called by its qualified name because this
    // class's own Close would stop at the check above.
    AnimateOut([self = Engine::Ref<WorkerTypeSelectionScreen>::From(this)] {
        if (self) {
            self->UIScreen::Close({});
        }
    });
}

RUNTIME_RECORD_CONVERSIONS(WorkerTypeItem)

void RegisterWorkerTypeSelectionScreenComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<WorkerTypeItem>();
    ComponentTypes::Register<WorkerTypeItemFactory>();
}

// `closed` may be empty. It runs when the screen reports its closing, which follows the closing
// animation.
void ShowWorkerTypeSelectionScreen(WorkerTypeSelectionScreenInfo info,
                                   std::function<void()> closed) {
    WorkerTypeSelectionScreen::Show(std::move(info), [closed = std::move(closed)](const auto&) {
        if (closed) {
            closed();
        }
    });
}

}  // namespace Game
