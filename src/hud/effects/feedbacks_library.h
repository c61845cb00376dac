#pragma once

// The one place where a game action becomes a sound and a haptic pulse ("FeedbacksLibrary" in
// the built-in resources): one record per action, some actions a set of records of which one
// plays at random, and the choosers that pick the record from the kind of resource, tool,
// projectile, ability or death.
//
// Sounds go through the scene's sound manager and are silent without it or while its effects are
// muted; pulses go through the host's haptic service (or the one a test sets) and still play
// then. A pulse with a delay waits in game time on the sound manager's object and is dropped
// without one. A record's custom haptic emphasis is not kept, since playing never uses it. Main
// thread only; nothing is saved.

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "extensions/sound/haptic_feedback_type.h"
#include "extensions/sound/sound_tarnger.h"
#include "host/framework/scriptable_singleton.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class AudioSource;
}

namespace Loomwork {
class IHapticService;
}

namespace Game {

enum class AbilityAttackType : std::int32_t;
enum class BulletType : std::int32_t;
enum class CharacterAction : std::int32_t;
enum class ResourceType : std::int32_t;
class ResourceCollector;

// The death sound kinds of characters.
enum class DeathSound : std::int32_t {
    None = -1,
    Bipedal = 0,
    Tank = 1,
    Other = 2,
    Player = 3,
};

class FeedbacksLibrary final : public Loomwork::ScriptableSingleton<FeedbacksLibrary> {
public:
    using DuckType = Tarn::SoundTarnger::SoundTarnger::DuckType;

    struct Feedback {
        // None for no sound.
        Engine::Ref<Engine::AudioClip> _sfx;
        DuckType _duckType = DuckType::None;
        Loomwork::HapticFeedbackType _hapticFallback = Loomwork::HapticFeedbackType::None;
        // Seconds between the sound and the pulse; 0 or less: at once.
        float _baseDelay = 0;
        // Its pulse starts the collection quiet window.
        bool _delayCollectionFeedback = false;

        template <class Self = Feedback>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_sfx", &Self::_sfx), Field("_duckType", &Self::_duckType),
                              Field("_hapticFallback", &Self::_hapticFallback),
                              Field("_baseDelay", &Self::_baseDelay),
                              Field("_delayCollectionFeedback", &Self::_delayCollectionFeedback)};
        }
    };

    using FeedbackSet = std::vector<Feedback>;

    // Plays one record: its sound on `source` when given, else through the sound manager; then,
    // with `playHaptics`, its pulse (after the quiet window's and the delay's rules).
    void Play(const Feedback& feedback, Engine::AudioSource* source, bool playHaptics);

    // A uniformly random member from the engine's random stream (no draw for a set of one);
    // none for an empty set.
    [[nodiscard]] static const Feedback* GetRandom(const FeedbackSet& set);

    void PlayResourceSpend(ResourceType resource);
    void PlayResourceCollect(ResourceType resource);
    // Nothing without a farmer; a farmer other than the hero plays on its audio emitter (or the
    // sound manager without one) and never pulses.
    void PlayResourceFarm(ResourceType resource, const ResourceCollector* farmer);
    void PlayToolUse(CharacterAction tool);
    // Both make an audio point at `position` first, also for a kind without a record.
    void PlayCreateProjectile(BulletType type, const Engine::Vector3& position);
    void PlayAbilityAttack(AbilityAttackType type, const Engine::Vector3& position);

    // A projectile's hit, on a new audio point there.
    void PlayArrowHit(const Engine::Vector3& position) {
        PlayOnNewAudioPoint(&_arrowHit, position);
    }

    void PlayDeathSound(DeathSound deathSound);
    void ToggleRaidDoors(bool open);
    // The record's sound, then six pulses over half a second of real time.
    void PlayMineDrillUse();
    void StopMineDrillUse();
    void PlayMineExplosion();

    // The mine field's cells move; nothing to play.
    void PlayFieldMotion(float time) { (void)time; }

    // The default button click with a light pulse, for elements that act without a press.
    void SimulateButtonClick();

    // Through the sound manager while it exists and its effects are not muted.
    static void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck);

    static void PlaySound(const Engine::Ref<Engine::AudioClip>& clip) {
        PlaySfx(clip, DuckType::MusicOnly);
    }

    // On `source`, under the same condition.
    static void PlayOneShotSfx(Engine::AudioSource& source,
                               const Engine::Ref<Engine::AudioClip>& clip);
    static void PlaySfx(Engine::AudioSource& source);

    // Pulses of the game that no record holds (screens' own kinds, the boat's continuous
    // pulse), through the host's haptic service; nothing for None or without the service.
    static void DoHaptic(Loomwork::HapticFeedbackType type);
    static void StartContinuousHaptic(float amplitude, float frequency, float duration);
    static void StopContinuousHaptic();

    // The developer console's haptic window.
    bool ForceGlobalDelay = false;
    float GlobalDelay = 0;

    // The host's haptic service by default.
    void SetHapticService(std::shared_ptr<Loomwork::IHapticService> service) {
        _hapticService = std::move(service);
    }

    const Feedback& PurchaseItem() const { return _purchaseItem; }

    const Feedback& PurchaseItemDiamond() const { return _purchaseItemDiamond; }

    const Feedback& EquipItem() const { return _equipItem; }

    const Feedback& GiftProgressComplete() const { return _giftProgressComplete; }

    const Feedback& UpgradeCompleted() const { return _upgradeCompleted; }

    const Feedback& CoinCollect() const { return _coinCollect; }

    const Feedback& BaseResourceFeedback() const { return _baseResourceFeedback; }

    const Feedback& CantCollect() const { return _cantCollect; }

    const Feedback& ArrowHit() const { return _arrowHit; }

    const Feedback& HealPlayerCharacter() const { return _healPlayerCharacter; }

    const Feedback& GetAnimal() const { return _getAnimal; }

    const Feedback& PutAnimal() const { return _putAnimal; }

    const Feedback& TankDeath() const { return _tankDeath; }

    const Feedback& InOutCave() const { return _inOutCave; }

    const Feedback& InBoat() const { return _inBoat; }

    const Feedback& BuildBuilding() const { return _buildBuilding; }

    const Feedback& ChestSpawn() const { return _chestSpawn; }

    const Feedback& ChestOpened() const { return _chestOpened; }

    const Feedback& TrapHit() const { return _trapHit; }

    const Feedback& DeathLoop() const { return _deathLoop; }

    const Feedback& EventUsePortal() const { return _eventUsePortal; }

    // A prize shown on the event store's preview.
    const Feedback& EventPreviewItem() const { return _eventPreviewItem; }

    const Feedback& ItemUpgrade() const { return _itemUpgrade; }

    const Feedback& ItemDowngrade() const { return _itemDowngrade; }

    const Feedback& ReceiveMedal() const { return _receiveMedal; }

    // A lottery cell turned over, and a lottery line completed.
    const Feedback& FieldCellUnlocked() const { return _fieldCellUnlocked; }

    const Feedback& LotteryLineUnlocked() const { return _lotteryLineUnlocked; }

    const Feedback& DoorButton() const { return _doorButton; }

    const Feedback& DoorOpen() const { return _doorOpen; }

    const Feedback& EntranceOpen() const { return _entranceOpen; }

    const Feedback& OctopusTentacleRise() const { return _octopusTentacleRise; }

    const Feedback& OctopusTentacleHit() const { return _octopusTentacleHit; }

    // A random member of the set each read; none for an empty set.
    const Feedback* HitAttack() const { return GetRandom(_hitAttack); }

    const Feedback* CriticalHitAttack() const { return GetRandom(_criticalHitAttack); }

    const Feedback* WooshAttack() const { return GetRandom(_wooshAttacks); }

    const Feedback* BipedalDeath() const { return GetRandom(_bipedalDeath); }

    const Feedback* OtherDeath() const { return GetRandom(_otherDeath); }

    template <class Self = FeedbacksLibrary>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_giftProgressComplete", &Self::_giftProgressComplete),
                          Field("_equipItem", &Self::_equipItem),
                          Field("_purchaseItem", &Self::_purchaseItem),
                          Field("_purchaseItemDiamond", &Self::_purchaseItemDiamond),
                          Field("_upgradeCompleted", &Self::_upgradeCompleted),
                          Field("_collectionNegateTime", &Self::_collectionNegateTime),
                          Field("_woodHit", &Self::_woodHit),
                          Field("_stoneHit", &Self::_stoneHit),
                          Field("_ironHit", &Self::_ironHit),
                          Field("_grainFarm", &Self::_grainFarm),
                          Field("_vegetablesFarm", &Self::_vegetablesFarm),
                          Field("_fruitsShake", &Self::_fruitsShake),
                          Field("_fishHook", &Self::_fishHook),
                          Field("_coinCollect", &Self::_coinCollect),
                          Field("_shellCollect", &Self::_shellCollect),
                          Field("_diamondCollect", &Self::_diamondCollect),
                          Field("_baseResourceFeedback", &Self::_baseResourceFeedback),
                          Field("_cantCollect", &Self::_cantCollect),
                          Field("_shovelUse", &Self::_shovelUse),
                          Field("_fishingRodUse", &Self::_fishingRodUse),
                          Field("_hitAttack", &Self::_hitAttack),
                          Field("_criticalHitAttack", &Self::_criticalHitAttack),
                          Field("_wooshAttacks", &Self::_wooshAttacks),
                          Field("_shurikenThrows", &Self::_shurikenThrows),
                          Field("_bowRelease", &Self::_bowRelease),
                          Field("_arrowHit", &Self::_arrowHit),
                          Field("_fireballAttack", &Self::_fireballAttack),
                          Field("_acidAttack", &Self::_acidAttack),
                          Field("_natureSpell17", &Self::_natureSpell17),
                          Field("_natureSpell23", &Self::_natureSpell23),
                          Field("_natureSpell27", &Self::_natureSpell27),
                          Field("_natureSpell28", &Self::_natureSpell28),
                          Field("_natureSpell29", &Self::_natureSpell29),
                          Field("_negativeEffect15", &Self::_negativeEffect15),
                          Field("_iceSpelll21", &Self::_iceSpelll21),
                          Field("_iceSpelll22", &Self::_iceSpelll22),
                          Field("_iceSpelll24", &Self::_iceSpelll24),
                          Field("_iceSpelll25", &Self::_iceSpelll25),
                          Field("_iceSpelll28", &Self::_iceSpelll28),
                          Field("_fireSpelll30", &Self::_fireSpelll30),
                          Field("_fireSpelll37", &Self::_fireSpelll37),
                          Field("_fireSpelll39", &Self::_fireSpelll39),
                          Field("_lightningSpelll17", &Self::_lightningSpelll17),
                          Field("_lightningSpelll18", &Self::_lightningSpelll18),
                          Field("_lightningSpelll19", &Self::_lightningSpelll19),
                          Field("_arrowRain", &Self::_arrowRain),
                          Field("_bipedalDeath", &Self::_bipedalDeath),
                          Field("_otherDeath", &Self::_otherDeath),
                          Field("_tankDeath", &Self::_tankDeath),
                          Field("_playerDeath", &Self::_playerDeath),
                          Field("_buildBuilding", &Self::_buildBuilding),
                          Field("_inBoat", &Self::_inBoat),
                          Field("_inOutCave", &Self::_inOutCave),
                          Field("_chestSpawn", &Self::_chestSpawn),
                          Field("_chestOpened", &Self::_chestOpened),
                          Field("_octopusTentacleRise", &Self::_octopusTentacleRise),
                          Field("_octopusTentacleHit", &Self::_octopusTentacleHit),
                          Field("_trapHit", &Self::_trapHit),
                          Field("_doorButton", &Self::_doorButton),
                          Field("_doorOpen", &Self::_doorOpen),
                          Field("_deathLoop", &Self::_deathLoop),
                          Field("_raidDoorOpen", &Self::_raidDoorOpen),
                          Field("_raidDoorClose", &Self::_raidDoorClose),
                          Field("_healPlayerCharacter", &Self::_healPlayerCharacter),
                          Field("_getAnimal", &Self::_getAnimal),
                          Field("_putAnimal", &Self::_putAnimal),
                          Field("_itemUpgrade", &Self::_itemUpgrade),
                          Field("_itemDowngrade", &Self::_itemDowngrade),
                          Field("_eventUsePortal", &Self::_eventUsePortal),
                          Field("_eventPreviewItem", &Self::_eventPreviewItem),
                          Field("_mineDrillUse", &Self::_mineDrillUse),
                          Field("_mineExplosion", &Self::_mineExplosion),
                          Field("_entranceOpen", &Self::_entranceOpen),
                          Field("_receiveMedal", &Self::_receiveMedal),
                          Field("_fieldCellUnlocked", &Self::_fieldCellUnlocked),
                          Field("_lotteryLineUnlocked", &Self::_lotteryLineUnlocked)};
    }

private:
    void PlayHaptic(const Feedback& feedback);
    void PlayOnNewAudioPoint(const Feedback* feedback, const Engine::Vector3& position);
    [[nodiscard]] std::shared_ptr<Loomwork::IHapticService> HapticService();

    Feedback _giftProgressComplete;
    Feedback _equipItem;
    Feedback _purchaseItem;
    Feedback _purchaseItemDiamond;
    Feedback _upgradeCompleted;
    float _collectionNegateTime = 1;
    FeedbackSet _woodHit;
    FeedbackSet _stoneHit;
    FeedbackSet _ironHit;
    Feedback _grainFarm;
    Feedback _vegetablesFarm;
    Feedback _fruitsShake;
    Feedback _fishHook;
    Feedback _coinCollect;
    Feedback _shellCollect;
    Feedback _diamondCollect;
    Feedback _baseResourceFeedback;
    Feedback _cantCollect;
    Feedback _shovelUse;
    Feedback _fishingRodUse;
    FeedbackSet _hitAttack;
    FeedbackSet _criticalHitAttack;
    FeedbackSet _wooshAttacks;
    FeedbackSet _shurikenThrows;
    Feedback _bowRelease;
    Feedback _arrowHit;
    Feedback _fireballAttack;
    Feedback _acidAttack;
    Feedback _natureSpell17;
    Feedback _natureSpell23;
    Feedback _natureSpell27;
    Feedback _natureSpell28;
    Feedback _natureSpell29;
    Feedback _negativeEffect15;
    Feedback _iceSpelll21;
    Feedback _iceSpelll22;
    Feedback _iceSpelll24;
    Feedback _iceSpelll25;
    Feedback _iceSpelll28;
    Feedback _fireSpelll30;
    Feedback _fireSpelll37;
    Feedback _fireSpelll39;
    Feedback _lightningSpelll17;
    Feedback _lightningSpelll18;
    Feedback _lightningSpelll19;
    FeedbackSet _arrowRain;
    FeedbackSet _bipedalDeath;
    FeedbackSet _otherDeath;
    Feedback _tankDeath;
    Feedback _playerDeath;
    Feedback _buildBuilding;
    Feedback _inBoat;
    Feedback _inOutCave;
    Feedback _chestSpawn;
    Feedback _chestOpened;
    Feedback _octopusTentacleRise;
    Feedback _octopusTentacleHit;
    Feedback _trapHit;
    Feedback _doorButton;
    Feedback _doorOpen;
    Feedback _deathLoop;
    Feedback _raidDoorOpen;
    Feedback _raidDoorClose;
    Feedback _healPlayerCharacter;
    Feedback _getAnimal;
    Feedback _putAnimal;
    Feedback _itemUpgrade;
    Feedback _itemDowngrade;
    Feedback _eventUsePortal;
    Feedback _eventPreviewItem;
    Feedback _mineDrillUse;
    Feedback _mineExplosion;
    Feedback _entranceOpen;
    Feedback _receiveMedal;
    Feedback _fieldCellUnlocked;
    Feedback _lotteryLineUnlocked;
    // Real seconds since start-up of the last marked pulse; none before the first.
    std::optional<float> _lastEmissionTime;
    std::shared_ptr<Loomwork::IHapticService> _hapticService;
};

RUNTIME_TYPE_NAME(FeedbacksLibrary, "Game.FeedbacksLibrary")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FeedbacksLibrary::Feedback);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FeedbacksLibrary);

}  // namespace Game
