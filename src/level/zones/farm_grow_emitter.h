#pragma once

// The timed tree plot: the player pays the seed receiver, the tree grows through its stages on a
// saved mine timer (game clock, so it grows while the game is closed) with a dial, a countdown
// and a skip button, and once the interval is over the grown tree is shown and harvested like any
// emitter. The harvest undoes the seed purchase, and the cycle starts again with a new payment.
//
// unpaid -> (seed paid) growing -> (interval over, or skipped) grown -> (tree used up) unpaid.
// A never-used plot flagged start-ready begins grown, without announcing a planting.
//
// The harvest undoes the seed purchase in the same frame (only the plot's look follows a tenth of
// a second later), so a quit in between can never leave a harvested tree paid.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/skip_button.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "production/limited_resource_receiver.h"
#include "production/resource_emitter.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_emitter_settings.h"
#include "world/zone.h"

namespace Game {

class ProductionArea;
class ResourceMineContainer;

// The plot's tree: a resource emitter that drops a share of the plot's whole yield per broken
// part. Its resource, health and parts are the resource emitter's.
class FarmTreeResourceEmitter : public ResourceEmitter {
public:
    int TotalResourceAmount() const { return _totalResourceAmount; }

    int ResCountPerPart() const { return _resCountPerPart; }

    // The plot's settings: the whole yield, and per part that yield over the parts rounded half
    // to even (1 below 2, also without parts).
    void
    ApplySettings(const std::optional<SettingsRecords::SpecialResourceEmitterSettings>& settings);

    // The units one broken part drops: its share with settings, else `count`.
    int DropCount(int count) const { return _settings ? _resCountPerPart : count; }

    template <class Self = FarmTreeResourceEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceEmitter, Self>(),
                              std::tuple{Field("_totalResourceAmount", &Self::_totalResourceAmount),
                                         Field("_resCountPerPart", &Self::_resCountPerPart)});
    }

protected:
    Drops DropContents(const Engine::Vector3& position, int count,
                       const std::string& placement) override;

private:
    std::optional<SettingsRecords::SpecialResourceEmitterSettings> _settings;
    int _totalResourceAmount = 10;
    int _resCountPerPart = 1;
};

class FarmGrowEmitter final : public ZoneElement<FarmGrowEmitter> {
public:
    static constexpr const char* kDefaultMineContainerId = "WonderTree_01";
    // Seconds of the stages' bounces and of the grown tree's appearance.
    static constexpr float kStageStepTime = 0.15f;
    static constexpr float kPlantShowTime = 0.33f;
    // Real seconds between the harvest and the plot's new look.
    static constexpr float kHarvestViewDelay = 0.1f;
    // Unscaled seconds the timer takes to run to its new value after a skip.
    static constexpr float kSkipAnimationTime = 1;
    // The interval without settings for the tree's resource.
    static constexpr float kDefaultInterval = 300;

    // A tracked growth finished; the seed was paid (not by the start-ready plot's own purchase).
    static Runtime::Event<FarmGrowEmitter&>& OnEmitterReady();
    static Runtime::Event<FarmGrowEmitter&>& OnPlantedReady();

    const std::string& MineContainerId() const { return _resourceMineContainerId; }

    const Engine::Ref<FarmTreeResourceEmitter>& MainResourceEmitter() const {
        return _unlockOnTimerComplete;
    }

    // Where hint arrows point at the plot; none when the scene sets none.
    Engine::Transform* ArrowTarget() const {
        return _arrowTarget ? &_arrowTarget->Transform() : nullptr;
    }

    bool IsTimerReady() const;
    bool PlantIsReady() const;
    bool IsSkipTimeAvailable() const;
    // The seed is not paid (the tree-growing missions read it).
    bool IsLockerEmpty() const;
    Runtime::TimeSpan TimeLeft() const;

    // The remaining fraction of the interval, 0..1; 0 without an interval.
    float GetProgress() const;
    float GetProgressFromValue(double timer) const;

    // floor((minutes left + 1) x price per minute), at least 1; 1 without settings.
    int GetSkipPrice() const;
    ResourceType GetSkipResource() const;

    // The shown stage, -1 for none.
    int ShownStage() const { return _prevState; }

    struct Parts {
        bool isStartReady = false;
        bool isInvertedTimerProgress = false;
        Engine::Ref<LimitedResourceReceiver> seedReceiver;
        Engine::Ref<FarmTreeResourceEmitter> tree;
        Engine::Ref<Engine::SceneObject> plantRoot;
        Engine::Ref<Engine::SceneObject> growingRoot;
        std::vector<Engine::Ref<Engine::MeshRenderer>> growingStates;
        Engine::Ref<Engine::UI::Image> reviveTimer;
        Engine::Ref<Engine::UI::UIText> reviveTimerText;
        Engine::Ref<Engine::SceneObject> seedBasement;
        Engine::Ref<Engine::SceneObject> timerCanvasRoot;
        Engine::Ref<SkipButtonHandler> skipButtonHandler;
        Engine::Ref<Engine::SceneObject> arrowTarget;
    };

    void SetParts(Parts parts);

    void SetMineContainerId(std::string id) { _resourceMineContainerId = std::move(id); }

    template <class Self = FarmGrowEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ZoneElement, Self>(),
            std::tuple{
                Field("_resourceMineContainerId", &Self::_resourceMineContainerId),
                Field("_isStartReady", &Self::_isStartReady),
                Field("_lockingPurchaseResourceReceiver", &Self::_lockingPurchaseResourceReceiver),
                Field("_unlockOnTimerComplete", &Self::_unlockOnTimerComplete),
                Field("_plantRoot", &Self::_plantRoot), Field("_growingRoot", &Self::_growingRoot),
                Field("_growingStates", &Self::_growingStates),
                Field("_reviveTimer", &Self::_reviveTimer),
                Field("_reviveTimerText", &Self::_reviveTimerText),
                Field("_seedBasement", &Self::_seedBasement),
                Field("_timerCanvasRoot", &Self::_timerCanvasRoot),
                Field("_skipButtonHandler", &Self::_skipButtonHandler),
                Field("_arrowTarget", &Self::_arrowTarget),
                Field("_isInvertedTimerProgress", &Self::_isInvertedTimerProgress)});
    }

protected:
    void Start() override;
    void OnInstantEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    double Timer() const;
    float Interval() const;
    bool IsSeedPaid() const;

    void InitializeFarm();
    void ResetStages();
    void UpdateStages(float grownFraction);
    void ShowTimer(double timer);
    void StartGrowth();
    void StopGrowth();
    Engine::Routine Growth();
    void FinishGrowth(bool tracked);
    void UpdateVisibility();

    void OnSeedPaid();

    void OnSeedEmptied() {}

    void OnTreeCollected(BaseResourceEmitter& emitter, ResourceCollector& collector);
    Engine::Routine UpdateVisibilityAfterHarvest();
    void OnShowSkipScreen();
    void OnCloseSkipScreen(bool skipped);

    std::string _resourceMineContainerId = kDefaultMineContainerId;
    bool _isStartReady = false;
    Engine::Ref<LimitedResourceReceiver> _lockingPurchaseResourceReceiver;
    Engine::Ref<FarmTreeResourceEmitter> _unlockOnTimerComplete;
    Engine::Ref<Engine::SceneObject> _plantRoot;
    Engine::Ref<Engine::SceneObject> _growingRoot;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _growingStates;
    Engine::Ref<Engine::UI::Image> _reviveTimer;
    Engine::Ref<Engine::UI::UIText> _reviveTimerText;
    Engine::Ref<Engine::SceneObject> _seedBasement;
    Engine::Ref<Engine::SceneObject> _timerCanvasRoot;
    Engine::Ref<SkipButtonHandler> _skipButtonHandler;
    Engine::Ref<Engine::SceneObject> _arrowTarget;
    bool _isInvertedTimerProgress = false;

    // The save holding the timer, kept so that the timer outlives the plot's use of it.
    std::shared_ptr<ProductionArea> _save;
    ResourceMineContainer* _resourceMine = nullptr;
    std::optional<SettingsRecords::SpecialResourceEmitterSettings> _settings;
    Engine::RoutineHandle _growthRoutine;
    int _prevState = -1;
    bool _isFirstRunPurchase = false;
    float _oldTimer = 0;
    bool _isAnimating = false;
    Runtime::ScopedSubscription _treeCollected;
    Runtime::ScopedSubscription _seedPaid;
    Runtime::ScopedSubscription _seedEmptied;
};

RUNTIME_TYPE_NAME(FarmGrowEmitter, "Game.FarmGrowEmitter")

}  // namespace Game
