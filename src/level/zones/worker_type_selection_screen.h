#pragma once

// The screen of a settlement house's worker: the worker's name (stored through the save,
// cleaned as every worker name is), one WorkerTypeItem per kind the house supports and the
// island has unlocked (none for a house that only employs its default kind), and the upgrade
// elements of the worker's power and bag capacity. A tap on an item with a vacancy switches the
// house's worker to that kind and refreshes every item; the kind the current mission asks to
// assign is highlighted, with a pointing hint the first time in a save. Every upgrade started
// or applied refreshes both elements; a not-enough flow of an element hides the screen until it
// ends. Only the close button and the touch blocker close it.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_element.h"
#include "buildings/upgrade_popup_worker_name.h"
#include "content/factories/factory.h"
#include "level/zones/settlement_workers_handler.h"
#include "level/zones/worker_type_selection_screen_opening.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/resource_collector_settings.h"
#include "settings/upgrade_type.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class SettlementWorkerContainer;

class WorkerTypeItem final : public FactoryProduct {
public:
    enum class State {
        None = 0,
        Default = 1,
        Selected = 2,
        Highlighted = 3,
    };

    // An item of `kind` for the house under `root`; none without a factory.
    static Engine::Ref<WorkerTypeItem>
    Create(SettlementWorkersHandler& house, AIResourceCollectorType kind, Engine::Transform& root);

    // Selected for the house's active kind, Highlighted for the kind the current mission asks
    // to assign, else Default.
    static State GetState(SettlementWorkersHandler& house, AIResourceCollectorType kind);

    void Initialize(SettlementWorkersHandler& house, AIResourceCollectorType kind,
                    Engine::Transform& root);

    // A new look rewrites the count line ("{0}/{1}": employed on the island over vacancies) or
    // shows the no-vacancy text; the same look changes nothing.
    void UpdateState();

    State ActiveState() const { return _activeState; }

    AIResourceCollectorType Kind() const { return _resourceCollectorType; }

    struct Parts {
        Engine::Ref<Engine::UI::Button> defaultStateButton;
        Engine::Ref<Engine::UI::Button> selectedStateButton;
        // The default button's highlighted skin.
        Engine::Ref<Engine::SceneObject> highlight;
        Engine::Ref<Engine::UI::Image> defaultStateIcon;
        Engine::Ref<Engine::UI::Image> selectedStateIcon;
        Engine::Ref<Engine::UI::UIText> normalDescription;
        Engine::Ref<Engine::UI::UIText> maxLimitDescription;
    };

    void SetParts(Parts parts);

    // The parts as set.
    Parts Views() const {
        return {_defaultStateButton, _selectedStateButton, _highlight,          _defaultStateIcon,
                _selectedStateIcon,  _normalDescription,   _maxLimitDescription};
    }

    template <class Self = WorkerTypeItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_defaultStateButton", &Self::_defaultStateButton),
                          Field("_selectedStateButton", &Self::_selectedStateButton),
                          Field("_highlight", &Self::_highlight),
                          Field("_defaultStateIcon", &Self::_defaultStateIcon),
                          Field("_selectedStateIcon", &Self::_selectedStateIcon),
                          Field("_normalDescription", &Self::_normalDescription),
                          Field("_maxLimitDescription", &Self::_maxLimitDescription)};
    }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetActiveState(State state);
    void ItemClicked();
    SettlementWorkerContainer* Container();
    void ShowTutorial(bool shown);

    Engine::Ref<Engine::UI::Button> _defaultStateButton;
    Engine::Ref<Engine::UI::Button> _selectedStateButton;
    Engine::Ref<Engine::SceneObject> _highlight;
    Engine::Ref<Engine::UI::Image> _defaultStateIcon;
    Engine::Ref<Engine::UI::Image> _selectedStateIcon;
    Engine::Ref<Engine::UI::UIText> _normalDescription;
    Engine::Ref<Engine::UI::UIText> _maxLimitDescription;

    Engine::Ref<SettlementWorkersHandler> _handler;
    AIResourceCollectorType _resourceCollectorType = AIResourceCollectorType::UnemployedCollector;
    State _activeState = State::None;
    SettlementWorkerContainer* _container = nullptr;
    bool _tutorialShown = false;
    Runtime::ScopedSubscription _clicked;
};

class WorkerTypeItemFactory final : public Factory<WorkerTypeItemFactory, WorkerTypeItem> {};

class WorkerTypeSelectionScreen final
    : public Loomwork::UI::UIScreen<WorkerTypeSelectionScreen, WorkerTypeSelectionScreenInfo> {
public:
    using Info = WorkerTypeSelectionScreenInfo;

    // The views of the screen's scene; each may be missing.
    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<UpgradePopupWorkerName> workerName;
        Engine::Ref<Engine::SceneObject> itemsRoot;
        Engine::Ref<UpgradeElement> powerUpgradeElement;
        Engine::Ref<UpgradeElement> capacityUpgradeElement;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::UI::Button> closeButton;
    };

    void SetViews(Views views) { _views = std::move(views); }

    const std::vector<Engine::Ref<WorkerTypeItem>>& Items() const { return _items; }

    // Animates out, then closes; a second call changes nothing.
    void Close();
    using UIScreen::Close;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLoaded(const Info& info) override;

private:
    void InitializeElement(const Engine::Ref<UpgradeElement>& element, const std::string& houseId,
                           UpgradeType type);
    void RefreshElements();
    void AnimateIn(std::function<void()> done);
    void AnimateOut(std::function<void()> done);

    Views _views;
    Engine::Ref<SettlementWorkersHandler> _handler;
    std::vector<Engine::Ref<WorkerTypeItem>> _items;
    UpgradeChangesListener _upgradeChanges;
    std::vector<Runtime::ScopedSubscription> _closeClicks;
};

RUNTIME_TYPE_NAME(WorkerTypeItem, "Game.WorkerTypeItem")
RUNTIME_TYPE_NAME(WorkerTypeItemFactory, "Game.WorkerTypeItemFactory")
RUNTIME_TYPE_NAME(WorkerTypeSelectionScreen, "Game.WorkerTypeSelectionScreen")

// The conversions of WorkerTypeItem's fields compile once, in worker_type_selection_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WorkerTypeItem);

}  // namespace Game
