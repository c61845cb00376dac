#pragma once

// The list of the HUD's additional tasks, opened by the task-list button and drawn beside the
// task cards (it follows the handler's screen anchor). One row per listed task, in list order,
// except side missions that collect their reward by themselves; the row of the task on the
// additional HUD card is selected. A tap on another row puts its task on the HUD card and makes
// its type the preferred one; a tap on the selected row hides the list while the camera shows
// the task's target. Rows follow the handler's list while the list is open. Its close runs once
// per opening.

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/task_card_type.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class TaskCardData;
class TaskCardScreenButton;

class TaskCardScreen final
    : public Loomwork::UI::UIScreen<TaskCardScreen, Loomwork::UI::UntypedScreenValue,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "TaskCardScreen";
    static constexpr float AnimationTime = 0.3f;

    // A non-quest row whose task is still performed after its reward was asked for (live events
    // take it from here).
    static Runtime::Event<TaskCardScreenButton&>& MissionTaskCardClickedOnScreen();

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // The rectangle of the first row of `type`, or none (hint arrows point at it).
    [[nodiscard]] Engine::UI::RectTransform* GetTaskCardTransform(TaskCardType type) const;

    [[nodiscard]] std::vector<Engine::Ref<TaskCardScreenButton>> Rows() const;

    // The scene's references, for a list built in code (before it wakes).
    void SetListParts(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                      Engine::Ref<Loomwork::UI::LoomButton> touchBlocker,
                      Engine::Ref<TaskCardScreenButton> rowTemplate,
                      Engine::Ref<Engine::UI::RectTransform> content);

    template <class Self = TaskCardScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_rowTemplate", &Self::_rowTemplate),
                          Field("_content", &Self::_content)};
    }

protected:
    void Awake() override;
    void Update() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    using CameraTargetAction = std::function<void(TaskCardScreenButton&, std::function<void()>)>;

    struct Row {
        Engine::Ref<TaskCardScreenButton> view;
        std::vector<Runtime::ScopedSubscription> subscriptions;
    };

    void AddRow(const std::shared_ptr<TaskCardData>& data);
    void RemoveRow(const std::shared_ptr<TaskCardData>& data);
    void Select(const std::shared_ptr<TaskCardData>& data);
    void OnTip(TaskCardScreenButton& row);
    void OnReward(TaskCardScreenButton& row);
    void OnViewChanged(TaskCardScreenButton& row);
    void ShowCameraTarget(TaskCardScreenButton& row, CameraTargetAction action);
    void AnimateIn(std::function<void()> then);
    void AnimateOut(std::function<void()> then);
    void SetPanelInteractable(bool value);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<TaskCardScreenButton> _rowTemplate;
    Engine::Ref<Engine::UI::RectTransform> _content;

    Engine::Ref<Engine::UI::RectTransform> _anchor;
    std::vector<Row> _rows;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(TaskCardScreen, "Game.TaskCardScreen");

// The conversions of the screen's fields compile once, in task_card_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaskCardScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TaskCardScreen);

}  // namespace Game
