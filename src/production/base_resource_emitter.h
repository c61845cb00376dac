#pragma once

// A harvestable world object (tree, rock, bush, crop bed): a collector zone whose collectors hit
// it at their rhythm until it breaks apart, dropping pickups, and which later grows back.
//
// Health is part health x parts. A blow takes the collector's damage off it; the view update
// then breaks the parts from the top (part i stands while health > initial / n x i, so part 0
// breaks only at 0), one broken-part callback per part broken, in ascending order, each of which
// may drop by the drop rule (_dropResourceEveryPart: 0 only part 0, -1 or 1 every part, k > 1
// every k-th part). Drops are handed to the collector that struck.
//
// Everything it keeps goes to the save under StaticObjectId (scene name + "-" + guid): health
// while below the initial (clamped to [0, initial]), the device-clock time its revival ends, and
// for emitters that never grow back the scene's stay-broken list. An emitter exhausted before a
// restart is broken on the next enable and resumes its timer; one whose time ran out meanwhile
// revives on enable.
//
// standing -> (hits) damaged -> exhausted -> reviving (0.2 s, shrink 0.3 s, timer, grow 1.5 s)
// -> standing; or exhausted -> staying broken (never revives). A grow-on-purchase emitter whose
// receiver is not bought stays dormant until an enable finds it bought.

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "extensions/rendering/runtime_mesh_combiner.h"
#include "hud/resource_revive_timer.h"
#include "platform/engine/animator.h"
#include "platform/engine/clip_player.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/player_character_types.h"
#include "settings/resource_emitter_settings.h"
#include "settings/upgrade_type.h"
#include "world/custom_vfx_type.h"

namespace Game {

class BaseHealthBar;

class BaseResourceEmitter : public ResourceCollectorTrigger {
public:
    static constexpr float DefaultHealth = 100;
    static constexpr const char* kDefaultPlacement = "collect_drop";
    static constexpr const char* kBreakTrigger = "Break";
    // Seconds of the revival: the wait after the last blow, the shrink, the grow-back.
    static constexpr float kReviveDelay = 0.2f;
    static constexpr float kShrinkTime = 0.3f;
    static constexpr float kGrowTime = 1.5f;
    // Seconds the motion root takes to sink one part after a blow.
    static constexpr float kSinkTime = 0.25f;
    // Seconds a part scaled in on activation takes to grow.
    static constexpr float kPartActivationTime = 0.5f;

    using Drops = std::vector<Engine::Ref<IBaseResource>>;
    // (part index, part position, drop position) of a part that broke.
    using BrokenCallback = std::function<void(int, const Engine::Vector3&, const Engine::Vector3&)>;
    // The top position after a view update.
    using UpdatedCallback = std::function<void(const Engine::Vector3&)>;

    // A visual piece of the emitter; index 0 stands at the bottom.
    class Part {
    public:
        enum class PartState : std::int32_t {
            NotInitialized = 0,
            Normal = 1,
            Broken = 2
        };

        PartState State() const { return _state; }

        const Engine::Ref<Engine::SceneObject>& Object() const { return _object; }

        void SetObject(Engine::Ref<Engine::SceneObject> object) { _object = std::move(object); }

        void SetScaledObjectActivation(bool value) { _scaledObjectActivation = value; }

        void SetUsePartSpawnPosition(bool value) { _usePartSpawnPosition = value; }

        void SetOffset(const Engine::Vector3& offset) {
            _useOffset = true;
            _offset = offset;
        }

        void Initialize() { Activate(true); }

        void Break();
        void Restore();

        // Kills the tweens of the part's object.
        void DeInitialize();

        // The root plus the offset with one; else the part object's position; else the root.
        Engine::Vector3 GetPosition(const Engine::Vector3& root) const;

        // GetPosition when the part spawns its own drops, else the root.
        Engine::Vector3 GetSpawnPosition(const Engine::Vector3& root) const;

        void Activate(bool active);

        template <class Self = Part>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_object", &Self::_object),
                              Field("_scaledObjectActivation", &Self::_scaledObjectActivation),
                              Field("_usePartSpawnPosition", &Self::_usePartSpawnPosition),
                              Field("_useOffset", &Self::_useOffset),
                              Field("_offset", &Self::_offset)};
        }

    private:
        Engine::Ref<Engine::SceneObject> _object;
        bool _scaledObjectActivation = false;
        bool _usePartSpawnPosition = false;
        bool _useOffset = false;
        Engine::Vector3 _offset;
        PartState _state = PartState::NotInitialized;
    };

    // A revival begins (as the shrink starts).
    Runtime::Event<> OnReviveStart;
    // Every accepted blow.
    Runtime::Event<BaseResourceEmitter&> ResourceCollected;
    // A blow used the emitter up, with the collector that struck it.
    Runtime::Event<BaseResourceEmitter&, ResourceCollector&> Collected;
    // After each view update, with the highest standing part (-1 for none).
    Runtime::Event<BaseResourceEmitter&, int> DamagePartIndexChanged;
    // The emitter was listed as staying broken.
    Runtime::Event<BaseResourceEmitter&> DontReviveStatisActivated;

    // The revive time, collector angle and on-site rule; kinds supply their resource's.
    virtual const SettingsRecords::ResourceEmitterSettings& ResourceEmitterSettings() const;

    virtual bool Busy() const;

    virtual bool Locked() const { return false; }

    virtual float InitialHealth() const;

    // Not locked, health left and not reviving.
    virtual bool IsReady() const;

    // Whether `collector` can work it from where it stands now.
    virtual bool IsAvailable(const ResourceCollector& collector);

    // Takes a blow of `collector`; the action it played, Empty while busy.
    virtual CharacterAction Collect(ResourceCollector& collector);

    // Shown in the island now: active, or its receiver is an active grow emitter.
    virtual bool IsVisible() const;

    // The resource it gives; none for emitters that give no single resource.
    virtual std::optional<ResourceType> EmittedResourceType() const { return std::nullopt; }

    // Units per drop: 1 with the count multiplier disabled, else the collector's power for the
    // tool (at least 1).
    virtual int GetResourceCount(const ResourceCollector& collector) const;

    // The tool it needs and the level of that tool it is made for.
    virtual UpgradeType GetUpgradeType() const { return _upgradeType; }

    virtual int UpgradeLevel() const { return _upgradeLevel; }

    // Collectors hit it without waiting between blows.
    virtual bool IgnoreInterval() const { return _ignoreInterval; }

    virtual float IntervalMultiplier() const { return _intervalMultiplier; }

    // A collector standing among several such emitters works only the one it faces most.
    virtual bool OneActive() const { return _oneActive; }

    virtual int GetPartsCount() const { return static_cast<int>(_parts.size()); }

    virtual Engine::Transform& GetCenterTransform();

    // scene name + "-" + guid: the key of everything the emitter keeps in the save.
    std::string StaticObjectId() const;
    std::string LevelName() const;
    std::string Placement() const;

    // The settings' revive time shortened by the gameplay grow bonus of its resource.
    float ReviveTime() const;

    float GetReviveInterval() const { return ReviveTime(); }

    // Never grows back: flagged so, or the level is a battle zone.
    bool DontRevive() const;

    bool HasTool(const ResourceCollector& collector) const;

    float Health() const { return _health; }

    float PartHealth() const { return _partHealth; }

    float GetInitialHealth() const { return InitialHealth(); }

    int DamagePartIndex() const { return _damagePartIndex; }

    bool FakeEmitter() const { return _fakeEmitter; }

    bool IsReviving() const { return _reviveRoutine.IsRunning(); }

    bool ForceGrowOnEnableForPurchase() const { return _forceGrowOnEnableForPurchase; }

    const std::vector<Part>& Parts() const { return _parts; }

    Engine::Transform& CameraTarget();

    const Engine::Ref<Engine::SceneObject>& Root() const { return _scaleRoot; }

    // Sets health (kept in the save) and updates the view without a collector or drops.
    void SetHeathAndUpdateView(float value);

    void UpdateView(ResourceCollector* collector, float delay, BrokenCallback broken,
                    UpdatedCallback updated);

    void ForceRevive();

    void TrySkipReviveTime(float seconds);

    // 0 with no revival pending, else the share of the revive time that has passed.
    float GetProgress();

    // 0 with no revival pending, else the seconds left (at most the revive time).
    float GetTimeLeft();

    bool HasDontReviveStatus() const;
    void SetDontReviveStatus();

    // Ignored unless `value` > 0.
    void SetDropResourceEveryPart(int value);

    void SetVfx(CustomVfxType type) { _vfxType = type; }

    void SetDestroyVfx(CustomVfxType type) { _destroyVfxType = type; }

    CustomVfxType DestroyVfx() const { return _destroyVfxType; }

    struct Setup {
        std::string guid{};
        UpgradeType upgradeType = UpgradeType::Axe;
        int upgradeLevel = 1;
        float customCollectorAngle = -1;
        float diagonalMiningAngle = -1;
        float intervalMultiplier = 1;
        float partHealth = 25;
        CharacterAction characterAction = CharacterAction::Empty;
        bool singleActivePart = false;
        std::vector<Part> parts{};
        int dropResourceEveryPart = 1;
        bool fakeEmitter = false;
        bool oneActive = false;
        bool dontRevive = false;
        bool disableCountMultiplier = false;
        bool disableSelfRevive = false;
        bool ignoreInterval = false;
        bool isOfferLootSkipped = false;
        bool useHealthBar = false;
        std::string placement{};
    };

    // Sets the scene values a test or a builder in code needs; the rest keep their defaults.
    void Configure(Setup setup);

    void SetRoots(Engine::Ref<Engine::SceneObject> scaleRoot,
                  Engine::Ref<Engine::SceneObject> partsMotionRoot) {
        _scaleRoot = std::move(scaleRoot);
        _partsMotionRoot = std::move(partsMotionRoot);
    }

    void SetResourceReceiver(Engine::Ref<LimitedResourceReceiverBase> receiver,
                             bool forceGrowOnEnableForPurchase, bool fullGrowOnPurchase);

    void SetReviveTimer(Engine::Ref<ResourceReviveTimer> timer) { _reviveTimer = std::move(timer); }

    void SetBreakAnimator(Engine::Ref<Engine::Animator> animator) {
        _breakAnimator = std::move(animator);
    }

    // Re-merges the meshes of the parts after every view update, under `meshIdPrefix` and the
    // count of parts standing, so that emitters alike in the same state share one mesh.
    void SetPartsMeshCombiner(Engine::Ref<Loomwork::RuntimeMeshCombiner> combiner,
                              std::string meshIdPrefix) {
        _partsMeshCombiner = std::move(combiner);
        _meshIdPrefix = std::move(meshIdPrefix);
    }

    // The clip that plays from its start on every blow and stops as the emitter shrinks or grows.
    void SetBreakAnimation(Engine::Ref<Engine::ClipPlayer> clip) {
        _breakAnimation = std::move(clip);
    }

    void SetObstacle(Engine::Ref<Engine::NavMeshObstacle> obstacle) {
        _obstacle = std::move(obstacle);
    }

    void SetVfx(CustomVfxType vfx, CustomVfxType destroyVfx, CustomVfxType rootMotionBottomVfx,
                bool everyHit) {
        _vfxType = vfx;
        _destroyVfxType = destroyVfx;
        _rootMotionBottomFVX = rootMotionBottomVfx;
        _vfxEveryHit = everyHit;
    }

    const Engine::Ref<BaseHealthBar>& HealthBar() const { return _healthBar; }

    template <class Self = BaseResourceEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
            std::tuple{Field("_guid", &Self::_guid),
                       Field("_upgradeType", &Self::_upgradeType),
                       Field("_upgradeLevel", &Self::_upgradeLevel),
                       Field("_customCollectorAngle", &Self::_customCollectorAngle),
                       Field("_diagonalMiningAngle", &Self::_diagonalMiningAngle),
                       Field("_intervalMultiplier", &Self::_intervalMultiplier),
                       Field("_partHealth", &Self::_partHealth),
                       Field("_vfxType", &Self::_vfxType),
                       Field("_destroyVfxType", &Self::_destroyVfxType),
                       Field("_rootMotionBottomFVX", &Self::_rootMotionBottomFVX),
                       Field("_vfxEveryHit", &Self::_vfxEveryHit),
                       Field("_characterAction", &Self::_characterAction),
                       Field("_singleActivePart", &Self::_singleActivePart),
                       Field("_parts", &Self::_parts),
                       Field("_partsMotionRoot", &Self::_partsMotionRoot),
                       Field("_scaleRoot", &Self::_scaleRoot),
                       Field("_obstacle", &Self::_obstacle),
                       Field("_objectToHideIfCollected", &Self::_objectToHideIfCollected),
                       Field("_objectToShowIfCollected", &Self::_objectToShowIfCollected),
                       Field("_objectToHideIfInteracted", &Self::_objectToHideIfInteracted),
                       Field("_breakAnimation", &Self::_breakAnimation),
                       Field("_meshIdPrefix", &Self::_meshIdPrefix),
                       Field("_partsMeshCombiner", &Self::_partsMeshCombiner),
                       Field("_breakAnimator", &Self::_breakAnimator),
                       Field("_randomOrientation", &Self::_randomOrientation),
                       Field("_collider", &Self::_collider),
                       Field("_reviveTimer", &Self::_reviveTimer),
                       Field("_ignoreInterval", &Self::_ignoreInterval),
                       Field("_dropResourceEveryPart", &Self::_dropResourceEveryPart),
                       Field("_fakeEmitter", &Self::_fakeEmitter),
                       Field("_oneActive", &Self::_oneActive),
                       Field("_dontRevive", &Self::_dontRevive),
                       Field("_disableCountMultiplier", &Self::_disableCountMultiplier),
                       Field("_resourceReceiver", &Self::_resourceReceiver),
                       Field("_forceGrowOnEnableForPurchase", &Self::_forceGrowOnEnableForPurchase),
                       Field("_fullGrowOnPurchase", &Self::_fullGrowOnPurchase),
                       Field("_disableSelfRevive", &Self::_disableSelfRevive),
                       Field("_cameraTarget", &Self::_cameraTarget),
                       Field("_centerTransform", &Self::_centerTransform),
                       Field("_isOfferLootSkipped", &Self::_isOfferLootSkipped),
                       Field("_placement", &Self::_placement),
                       Field("_useHealthBar", &Self::_useHealthBar),
                       Field("_healthBarOffset", &Self::_healthBarOffset)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsValid(ResourceCollector& collector) override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

    // Sets the parts up (every part activated); kinds add their own set-up first.
    virtual void Initialize();

    // The blow used it up (after Collected).
    virtual void OnCollected() {}

    // The hero's blow broke a part at or below 0 health.
    virtual void OnEmitterExhaustedByPlayer() {}

    // The pickups of one broken part: `count` units at `position`.
    virtual Drops DropContents(const Engine::Vector3& position, int count,
                               const std::string& placement);

    // Live-event pickups of the broken part; none in the base.
    virtual std::optional<Drops> DropEventContents(const Engine::Vector3& position, int count,
                                                   ResourceCollector* collector,
                                                   const std::string& placement);

    virtual Engine::Routine UpdateViewRoutine(Engine::Ref<ResourceCollector> collector, float delay,
                                              BrokenCallback broken, UpdatedCallback updated);

    virtual void PlayFeedbacks(ResourceCollector* collector) { (void)collector; }

    // The emitter grew back, revived by `collector` (none when it revived by itself).
    virtual void Revived(ResourceCollector* collector) { (void)collector; }

    // Tweens the scale root to `value` (at once for a time <= 0), then `callback`.
    virtual void ScaleRoot(float value, float time, Engine::Ease ease,
                           std::function<void()> callback);

    // The broken-part step of a blow of `collector` (drops, effects); kinds that replace the
    // view update call it themselves.
    void OnPartBroken(ResourceCollector* collector, int bonusCount, int index,
                      const Engine::Vector3& partPosition, const Engine::Vector3& dropPosition);

    // The last step of a blow's view update.
    void OnViewUpdated(ResourceCollector* collector, const Engine::Vector3& top);

    // Whether the drop rule drops for the broken part `index`.
    bool DropsAtPart(int index) const;

    void SetHealth(float value);

    void SetBusy(bool value) { _busy = value; }

    void UpdateHealthBar();
    void PlayVfx(CustomVfxType type, const Engine::Vector3& position) const;

    // The emitter's own pose (the centre's position).
    Engine::Vector3 CenterPosition() { return GetCenterTransform().Position(); }

private:
    bool IsDormant() const;
    void EnableRevival();
    // A collector without the tool is told which tool it needs: the hero, once the mission that
    // unlocks the tool's hint is completed (at once when the settings name none).
    bool ShowsToolHint(const ResourceCollector& collector) const;
    bool Revive();
    void Ready();
    void BreakResource();
    void ReviveInGame(ResourceCollector* collector);
    void StartRevive(ResourceCollector* collector);
    Engine::Routine ReviveRoutine(Engine::Ref<ResourceCollector> collector);
    bool TryGetTimeLeft(float& seconds);
    // Seconds until the saved revival ends (negative once it passed); none without one.
    std::optional<float> RevivalTimeLeft();
    void StoreReviveEnd(float seconds);
    void StopReviveRoutine();
    void SetObstacleActive(bool active);
    void ShowReviveTimer(bool show);
    void PlaceMotionRootBySparedParts();
    void TryDropOfferResource(ResourceCollector& collector, const Engine::Vector3& position);
    Engine::Routine EnableColliderNextFrame();

    std::string _guid;
    UpgradeType _upgradeType = UpgradeType::Axe;
    int _upgradeLevel = 1;
    float _customCollectorAngle = -1;
    float _diagonalMiningAngle = -1;
    float _intervalMultiplier = 1;
    float _partHealth = 25;
    CustomVfxType _vfxType = CustomVfxType::None;
    CustomVfxType _destroyVfxType = CustomVfxType::None;
    CustomVfxType _rootMotionBottomFVX = CustomVfxType::None;
    bool _vfxEveryHit = false;
    CharacterAction _characterAction = CharacterAction::Empty;
    bool _singleActivePart = false;
    std::vector<Part> _parts;
    Engine::Ref<Engine::SceneObject> _partsMotionRoot;
    Engine::Ref<Engine::SceneObject> _scaleRoot;
    Engine::Ref<Engine::NavMeshObstacle> _obstacle;
    Engine::Ref<Engine::SceneObject> _objectToHideIfCollected;
    Engine::Ref<Engine::SceneObject> _objectToShowIfCollected;
    Engine::Ref<Engine::SceneObject> _objectToHideIfInteracted;
    Engine::Ref<Engine::ClipPlayer> _breakAnimation;
    std::string _meshIdPrefix;
    Engine::Ref<Loomwork::RuntimeMeshCombiner> _partsMeshCombiner;
    Engine::Ref<Engine::Animator> _breakAnimator;
    bool _randomOrientation = false;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<ResourceReviveTimer> _reviveTimer;
    bool _ignoreInterval = false;
    int _dropResourceEveryPart = 1;
    bool _fakeEmitter = false;
    bool _oneActive = false;
    bool _dontRevive = false;
    bool _disableCountMultiplier = false;
    Engine::Ref<LimitedResourceReceiverBase> _resourceReceiver;
    bool _forceGrowOnEnableForPurchase = false;
    bool _fullGrowOnPurchase = false;
    bool _disableSelfRevive = false;
    Engine::Ref<Engine::SceneObject> _cameraTarget;
    Engine::Ref<Engine::SceneObject> _centerTransform;
    bool _isOfferLootSkipped = false;
    std::string _placement;
    bool _useHealthBar = false;
    Engine::Vector3 _healthBarOffset;

    std::string _hintMissionLock;
    bool _busy = false;
    bool _dormant = false;
    Engine::Ref<BaseHealthBar> _healthBar;
    float _health = 0;
    int _damagePartIndex = -1;
    Engine::RoutineHandle _reviveRoutine;
    bool _rewindTimeFix = false;
};

RUNTIME_TYPE_NAME(BaseResourceEmitter, "Game.BaseResourceEmitter")
RUNTIME_TYPE_NAME(BaseResourceEmitter::Part, "Game.BaseResourceEmitter.Part")

}  // namespace Game
