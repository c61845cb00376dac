#pragma once

// A mission object: the component on a scene object made from a mission template, beside exactly
// one condition (MissionCondition). The mission shows itself (the objects of its island link and
// its HUD task card), starts its condition, reacts once the condition is performed, hands out its
// reward when the card claims it, and tells its owner through Completed. The concrete kinds (the
// island story's Mission, quests) say where their state is saved and what the claim does.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "missions/story/island_mission_link.h"
#include "missions/story/mission_condition.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Game {

class FocusCameraMissionAction;

class BaseMission : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Raised when the mission completed (its link completed and its card removed).
    Runtime::Event<BaseMission&> Completed;

    // The card claims the reward by itself once performed.
    virtual bool IsAutoGetReward() const { return true; }

    virtual bool NpcTargetIcon() const { return false; }

    virtual std::string Owner() const { return {}; }

    virtual TaskCardColorSetType ColorSet() const { return TaskCardColorSetType::Mission; }

    virtual TaskCardType Type() const = 0;

    virtual bool WasCompleted() const = 0;

    // The condition let go of (when there is one); also whenever the object is disabled.
    virtual void DeInitialize();

    // Inside the home, the home's exit unless this is a home mission; otherwise the condition's
    // focus from `defaultTarget`.
    virtual Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget);

    // Shows the mission: the condition started, the link shown, the card added (see the .cc).
    virtual void ShowAction(bool showTarget, bool useCameraFallback);

    virtual void FinishShowAction() = 0;

    // Claims the reward; `callback` runs when the claim is done.
    virtual void OnGetRewardAction(Callback callback) = 0;

    // The link completed, the card removed, then Completed raised.
    virtual void Complete();

    virtual void SaveCachedState(int value) = 0;
    virtual int LoadCachedState() = 0;

    // The name of the mission's object.
    const std::string& Id() const { return SceneObject()->Name(); }

    void SetId(std::string id) { SceneObject()->SetName(std::move(id)); }

    IslandMissionLink* Link() const;

    // The condition on the same object (looked up once), or none.
    MissionCondition* Condition();

    // The card's record, built on first use.
    const std::shared_ptr<Game::TaskCardData>& TaskCardData();

    const Engine::Ref<Engine::Sprite>& Icon() const { return _targetIcon; }

    bool UseCachedState() const { return _useCachedState; }

    bool IgnorePreviousReachedTarget() const { return _ignorePreviousReachedTarget; }

    bool UpgradeMission() const { return _upgradeMission; }

    bool ShouldForceAutoFocusOnLevelStart() const { return _shouldForceAutoFocusOnLevelStart; }

    const std::string& DescriptionKey() const { return _descriptionKey; }

    void SetDescriptionKey(std::string key) { _descriptionKey = std::move(key); }

    const std::string& FallbackLinkName() const { return _fallbackLinkName; }

    void SetFallbackLinkName(std::string name) { _fallbackLinkName = std::move(name); }

    // ShowAction, then the save's forced chest money factor when the template asks for it.
    void StartMission(bool showTarget, bool useCameraFallback);

    // Binds the mission to the scene's link of its id (or of its fallback name); without an
    // island missions set in the scene, unlinks it.
    void UpdateLink();
    void Unlink();

    Engine::UI::RectTransform* GetCameraFocusUI();

    // Called by the condition once it is performed.
    void OnConditionPerformed();

    // The show action's hints shown again, or removed.
    void OnShouldUpdateHintArrow();
    void OnShouldHideHintArrow();

    // The camera focus run when the mission is shown, and the one run once its condition is
    // performed; none when the template has none.
    FocusCameraMissionAction* ShowActionComponent() const;
    FocusCameraMissionAction* CompleteActionComponent() const;

    void ForceComplete();

    void UpdateTaskCardValue(int value);
    void SetTaskCardTimeContainer(std::shared_ptr<const Loomwork::Timer::ITimeContainer> container);
    void ResetTaskCardTimeContainer();

    // The card's tip button: the home's upgrade screen for a home upgrade mission, then the
    // callback.
    void OnTipAction(Callback callback);
    // The card's skip button.
    void OnSkipTimeAction(Callback callback);

    // Remembers in the save the resource the condition asks for, or None.
    void TrySaveRequiredResource();

    void SetAdditionalShowActions(std::vector<Engine::Ref<IslandAdditionalMissionAction>> actions) {
        _additionalShowActions = std::move(actions);
    }

    template <class Self = BaseMission>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_targetIcon", &Self::_targetIcon),
            Field("_descriptionKey", &Self::_descriptionKey),
            Field("_fallbackLinkName", &Self::_fallbackLinkName),
            Field("_useCachedState", &Self::_useCachedState),
            Field("_ignorePreviousReachedTarget", &Self::_ignorePreviousReachedTarget),
            Field("_forcedChestMoneyXFactor", &Self::_forcedChestMoneyXFactor),
            Field("_missionInHome", &Self::_missionInHome),
            Field("_upgradeMission", &Self::_upgradeMission),
            Field("_shouldForceAutoFocusOnLevelStart", &Self::_shouldForceAutoFocusOnLevelStart),
            Field("_showAction", &Self::_showAction),
            Field("_additionalShowActions", &Self::_additionalShowActions),
            Field("_completeAction", &Self::_completeAction),
        };
    }

protected:
    // Without a show action set, the camera focus on the same object is taken.
    void OnEnable() override;

    void OnDisable() override { DeInitialize(); }

    static void ExecuteAll(const std::vector<Engine::Ref<IslandAdditionalMissionAction>>& actions);

private:
    // The additional show actions, then the link shown.
    void ShowStep();

    Engine::Ref<Engine::Sprite> _targetIcon;
    std::string _descriptionKey;
    std::string _fallbackLinkName;
    bool _useCachedState = true;
    bool _ignorePreviousReachedTarget = true;
    bool _forcedChestMoneyXFactor = false;
    bool _missionInHome = false;
    bool _upgradeMission = false;
    bool _shouldForceAutoFocusOnLevelStart = false;
    Engine::Ref<FocusCameraMissionAction> _showAction;
    std::vector<Engine::Ref<IslandAdditionalMissionAction>> _additionalShowActions;
    Engine::Ref<FocusCameraMissionAction> _completeAction;

    // Not owned: the link belongs to the island's scene, the condition lives and goes with the
    // mission.
    std::weak_ptr<IslandMissionLink> _link;
    std::weak_ptr<MissionCondition> _condition;
    std::shared_ptr<Game::TaskCardData> _taskCardData;
};

}  // namespace Game
