/*
 * Maps game events to feedback records and plays them as sound and haptics. A chooser switches on
 * the kind of event, takes a fixed record or a random one from a set, and hands it to Play, which
 * sends the clip to a given source or the sound manager and then passes the record to PlayHaptic.
 * The state kept between calls is the time of the last marked record, which silences the pulse of
 * ordinary resource pickups for a while. The static helpers at the end skip the records and reach
 * the sound manager or haptic service directly.
 */
#include "hud/effects/feedbacks_library.h"

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/sound/haptic_service_extensions.h"
#include "extensions/sound/i_haptic_service.h"
#include "extensions/sound/sound_tarnger.h"
#include "host/framework/audio_library.h"
#include "hud/effects/audio_point.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "player/character_audio_emitter.h"
#include "production/resource_collector.h"
#include "resources/resource_type.h"
#include "settings/bullet_type.h"
#include "settings/player_character_types.h"
#include "world/view/haptic_sequence_player.h"
#include "world/view/hosted_service.h"

namespace Game {

namespace {

using Loomwork::HapticFeedbackType;
using Feedback = FeedbacksLibrary::Feedback;

// Gives an empty reference both when there is no manager and when effects are muted, so callers
// need a single check for either case.
Engine::Ref<Tarn::SoundTarnger::SoundTarnger> AudibleSoundManager() {
    Engine::Ref<Tarn::SoundTarnger::SoundTarnger> sound =
        Tarn::MonoSingleton<Tarn::SoundTarnger::SoundTarnger>::Instance();
    return sound && !sound->MuteSfx() ? sound : Engine::Ref<Tarn::SoundTarnger::SoundTarnger>();
}

// The pulses of the mine's drill and explosion: every 0.1 s of real time for half a second.
void PlayMineSequence(HapticFeedbackType type) {
    if (const Engine::Ref<HapticSequencePlayer>& player = HapticSequencePlayer::Instance()) {
        player->PlayHapticSequence(type, 0.1f, 0.5f, true);
    }
}

}  // namespace

// The two halves are independent: a record without a clip can still pulse, and a muted clip does
// not hold the pulse back. The duck type counts only on the sound manager's path; a sound on its
// own source ignores it.
void FeedbacksLibrary::Play(const Feedback& feedback, Engine::AudioSource* source,
                            bool playHaptics) {
    if (feedback._sfx) {
        if (source != nullptr) {
            PlayOneShotSfx(*source, feedback._sfx);
        } else {
            PlaySfx(feedback._sfx, feedback._duckType);
        }
    }
    if (playHaptics) {
        PlayHaptic(feedback);
    }
}

void FeedbacksLibrary::PlayHaptic(const Feedback& feedback) {
    const float now = Engine::Time::RealtimeSinceStartup();
    // A marked record restarts the window even if it has no pulse of its own, because this comes
    // before the check for None. It is also never held back itself, since the window is tested
    // only in the other branch.
    if (feedback._delayCollectionFeedback) {
        // With the default window of 1 s, a mark at 10.0 s drops a base resource pulse at 10.6 s,
        // and one at 11.0 s plays again. Real time is used, so a changed time scale does not
        // stretch the window.
        _lastEmissionTime = now;
    } else if (_lastEmissionTime && &feedback == &_baseResourceFeedback
               && now < *_lastEmissionTime + _collectionNegateTime) {
        return;
    }
    const HapticFeedbackType type = feedback._hapticFallback;
    if (type == HapticFeedbackType::None) {
        return;
    }
    // The forced delay replaces the record's own even when it is 0, which makes delayed pulses
    // immediate.
    const float delay = ForceGlobalDelay ? GlobalDelay : feedback._baseDelay;
    if (delay <= 0) {
        if (const auto haptics = HapticService()) {
            haptics->DoFeedback(type);
        }
        return;
    }
    // A deferred pulse waits on the sound manager's object; without one it is dropped.
    if (const auto sound = Tarn::MonoSingleton<Tarn::SoundTarnger::SoundTarnger>::Instance()) {
        // The type is captured by value because the record may be gone when the delay ends, as
        // with the local one in SimulateButtonClick. The library is captured as a plain pointer
        // and must still exist then.
        static_cast<void>(Tarn::Extensions::EngineClassesExtensions::Delayed(
            *sound,
            [this, type] {
                // The service is looked up when the pulse is due, so a service set during the
                // delay is the one used.
                if (const auto haptics = HapticService()) {
                    haptics->DoFeedback(type);
                }
            },
            delay));
    }
}

// A service given to SetHapticService wins over the host's. The result can be empty, so callers
// test it.
std::shared_ptr<Loomwork::IHapticService> FeedbacksLibrary::HapticService() {
    return _hapticService ? _hapticService : HostedService<Loomwork::IHapticService>();
}

// The pointer leads into the set itself and holds only as long as the set is not changed.
const Feedback* FeedbacksLibrary::GetRandom(const FeedbackSet& set) {
    if (set.empty()) {
        return nullptr;
    }
    // A set of one needs no draw: the game's random stream, which gameplay shares, moves only
    // for a real choice.
    if (set.size() == 1) {
        return &set.front();
    }
    // A set of three asks for Range(0, 3), whose upper end has to be exclusive for the index to
    // stay within 0 to 2.
    return &set[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(set.size())))];
}

void FeedbacksLibrary::PlayResourceSpend(ResourceType resource) {
    switch (resource) {
    case ResourceType::None:
        return;
    case ResourceType::Diamond:
    case ResourceType::Sapphire:
    case ResourceType::Emerald:
    case ResourceType::Ruby:
    case ResourceType::Crystal:
        Play(_purchaseItemDiamond, nullptr, true);
        return;
    // Any resource not named above, including one added to the enum later, gets the ordinary
    // purchase record.
    default:
        Play(_purchaseItem, nullptr, true);
    }
}

void FeedbacksLibrary::PlayResourceCollect(ResourceType resource) {
    switch (resource) {
    case ResourceType::None:
        return;
    case ResourceType::Money:
        Play(_coinCollect, nullptr, true);
        return;
    case ResourceType::Diamond:
        Play(_diamondCollect, nullptr, true);
        return;
    case ResourceType::Shell:
    case ResourceType::ShellConch:
    case ResourceType::ShellCoral:
    case ResourceType::ShellStar:
        Play(_shellCollect, nullptr, true);
        return;
    // Only this branch is subject to the quiet window: coins, diamonds and shells have records of
    // their own and pulse regardless. Inside the window the sound still plays.
    default:
        Play(_baseResourceFeedback, nullptr, true);
    }
}

// The farmer decides where the sound plays and whether there is a pulse, while the resource
// decides the record. For example, a farmer who is not the player and hits Stone plays a random
// stone record on its emitter's source, without a pulse.
void FeedbacksLibrary::PlayResourceFarm(ResourceType resource, const ResourceCollector* farmer) {
    if (farmer == nullptr || resource == ResourceType::None) {
        return;
    }
    const bool hero = farmer->IsPlayer();
    // Stays null for the player and for a farmer without an emitter, which sends the sound to the
    // sound manager.
    Engine::AudioSource* source = nullptr;
    if (!hero) {
        if (const auto emitter = farmer->SceneObject()->GetComponent<CharacterAudioEmitter>()) {
            source = emitter->Source().Get();
        }
    }
    const Feedback* record = nullptr;
    switch (resource) {
    case ResourceType::Money:
    case ResourceType::IronOre:
    case ResourceType::Gold:
    case ResourceType::IronOreBlue:
    case ResourceType::IronOrePink:
    case ResourceType::IronOreWhite:
    case ResourceType::IronOreYellow:
        record = GetRandom(_ironHit);
        break;
    case ResourceType::Stone:
    case ResourceType::StoneCandy:
    case ResourceType::StoneSuiseki:
    case ResourceType::StarPowder:
    case ResourceType::Marble:
    case ResourceType::TinOre:
    case ResourceType::SaltOre:
    case ResourceType::JadeOre:
        record = GetRandom(_stoneHit);
        break;
    case ResourceType::Wood:
    case ResourceType::Cactus:
    case ResourceType::Deadtree:
    case ResourceType::Sakura:
    case ResourceType::WinterTree:
    case ResourceType::Bamboo:
    case ResourceType::WoodPink:
    case ResourceType::WoodYellow:
    case ResourceType::WoodGrey:
    case ResourceType::Wonderwood:
    case ResourceType::ChocoWood:
    case ResourceType::GiantCarrotPiece:
    case ResourceType::GiantBroccoliPiece:
    case ResourceType::GiantRadishPiece:
    case ResourceType::GreatBamboo:
    case ResourceType::WoodNavy:
    case ResourceType::StripedRubber:
    case ResourceType::Cypress:
    case ResourceType::OakWood:
    case ResourceType::PalmWood:
    case ResourceType::RedMapple:
    case ResourceType::Ash:
        record = GetRandom(_woodHit);
        break;
    case ResourceType::Vegetable:
    case ResourceType::Tomato:
    case ResourceType::Turnip:
    case ResourceType::Watermelon:
    case ResourceType::Cabbage:
    case ResourceType::Cotton:
        record = &_vegetablesFarm;
        break;
    case ResourceType::Fruit:
    case ResourceType::Banana:
    case ResourceType::Cherry:
    case ResourceType::Orange:
    case ResourceType::Grape:
        record = &_fruitsShake;
        break;
    case ResourceType::Grain:
    case ResourceType::Rice:
    case ResourceType::Linnen:
        record = &_grainFarm;
        break;
    default:
        record = &_baseResourceFeedback;
    }
    // Null here means that the chosen hit set was empty; the other branches always point at a
    // member.
    if (record != nullptr) {
        Play(*record, source, hero);
    }
}

void FeedbacksLibrary::PlayToolUse(CharacterAction tool) {
    const Feedback* record = nullptr;
    switch (tool) {
    case CharacterAction::UseShovel:
        record = &_shovelUse;
        break;
    case CharacterAction::StartFishing:
        record = &_fishingRodUse;
        break;
    case CharacterAction::EndFishing:
        record = &_fishHook;
        break;
    case CharacterAction::UseKatana:
        // The katana draws from the same set as WooshAttack, so editing that set changes both.
        record = GetRandom(_wooshAttacks);
        break;
    default:
        break;
    }
    if (record != nullptr) {
        Play(*record, nullptr, true);
    }
}

// The caller's record may be null, and the point may be missing too. Without a point, or without a
// source on it, the sound falls back to the sound manager and loses its position, but it is not
// dropped.
void FeedbacksLibrary::PlayOnNewAudioPoint(const Feedback* feedback,
                                           const Engine::Vector3& position) {
    const Engine::Ref<AudioPoint> point = AudioPoint::Create(position);
    if (feedback != nullptr) {
        Play(*feedback, point ? point->AudioSource().Get() : nullptr, true);
    }
}

// Kinds are grouped by shared record, so a new kind needs a case here to be heard. An unlisted
// kind leaves the record null, as does an empty set.
void FeedbacksLibrary::PlayCreateProjectile(BulletType type, const Engine::Vector3& position) {
    const Feedback* record = nullptr;
    switch (type) {
    case BulletType::Default:
    case BulletType::Arrow:
    case BulletType::Bolt:
    case BulletType::Bone:
    case BulletType::Arrow_OrcsTower:
    case BulletType::LightArrow:
    case BulletType::JungleArrow:
    case BulletType::BloodArrow:
        record = &_bowRelease;
        break;
    case BulletType::Magic:
    case BulletType::Fire:
    case BulletType::FireRain:
    case BulletType::DarkLightArrow:
        record = &_fireballAttack;
        break;
    case BulletType::Shuriken:
    case BulletType::Disk01:
    case BulletType::Disk02:
    case BulletType::Shuriken01:
    case BulletType::Shuriken02:
    case BulletType::Shuriken03:
        record = GetRandom(_shurikenThrows);
        break;
    case BulletType::Acid:
    case BulletType::PoisonSplash:
        record = &_acidAttack;
        break;
    case BulletType::Armageddon:
        record = &_fireSpelll37;
        break;
    case BulletType::Blood:
    case BulletType::PoisonStrike:
        record = &_natureSpell27;
        break;
    case BulletType::Iceberg:
        record = &_iceSpelll28;
        break;
    case BulletType::FrozenStorm:
        record = &_iceSpelll21;
        break;
    case BulletType::Tremors:
        record = &_natureSpell17;
        break;
    case BulletType::Judgment:
        record = &_lightningSpelll18;
        break;
    case BulletType::DeathTurn:
        record = &_natureSpell28;
        break;
    case BulletType::FrozenRain:
        record = &_iceSpelll24;
        break;
    case BulletType::FrostTrinity:
        record = &_iceSpelll22;
        break;
    case BulletType::ArrowRain:
        record = GetRandom(_arrowRain);
        break;
    default:
        break;
    }
    PlayOnNewAudioPoint(record, position);
}

// Some records also serve projectiles: Frozen shares its record with FrostTrinity, both light
// abilities with Judgment, and BloodySplash with Blood and PoisonStrike. Changing such a record
// changes both sides.
void FeedbacksLibrary::PlayAbilityAttack(AbilityAttackType type, const Engine::Vector3& position) {
    const Feedback* record = nullptr;
    switch (type) {
    case AbilityAttackType::AcidRing:
        record = &_natureSpell23;
        break;
    case AbilityAttackType::Frozen:
        record = &_iceSpelll22;
        break;
    case AbilityAttackType::Spikes:
        record = &_iceSpelll25;
        break;
    case AbilityAttackType::FireRing:
        record = &_fireSpelll39;
        break;
    case AbilityAttackType::LavaLake:
        record = &_fireSpelll30;
        break;
    case AbilityAttackType::LightingStrike:
    case AbilityAttackType::LightRing:
        record = &_lightningSpelll18;
        break;
    case AbilityAttackType::BloodySplash:
        record = &_natureSpell27;
        break;
    case AbilityAttackType::BloodRing:
        record = &_natureSpell29;
        break;
    default:
        break;
    }
    PlayOnNewAudioPoint(record, position);
}

// Deaths play through the sound manager, not on an audio point, so they carry no position.
void FeedbacksLibrary::PlayDeathSound(DeathSound deathSound) {
    const Feedback* record = nullptr;
    switch (deathSound) {
    case DeathSound::Bipedal:
        record = GetRandom(_bipedalDeath);
        break;
    case DeathSound::Tank:
        record = &_tankDeath;
        break;
    case DeathSound::Other:
        record = GetRandom(_otherDeath);
        break;
    case DeathSound::Player:
        record = &_playerDeath;
        break;
    default:
        break;
    }
    if (record != nullptr) {
        Play(*record, nullptr, true);
    }
}

void FeedbacksLibrary::ToggleRaidDoors(bool open) {
    Play(open ? _raidDoorOpen : _raidDoorClose, nullptr, true);
}

void FeedbacksLibrary::PlayMineDrillUse() {
    // Haptics are off because the sequence below supplies them. The record's own pulse, its delay
    // and its quiet window mark are therefore all skipped.
    Play(_mineDrillUse, nullptr, false);
    PlayMineSequence(HapticFeedbackType::Success);
}

void FeedbacksLibrary::StopMineDrillUse() {
    // Asks for the manager directly, not through AudibleSoundManager, so that a sound started
    // before effects were muted is still stopped.
    if (const auto sound = Tarn::MonoSingleton<Tarn::SoundTarnger::SoundTarnger>::Instance()) {
        sound->StopSfx();
    }
    if (const Engine::Ref<HapticSequencePlayer>& player = HapticSequencePlayer::Instance()) {
        player->StopHapticSequence();
    }
}

void FeedbacksLibrary::PlayMineExplosion() {
    Play(_mineExplosion, nullptr, false);
    PlayMineSequence(HapticFeedbackType::HeavyImpact);
}

void FeedbacksLibrary::SimulateButtonClick() {
    // A temporary record is enough, as Play does not keep it. Its delay is 0, so the pulse comes
    // at once unless a global delay is forced.
    Feedback click;
    // The audio library must already be available, since its instance is used without a check.
    click._sfx = Loomwork::AudioLibrary::Instance()->DefaultButtonClick();
    click._hapticFallback = HapticFeedbackType::LightImpact;
    Play(click, nullptr, true);
}

void FeedbacksLibrary::PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck) {
    if (const auto sound = AudibleSoundManager()) {
        sound->PlaySfx(clip, duck);
    }
}

void FeedbacksLibrary::PlayOneShotSfx(Engine::AudioSource& source,
                                      const Engine::Ref<Engine::AudioClip>& clip) {
    // The manager serves only as the condition here; the sound itself comes from the given source.
    if (AudibleSoundManager()) {
        source.PlayOneShot(clip);
    }
}

void FeedbacksLibrary::PlaySfx(Engine::AudioSource& source) {
    if (AudibleSoundManager()) {
        source.Play();
    }
}

// Being static, this cannot see a service set through SetHapticService and goes to the host's. The
// quiet window and the delays do not apply either.
void FeedbacksLibrary::DoHaptic(HapticFeedbackType type) {
    if (type == HapticFeedbackType::None) {
        return;
    }
    if (const auto haptics = HostedService<Loomwork::IHapticService>()) {
        haptics->DoFeedback(type);
    }
}

void FeedbacksLibrary::StartContinuousHaptic(float amplitude, float frequency, float duration) {
    if (const auto haptics = HostedService<Loomwork::IHapticService>()) {
        Loomwork::HapticServiceExtensions::StartContinuousFeedback(*haptics, amplitude, frequency,
                                                                   duration);
    }
}

// Stops through the host's service, the same one that StartContinuousHaptic uses, so the two stay
// paired.
void FeedbacksLibrary::StopContinuousHaptic() {
    if (const auto haptics = HostedService<Loomwork::IHapticService>()) {
        haptics->StopContinuousFeedback();
    }
}

RUNTIME_RECORD_CONVERSIONS(FeedbacksLibrary::Feedback)
RUNTIME_RECORD_CONVERSIONS(FeedbacksLibrary)

}  // namespace Game
