#pragma once

// The HUD's task card: it shows one task record (TaskCardData) and follows its changes. It pops
// in when it takes a record and fades out when it drops it; expanded it is 466 wide at x 233,
// collapsed a 164-wide tab at x -85 that shows its marker while its task is performed. A tap on
// the collapsed card asks the handler to expand it; on the expanded card it runs the record's
// action for its state: the tip (or the timer's skip while the task's upgrade timer runs), the
// reward, the failure. A state change shows after the record's delay (game time); a performed
// record that collects by itself does so 0.2 s plus the missions' auto-complete delay later, once,
// and only while the card still holds that record.

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "meta_screens/task_cards/task_card_base.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class ResourcesRequimentPanel;

class TaskCard final : public TaskCardBase {
public:
    static constexpr float ExpandedWidth = 466;
    static constexpr float ExpandedX = 233;
    static constexpr float CollapsedWidth = 164;
    static constexpr float CollapsedX = -85;
    static constexpr float FormChangeTime = 0.25f;

    // Takes `data` (dropping the record it held) and pops in. `show` is the producer's wish; the
    // card shows in every case.
    void Initialize(const std::shared_ptr<TaskCardData>& data, bool show) override;
    // Drops the record and fades out after `delay`.
    void HideCard(float delay);
    // With a record, pops in again after `delay` (the HUD's entrance) and points at a waiting
    // reward.
    void TryShowTaskCardTutorial(float delay);
    // Points at the reward of a performed task on the home island up to the settings' last
    // tutorial level: at once the first time in a run of the game, 5 s later afterwards.
    void ShowCardTutorial();
    [[nodiscard]] static bool CanShowCardTutorial();

    void Expand(bool immediately, float delay = 0);
    void Collapse(bool immediately);
    // A pulse of the card (three times 1.1 and back); a second call while it runs does
    // nothing.
    void FocusOn();

    [[nodiscard]] bool IsCollapsed() const { return _collapsed; }

    // The panel of a purchase task's missing resources, set up for `missionId` when the settings
    // show such indicators.
    void TryCreateRequiments(const std::string& missionId, const MissionCondition* condition);

    [[nodiscard]] const Engine::Ref<ResourcesRequimentPanel>& ResourcePanel() const {
        return _resourcePanel;
    }

    void SetResourcePanel(Engine::Ref<ResourcesRequimentPanel> panel);

    // The collapsed card's performed marker is on.
    [[nodiscard]] bool IsMarkerShown() const;

    // The show (true) or the hide (false) starts.
    Runtime::Event<TaskCard&, bool> VisibilityChanged;
    // The player tapped the collapsed card.
    Runtime::Event<> NeedToExpand;

    // The scene's references, for a card built in code (before it wakes).
    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                  Engine::Ref<Engine::UI::CanvasGroup> notification,
                  Engine::Ref<Engine::UI::RectTransform> body,
                  Engine::Ref<Loomwork::UI::LoomButton> mainButton);

    template <class Self = TaskCard>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(TaskCardBase::Fields<Self>(),
                              std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                                         Field("_notification", &Self::_notification),
                                         Field("_body", &Self::_body),
                                         Field("_sideImage", &Self::_sideImage),
                                         Field("_resourcePanel", &Self::_resourcePanel)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    void OnTipButtonClicked() override;
    void OnRewardButtonClicked() override;
    void OnFailedButtonClicked() override;
    void UpdateTaskColorSet(TaskCardStateType state) override;
    void StateChangedInternal(float delay) override;

private:
    Engine::Routine ChangeState(float delay, std::shared_ptr<TaskCardData> record);
    Engine::Routine CollectLater(std::shared_ptr<TaskCardData> record);
    Engine::Routine CardTutorial();
    void HideCardTutorial();
    void ShowCard(float delay);
    void StopRoutines();
    void UpdateMarker();
    void SetForm(float width, float x, bool immediately, float delay);
    void FocusOff();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    // The marker on a collapsed card whose task is performed.
    Engine::Ref<Engine::UI::CanvasGroup> _notification;
    Engine::Ref<Engine::UI::RectTransform> _body;
    Engine::Ref<Engine::UI::Graphic> _sideImage;
    Engine::Ref<ResourcesRequimentPanel> _resourcePanel;

    bool _collapsed = false;
    bool _focused = false;
    Engine::RoutineHandle _stateChange;
    Engine::RoutineHandle _collect;
    Engine::RoutineHandle _tutorial;
};

RUNTIME_TYPE_NAME(TaskCard, "TaskCard")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaskCard);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TaskCard);

}  // namespace Game
