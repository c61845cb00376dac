/*
 * Holds the tunable values for these features as plain records with a default for each member. A
 * Fields method in the records ties JSON keys to private members; the codec fills them through it,
 * and other code reads them through const accessors. Populating changes just the keys present in
 * the JSON, so the defaults here stand for whatever is left out. Lists are searched by type, and
 * the first match wins. Apart from FountainNeedsAd and the lookups, the records make no decisions.
 */
#pragma once

// Health pickups and the healing fountain, the farm and wild animals with hunting, and the timed
// offers that turn the hero into an animal (the bear form).

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "settings/ai_animal_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/sprite_reference.h"

namespace Game {

// Zero is Bear, so a zeroed value means a real form; use None or NotSpecified where there is no
// form.
enum class PlayerAnimalFormType : std::int32_t {
    NotSpecified = -2,
    None = -1,
    Bear = 0,
};
RUNTIME_TYPE_NAME(PlayerAnimalFormType, "Game.PlayerAnimalFormType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(PlayerAnimalFormType);

// Without authored data the ad switch is off and the first use is free, so the fountain asks for
// no ad.
class SettingsRecords::HealingSettings {
public:
    // A health pickup joins an enemy drop when a uniform draw from 0 to 1 is at most this.
    float HeahthResourceSpawnChance() const { return _heahthResourceSpawnChance; }

    float HeahthResourceHealValue() const { return _heahthResourceHealValue; }

    float HealingFountainTimer() const { return _healingFountainTimer; }

    bool HealingFountainForVideo() const { return _healingFountainForVideo; }

    bool FirstHealingFountainForFree() const { return _firstHealingFountainForFree; }

    // The fountain asks for a rewarded ad when the ad switch is on and the fountain was used in
    // this location before or the first use is not free.
    bool FountainNeedsAd(bool usedInLocation) const {
        // With the switch on and a free first use, a fresh location gives false and a used one
        // true; if the first use is not free, both give true. With the switch off the result is
        // false.
        return _healingFountainForVideo && (usedInLocation || !_firstHealingFountainForFree);
    }

    // The strings are the keys in the authored JSON, so renaming one loses the values stored under
    // the old key. Being a template, the body is compiled only when used, when the class is
    // complete.
    template <class Self = HealingSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_heahthResourceSpawnChance", &Self::_heahthResourceSpawnChance, kAuthored),
            Field("_heahthResourceHealValue", &Self::_heahthResourceHealValue, kAuthored),
            Field("_healingFountainTimer", &Self::_healingFountainTimer, kAuthored),
            Field("_healingFountainForVideo", &Self::_healingFountainForVideo, kAuthored),
            Field("_firstHealingFountainForFree", &Self::_firstHealingFountainForFree, kAuthored)};
    }

private:
    // At 0.05 a draw of 0.04 brings a pickup and one of 0.06 does not.
    float _heahthResourceSpawnChance = 0.05f;
    float _heahthResourceHealValue = 0.25f;
    float _healingFountainTimer = 2;
    bool _healingFountainForVideo = false;
    bool _firstHealingFountainForFree = true;
};

// The section's conversions compile once, in healing_and_animal_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::HealingSettings);

// What every kind of animal describes, by its type.
template <class AnimalType>
class SettingsRecords::BaseAnimalDescriptor {
public:
    // Repeats the key of the _type field in Fields; a rename has to touch both.
    static constexpr const char* TitleProp = "_type";

    AnimalType Type() const { return _type; }

    float WalkingSpeed() const { return _walkingSpeed; }

    float RuningSpeed() const { return _runingSpeed; }

    float ArealRadius() const { return _arealRadius; }

    float Health() const { return _health; }

    float ThreatRadius() const { return _threatRadius; }

    template <class Self = BaseAnimalDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_walkingSpeed", &Self::_walkingSpeed, kAuthored),
                          Field("_runingSpeed", &Self::_runingSpeed, kAuthored),
                          Field("_arealRadius", &Self::_arealRadius, kAuthored),
                          Field("_health", &Self::_health, kAuthored),
                          Field("_threatRadius", &Self::_threatRadius, kAuthored)};
    }

private:
    // Starts as the value 0 of the enum, so an entry without a _type key is found as that kind.
    AnimalType _type{};
    float _walkingSpeed = 0;
    float _runingSpeed = 0;
    float _arealRadius = 0;
    float _health = 0;
    // The one non-zero default: an animal authored without a threat radius still gets 5, while
    // missing speeds and health stay 0.
    float _threatRadius = 5;
};

// Groups the animal list with the hunting values. Two entries of one kind may both be in the list,
// but GetAnimalDescriptor reaches only the first.
class SettingsRecords::AnimalSettings {
public:
    // Refers to the list inside this record, so it must not outlive the record, and it includes
    // duplicates that the lookup skips.
    const std::vector<AnimalDescriptor>& Animals() const { return _animals; }

    // The first descriptor of the kind, or null.
    const AnimalDescriptor* GetAnimalDescriptor(AIAnimalType type) const;

    float HuntSensivity() const { return _huntSensivity; }

    // Seconds before hunting places spawn wild animals again.
    float WildAnimalRespawnTimeout() const { return _wildAnimalRespawnTimeout; }

    template <class Self = AnimalSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_animals", &Self::_animals, kAuthored),
            Field("_huntSensivity", &Self::_huntSensivity, kAuthored),
            Field("_wildAnimalRespawnTimeout", &Self::_wildAnimalRespawnTimeout, kAuthored)};
    }

private:
    std::vector<AnimalDescriptor> _animals;
    float _huntSensivity = 0.85f;
    float _wildAnimalRespawnTimeout = 30;
};

// The section's conversions compile once, in healing_and_animal_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::AnimalSettings);

// An additive and a multiplicative change kept side by side; the record does not say which is
// applied first. The defaults are neutral in either order: 10 plus 0, times 1, is still 10.
class PlayerAnimalFormBoost {
public:
    float ValueToAdd() const { return _valueToAdd; }

    float ValueToMul() const { return _valueToMul; }

    template <class Self = PlayerAnimalFormBoost>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_valueToAdd", &Self::_valueToAdd, kAuthored),
                          Field("_valueToMul", &Self::_valueToMul, kAuthored)};
    }

private:
    float _valueToAdd = 0;
    // Must default to 1: with 0, a boost authored with just _valueToAdd would multiply the result
    // away.
    float _valueToMul = 1;
};

// Gameplay values of one form, found by Type through PlayerAnimalFormSettings::GetDescriptor. Its
// icon is held in PlayerAnimalFormContentDescriptor.
class PlayerAnimalFormDescriptor {
public:
    PlayerAnimalFormType Type() const { return _type; }

    float Speed() const { return _speed; }

    const PlayerAnimalFormBoost& DamageBoost() const { return _damageBoost; }

    const PlayerAnimalFormBoost& HealthBoost() const { return _healthBoost; }

    float DamageToEmitters() const { return _damageToEmitters; }

    bool UseMountSpeed() const { return _useMountSpeed; }

    float CollectorRadius() const { return _collectorRadius; }

    // The boosts are records with their own Fields, so a partial JSON object is enough: a
    // _damageBoost with just _valueToMul 2 keeps its added value at 0.
    template <class Self = PlayerAnimalFormDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_speed", &Self::_speed, kAuthored),
                          Field("_damageBoost", &Self::_damageBoost, kAuthored),
                          Field("_healthBoost", &Self::_healthBoost, kAuthored),
                          Field("_damageToEmitters", &Self::_damageToEmitters, kAuthored),
                          Field("_useMountSpeed", &Self::_useMountSpeed, kAuthored),
                          Field("_collectorRadius", &Self::_collectorRadius, kAuthored)};
    }

private:
    // An entry without a _type key counts as Bear, not as None.
    PlayerAnimalFormType _type = PlayerAnimalFormType::Bear;
    float _speed = 0;
    PlayerAnimalFormBoost _damageBoost;
    PlayerAnimalFormBoost _healthBoost;
    float _damageToEmitters = 0;
    bool _useMountSpeed = false;
    float _collectorRadius = 0;
};

// The presentation half of a form, joined to the gameplay half by Type alone. One list may have an
// entry that the other lacks, so GetIcon and GetDescriptor can return null independently.
class PlayerAnimalFormContentDescriptor {
public:
    PlayerAnimalFormType Type() const { return _type; }

    const SpriteReference& Icon() const { return _icon; }

    template <class Self = PlayerAnimalFormContentDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Both fields carry kAuthoredNotRemote, unlike the gameplay descriptor's kAuthored; keep
        // the list that holds these entries on the same flag.
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_icon", &Self::_icon, kAuthoredNotRemote)};
    }

private:
    PlayerAnimalFormType _type = PlayerAnimalFormType::Bear;
    SpriteReference _icon;
};

// The timed offers that turn the hero into an animal.
class PlayerAnimalFormSettings {
public:
    // The lookups in this class do not check this, so a caller has to test it separately.
    bool Enabled() const { return _enabled; }

    float Time() const { return _time; }

    float OfferTime() const { return _offerTime; }

    float CooldownTime() const { return _cooldownTime; }

    float StartCooldownTime() const { return _startCooldownTime; }

    // The start cooldown applies while this mission is not completed; empty: never.
    const std::string& StartCooldownTimeBeforeMission() const {
        return _startCooldownTimeBeforeMission;
    }

    // Percent.
    int Chance() const { return _chance; }

    int FreeOfferCount() const { return _freeOfferCount; }

    const std::string& OffersAfterMission() const { return _offersAfterMission; }

    const std::string& AdOffersAfterMission() const { return _adOffersAfterMission; }

    bool SaveActiveOfferTime() const { return _saveActiveOfferTime; }

    bool SaveActivityTime() const { return _saveActivityTime; }

    bool SaveCooldownTime() const { return _saveCooldownTime; }

    // The first descriptor or icon of the form, or null.
    const PlayerAnimalFormDescriptor* GetDescriptor(PlayerAnimalFormType offerType) const;
    const SpriteReference* GetIcon(PlayerAnimalFormType offerType) const;

    // Looks only in the disabled list. A form without a descriptor also gives false, so false does
    // not mean that the form can be offered.
    bool IsStaticOfferDisabled(PlayerAnimalFormType type) const;

    template <class Self = PlayerAnimalFormSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_enabled", &Self::_enabled, kAuthored),
            Field("_time", &Self::_time, kAuthored),
            Field("_offerTime", &Self::_offerTime, kAuthored),
            Field("_cooldownTime", &Self::_cooldownTime, kAuthored),
            Field("_startCooldownTime", &Self::_startCooldownTime, kAuthored),
            Field("_startCooldownTimeBeforeMission", &Self::_startCooldownTimeBeforeMission,
                  kAuthored),
            Field("_disabledStaticOffers", &Self::_disabledStaticOffers, kAuthored),
            Field("_chance", &Self::_chance, kAuthored),
            Field("_freeOfferCount", &Self::_freeOfferCount, kAuthored),
            Field("_offersAfterMission", &Self::_offersAfterMission, kAuthored),
            Field("_adOffersAfterMission", &Self::_adOffersAfterMission, kAuthored),
            Field("_contentDescriptors", &Self::_contentDescriptors, kAuthoredNotRemote),
            Field("_descriptors", &Self::_descriptors, kAuthored),
            Field("_saveActiveOfferTime", &Self::_saveActiveOfferTime, kAuthored),
            Field("_saveActivityTime", &Self::_saveActivityTime, kAuthored),
            Field("_saveCooldownTime", &Self::_saveCooldownTime, kAuthored),
        };
    }

private:
    bool _enabled = false;
    float _time = 0;
    float _offerTime = 0;
    float _cooldownTime = 0;
    float _startCooldownTime = 0;
    std::string _startCooldownTimeBeforeMission;
    // Used as a set: order and duplicates make no difference to IsStaticOfferDisabled.
    std::vector<PlayerAnimalFormType> _disabledStaticOffers;
    int _chance = 0;
    int _freeOfferCount = 0;
    std::string _offersAfterMission;
    std::string _adOffersAfterMission;
    std::vector<PlayerAnimalFormContentDescriptor> _contentDescriptors;
    std::vector<PlayerAnimalFormDescriptor> _descriptors;
    bool _saveActiveOfferTime = false;
    bool _saveActivityTime = false;
    // Of the three save flags only this one defaults to true, so JSON that omits it leaves it set.
    bool _saveCooldownTime = true;
};

// The section's conversions compile once, in healing_and_animal_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerAnimalFormSettings);

}  // namespace Game
