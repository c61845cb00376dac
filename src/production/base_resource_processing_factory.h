#pragma once

// The production cycle that processing factories share: a saved timer (the save's mine timer
// under the output storage's id), a routine that runs one batch after another while inputs and
// room are there, the animator and actor steps, the progress bar, the credit of whole intervals
// for the time away and the following of the output's capacity value. The kinds (one input,
// several inputs, a queue of orders) fill the storage hooks.
//
// Batch online: inputs move into the buffer as it starts; at the interval the buffer is consumed
// and the output added; a batch cut short (disabled, paused) leaves its inputs in the buffer,
// which the next check returns to the input storage, so nothing is lost. An idle check keeps the
// timer at 0, so each batch starts from zero.
//
// Time away: n = min(stock batches, room batches, whole intervals) batches are credited, in one
// call (fast) or one by one with a finish event each (slow); the rest of the time stays on the
// timer until the next idle check. A non-positive or non-finite rate or batch count produces
// nothing and is logged once per factory.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/animator.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "production/base_processing_factory.h"
#include "production/resource_indicator.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/upgrade_type.h"
#include "ui/widgets/simple_progress_bar.h"
#include "world/entity_id.h"

namespace Game {

class BaseValueContainer;
class ResourceMineContainer;

class BaseResourceProcessingFactory : public BaseProcessingFactory {
public:
    using ResourceMineSettings = SettingsRecords::ResourceMineSettings;

    static constexpr std::string_view MissingCapacityError =
        "Resource processing factory do not have saved resource limit. Set default 30";

    Runtime::Event<bool> ProgressBarStateChanged;
    Runtime::Event<float> ProgressBarValueChanged;

    int ToCount() const { return _toCount; }

    void SetToCount(int value) { _toCount = value; }

    const Engine::Ref<ResourceIndicator>& OutResourceIndicator() const {
        return _outResourceIndicator;
    }

    bool FastOfflineProcessing() const { return _fastOfflineProcessing; }

    virtual bool UseBuffer() const { return true; }

    // The progress is shown (its canvas group fully visible).
    bool ProgressBarActive() const;

    bool IsWorking() const { return _isWorking; }

    // The saved timer in the current save; none without a save or a target storage.
    ResourceMineContainer* Container() const;

    void RestartConvertingRoutine();
    void StopConvertingRoutine();
    void ShowProgress(bool value);
    void SetTrigger(ResourceProcessingFactoryAction action);
    void PlayWorkVfx();
    void StopWorkVfx();
    void UpdateProgressBar();

    void ProcessOfflineResources(bool useFinishEvent) override;

    // Input batches plus, with a buffer, the buffer's batches.
    int GetTotalResourceIterationsToConvert() const;

    // The scene's parts, set before the factory is enabled.
    struct Parts {
        Engine::Ref<Engine::Animator> animator = {};
        Engine::Ref<ResourceProcessingFactoryActor> actor = {};
        Engine::Ref<Engine::ParticleSystem> workVfx = {};
        Engine::Ref<Engine::UI::CanvasGroup> progressGroup = {};
        Engine::Ref<Loomwork::UI::SimpleProgressBar> progressBar = {};
        Engine::Ref<ResourceIndicator> outResourceIndicator = {};
        Engine::Ref<EntityId> dedicatedId = {};
    };

    void SetParts(Parts parts);

    void SetFastOfflineProcessing(bool value) { _fastOfflineProcessing = value; }

    void SetProcessingInterval(float seconds) { _processingInterval = seconds; }

    void SetUseStopWorkTrigger(bool value) { _useStopWorkTrigger = value; }

    void SetHasWorkToIdleTransition(bool value) { _hasWorkToIdleTransition = value; }

    void SetDisableCapacityError(bool value) { _disableCapacityError = value; }

    void SetDisableOfflineProcessing(bool value) { _disableOfflineProcessing = value; }

    template <class Self = BaseResourceProcessingFactory>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseProcessingFactory, Self>(),
            std::tuple{Field("_animator", &Self::_animator), Field("_actor", &Self::_actor),
                       Field("_workVFx", &Self::_workVFx),
                       Field("_progressGroup", &Self::_progressGroup),
                       Field("_progressBar", &Self::_progressBar),
                       Field("_outResourceIndicator", &Self::_outResourceIndicator),
                       Field("_fastOfflineProcessing", &Self::_fastOfflineProcessing),
                       Field("_toCount", &Self::_toCount),
                       Field("_processingInterval", &Self::_processingInterval),
                       Field("_useStopWorkTrigger", &Self::_useStopWorkTrigger),
                       Field("_hasWorkToIdleTransition", &Self::_hasWorkToIdleTransition),
                       Field("_dedicatedId", &Self::_dedicatedId),
                       Field("_disableCapacityError", &Self::_disableCapacityError),
                       Field("_disableOfflineProcessing", &Self::_disableOfflineProcessing)});
    }

protected:
    // The processing graph credits a factory's batches for the time away through its hooks.
    friend class FactoryProcessingGraphElement;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // The production settings: the resource-mine entry of the produced type.
    virtual const ResourceMineSettings* GetResourceMineSettings() const;

    // Called before every check (the converting kind shows its next order there).
    virtual void StartPesultBoarding() {}

    virtual void SetupAdditionalParameters(const ResourceMineSettings* settings) { (void)settings; }

    virtual int GetFromCount(ResourceType type) = 0;
    virtual std::string TargetStorageId() const = 0;

    virtual void SubscribeToStorageCapacityChanged() {}

    virtual void UnsubscribeToStorageCapacityChanged() {}

    virtual int GetResourceIterationsToConvert() const = 0;
    virtual int GetBufferResourceIterationsToConvert() const = 0;
    virtual int GetTargetResourceIterationsToConvert() const = 0;

    virtual void MoveResourcesFromBuffer() {}

    virtual void MoveResourcesToBuffer() {}

    virtual void MoveResourcesFromBufferToOut() {}

    virtual void MoveResourcesFromInToOut(int iterations) = 0;
    virtual bool HasResourcesToConvert() const = 0;
    virtual bool HasAvailablePlace() const = 0;
    virtual int GetAvailablePlace() const = 0;

    virtual void SetupResourceIndicators() {}

    virtual void AddResourcesToOut(int count, const std::string& placement) = 0;

    // Follows the capacity value of the produced type (Milk, Honey and Energy: the building's
    // own capacity upgrade under the dedicated id): `onChanged` hears the value at once and on
    // every change. Wool and AlpacaWool, and a type without a value, get `setDefaultLimits`
    // instead (the latter after the missing-capacity error, unless switched off).
    void SubscribeUpgradeEvents(std::function<void(float)> onChanged,
                                const std::function<void()>& setDefaultLimits);
    void UnsubscribeUpgradeEvents();

    // Destroys the indicators beside the output indicator.
    void ClearFromResourceIndicators();

    // A copy of the output indicator showing (type, count), placed first among its siblings.
    void AddResourceIndicator(ResourceType type, int count);

    // Logs `message` as an error once in the factory's life (bad settings or saved values).
    void LogConfigurationErrorOnce(const std::string& message);

    // The interval is a positive finite number of seconds.
    bool HasValidInterval() const;

private:
    Engine::Routine ConvertingRoutine();
    Engine::Routine Iteration();
    Engine::Routine PlayAction(ResourceProcessingFactoryAction action);
    Engine::Routine ProgressUntil(double seconds);
    // The value the capacity follows for the produced type; none when there is none.
    BaseValueContainer* CapacityValue() const;
    void ApplyInterval();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<ResourceProcessingFactoryActor> _actor;
    Engine::Ref<Engine::ParticleSystem> _workVFx;
    Engine::Ref<Engine::UI::CanvasGroup> _progressGroup;
    Engine::Ref<Loomwork::UI::SimpleProgressBar> _progressBar;
    Engine::Ref<ResourceIndicator> _outResourceIndicator;
    bool _fastOfflineProcessing = true;
    int _toCount = 1;
    float _processingInterval = 1;
    bool _useStopWorkTrigger = false;
    bool _hasWorkToIdleTransition = false;
    Engine::Ref<EntityId> _dedicatedId;
    bool _disableCapacityError = false;
    bool _disableOfflineProcessing = false;

    bool _isWorking = false;
    bool _showProgress = false;
    bool _configurationErrorLogged = false;
    Engine::RoutineHandle _convertingRoutine;
    Runtime::ScopedSubscription _capacitySubscription;
};

RUNTIME_TYPE_NAME(BaseResourceProcessingFactory, "Game.BaseResourceProcessingFactory");

}  // namespace Game
