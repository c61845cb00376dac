#pragma once

// The museum's fossil recycler tab: the fossils the player holds as tiles, one kind picked, and a
// recycle that turns them into progress along the monuments' reward ladder.
//
// - A recycle consumes what the current chest still needs, never more than the player holds and
//   never less than one; the picked kind stays picked unless it ran out.
// - Every chest a recycle reaches is given at once (from the hero, "fossil_utilization_screen"),
//   then shown one after another on the chest loot screen; leaving the tab loses no chest.
// - After the last chest the recycle button gives way to a countdown for the settings' timeout
//   (never longer, whatever the saved time says); tapping it says "wait_please_key".
// - The help button points at the nearest tile (when there is one) and shows the help bubble
//   for 3 s.
//
// The tab records "fossil_recycler_screen_open" each time it is selected and
// "fossil_recycler_chest_taken" for each chest given.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "island_screens/museum_screen.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Game {

class ClickTutorial;
class FossilDecompositionSection;
class FossilRecycleReward;
class FossilUtilizationData;
class IProduct;
class ResourceIndicator;
class UIFlyToPoint;
class UIPoofFx;

// One fossil tile of the list, or (static) the picked fossil's own display.
class FossilDecompositionResourceElement final : public Engine::Behaviour {
public:
    Runtime::Event<ResourceType> OnPlayerPickedFossil;

    void Init(ResourceType type, const std::shared_ptr<FossilDecompositionSection>& section);
    // The count held; the static display shows only what one recycle consumes.
    void RefreshIndicator(ResourceType type);

    void UpdateView(ResourceType type) { RefreshIndicator(type); }

    void UpdateSelectionColors(ResourceType picked);
    void SetInteractable(bool interactable);

    ResourceType GetResourceType() const { return _resourceType; }

    int ShownCount() const { return _shownCount; }

    bool IsSelected() const { return _selected; }

    template <class Self = FossilDecompositionResourceElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceIndicator", &Self::_resourceIndicator),
                          Field("_selectionButton", &Self::_selectionButton),
                          Field("_selectedOutline_Color", &Self::_selectedOutlineColor),
                          Field("_normalOutline_Color", &Self::_normalOutlineColor),
                          Field("_selectedBackground_Color", &Self::_selectedBackgroundColor),
                          Field("_normalBackground_Color", &Self::_normalBackgroundColor),
                          Field("_oulineGraphics", &Self::_outlineGraphics),
                          Field("_backgroundGraphics", &Self::_backgroundGraphics),
                          Field("_isStaticElement", &Self::_isStaticElement)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<ResourceIndicator> _resourceIndicator;
    Engine::Ref<Engine::UI::Button> _selectionButton;
    Engine::Color _selectedOutlineColor{1, 1, 1, 1};
    Engine::Color _normalOutlineColor{1, 1, 1, 1};
    Engine::Color _selectedBackgroundColor{1, 1, 1, 1};
    Engine::Color _normalBackgroundColor{1, 1, 1, 1};
    Engine::Ref<Engine::UI::Graphic> _outlineGraphics;
    Engine::Ref<Engine::UI::Graphic> _backgroundGraphics;
    bool _isStaticElement = false;
    std::weak_ptr<FossilDecompositionSection> _section;
    ResourceType _resourceType = ResourceType::None;
    int _shownCount = 0;
    bool _selected = false;
    Runtime::ScopedSubscription _click;
    Runtime::ScopedSubscription _sectionSelection;
};

// The picked fossil with the recycle, help and countdown buttons.
class FossilDecompositionSelectionSlot final : public Engine::Behaviour {
public:
    static constexpr const char* CooldownKey = "museum_fossil_exchange_cooldown_key";
    static constexpr const char* WaitKey = "wait_please_key";

    void Init(const std::shared_ptr<FossilDecompositionSection>& section);
    // ResourceType::None deselects.
    void Select(ResourceType type);
    void UpdateResourceView();
    void SetIntaractable(bool interactable);
    void FossilUtilized(bool deselect);
    void CheckTimeOut();
    void SwitchToTimeoutButton(bool timeout);

    ResourceType CurrentSelected() const { return _currentSelected; }

    const Engine::Ref<FossilDecompositionResourceElement>& PickedFossil() const {
        return _pickedFossil;
    }

    bool ShowsRecycleButton() const;
    bool ShowsCountdown() const;
    bool ShowsHelpButton() const;
    std::string CountdownText() const;

    // The recycle's effects, each played by every recycle when the scene has it.
    const Engine::Ref<UIPoofFx>& PoofFx() const { return _poofFx; }

    const Engine::Ref<UIFlyToPoint>& FlyToPointFx() const { return _resourcePoofFx; }

    template <class Self = FossilDecompositionSelectionSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_pickedFossil", &Self::_pickedFossil),
                          Field("_nothingSelectedelement", &Self::_nothingSelectedElement),
                          Field("_decomposButtonRoot", &Self::_decomposeButtonRoot),
                          Field("_decomposeButton", &Self::_decomposeButton),
                          Field("_unknownFossilButton", &Self::_unknownFossilButton),
                          Field("_timeoutButton", &Self::_timeoutButton),
                          Field("_timeoutButtonText", &Self::_timeoutButtonText),
                          Field("_poofFx", &Self::_poofFx),
                          Field("_resourcePoofFx", &Self::_resourcePoofFx)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The cooldown still to run: the settings' timeout less the time since the last chest,
    // within 0 and the timeout.
    Runtime::TimeSpan Remaining() const;

    Engine::Ref<FossilDecompositionResourceElement> _pickedFossil;
    Engine::Ref<Engine::SceneObject> _nothingSelectedElement;
    Engine::Ref<Engine::SceneObject> _decomposeButtonRoot;
    Engine::Ref<Engine::UI::Button> _decomposeButton;
    Engine::Ref<Engine::UI::Button> _unknownFossilButton;
    Engine::Ref<Engine::UI::Button> _timeoutButton;
    Engine::Ref<Engine::UI::UIText> _timeoutButtonText;
    Engine::Ref<UIPoofFx> _poofFx;
    Engine::Ref<UIFlyToPoint> _resourcePoofFx;
    std::weak_ptr<FossilDecompositionSection> _section;
    ResourceType _currentSelected = ResourceType::None;
    bool _countingDown = false;
    Runtime::TimeSpan _timeout;
    std::string _cooldownString;
    Runtime::ScopedSubscription _recycle;
    Runtime::ScopedSubscription _help;
    Runtime::ScopedSubscription _wait;
};

// A thin wrapper around the selection slot.
class FossilDecompositionPanel final : public Engine::Behaviour {
public:
    void Init(const std::shared_ptr<FossilDecompositionSection>& section);
    void PickFossil(ResourceType type);
    void UpdateView();
    void SetInteractable(bool interactable);

    const Engine::Ref<FossilDecompositionSelectionSlot>& Slot() const { return _pickedFossil; }

    template <class Self = FossilDecompositionPanel>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_pickedFossil", &Self::_pickedFossil)};
    }

private:
    Engine::Ref<FossilDecompositionSelectionSlot> _pickedFossil;
};

class FossilDecompositionSection final : public MuseumScreenSection {
public:
    static constexpr const char* Placement = "fossil_utilization_screen";
    static constexpr const char* RecyclePlacement = "fossil_recycler";
    static constexpr const char* RewardTitleKey = "fossil_utilization_reward_key";

    Runtime::Event<ResourceType> OnFossilSelectedEvent;

    void Initialize() override;
    // Recycles the kind; true when it ran out.
    bool OnFossilDecomposed(ResourceType type);
    void OnPlayerNeedsTutorial();
    void OnFossilSelected(ResourceType type);
    void RemoveFossil(ResourceType type);
    void UpdateFossil(ResourceType type);
    void OnRewardCollected();

    // The save's progress; none without a save.
    static FossilUtilizationData* GetFossilUtilizationData();

    // The tiles in the list's order.
    std::vector<Engine::Ref<FossilDecompositionResourceElement>> Tiles() const;

    const Engine::Ref<FossilDecompositionPanel>& Panel() const { return _decomposePanel; }

    std::string ProgressText() const;

    bool IsBusyWithRewards() const { return _isBusyWithRewards; }

    bool ShowsHelpBubble() const;

    template <class Self = FossilDecompositionSection>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_decomposePanel", &Self::_decomposePanel),
                          Field("_fossilElementTemplate", &Self::_fossilElementTemplate),
                          Field("_playerFossilsContainer", &Self::_playerFossilsContainer),
                          Field("_scrollViewCanvasGroup", &Self::_scrollViewCanvasGroup),
                          Field("_progressBarTop", &Self::_progressBarTop),
                          Field("_progressBarValueText", &Self::_progressBarValueText),
                          Field("_treasuresMessageBubble", &Self::_treasuresMessageBubble),
                          Field("_chest", &Self::_chest),
                          Field("_screenLootChestTemplate", &Self::_screenLootChestTemplate),
                          Field("_clickTutorial", &Self::_clickTutorial),
                          Field("_hasFossilsRoot", &Self::_hasFossilsRoot),
                          Field("_noFossilsRoot", &Self::_noFossilsRoot)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A chest already given, waiting for its display.
    struct RewardData {
        std::shared_ptr<IProduct> Product;
        // The completed chest's target.
        int ProgressValue = 0;
    };

    std::shared_ptr<FossilDecompositionSection> Self();
    void UpdateSection();
    void CreateTile(ResourceType type);
    void UpdateRoots();
    void SetDistanceProgress(int current, int target, bool animated, float duration);
    void UpdateProgress(int progress, int target, int total);
    void OnRewardAchieved(int progress, int target, int total);
    // The chest's product, given; none for settings that give nothing.
    std::shared_ptr<IProduct> GiveChest(const FossilRecycleReward& reward);
    void ShowNextChest();
    void SetListInteractable(bool interactable);

    Engine::Ref<FossilDecompositionPanel> _decomposePanel;
    Engine::Ref<FossilDecompositionResourceElement> _fossilElementTemplate;
    Engine::Ref<Engine::SceneObject> _playerFossilsContainer;
    Engine::Ref<Engine::UI::CanvasGroup> _scrollViewCanvasGroup;
    Engine::Ref<Engine::UI::Image> _progressBarTop;
    Engine::Ref<Engine::UI::UIText> _progressBarValueText;
    Engine::Ref<Engine::UI::CanvasGroup> _treasuresMessageBubble;
    Engine::Ref<Engine::SceneObject> _chest;
    // The chest model's id among the chest loot screen's templates.
    std::string _screenLootChestTemplate = "island_chest";
    Engine::Ref<ClickTutorial> _clickTutorial;
    Engine::Ref<Engine::SceneObject> _hasFossilsRoot;
    Engine::Ref<Engine::SceneObject> _noFossilsRoot;
    bool _isInitialized = false;
    bool _isBusyWithRewards = false;
    bool _chestRoutineRunning = false;
    std::deque<RewardData> _rewardQueue;
    std::map<ResourceType, Engine::Ref<FossilDecompositionResourceElement>> _fossilElements;
    std::map<ResourceType, Runtime::ScopedSubscription> _tileSelections;
    Runtime::ScopedSubscription _counterUpdated;
    Runtime::ScopedSubscription _rewardAchieved;
};

RUNTIME_TYPE_NAME(FossilDecompositionResourceElement, "Game.FossilDecompositionResourceElement");
RUNTIME_TYPE_NAME(FossilDecompositionSelectionSlot, "Game.FossilDecompositionSelectionSlot");
RUNTIME_TYPE_NAME(FossilDecompositionPanel, "Game.FossilDecompositionPanel");
RUNTIME_TYPE_NAME(FossilDecompositionSection, "Game.FossilDecompositionSection");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FossilDecompositionResourceElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FossilDecompositionSelectionSlot);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FossilDecompositionPanel);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FossilDecompositionSection);

}  // namespace Game
