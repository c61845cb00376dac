/*
 * Answers lookups by type in the animal and animal-form lists, and lets callers read healing and
 * animal values straight from GameSettings. The lookups share one first-match helper and return
 * pointers into the lists, or null. The GameSettings methods hold no logic: they fetch the section
 * and pass the call on. The record conversions and the names of the form enum come last.
 */
#include "settings/healing_and_animal_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// Works for a list whose entries have a Type method. With duplicates the first entry wins, so the
// authored order matters; a scan without a match gives null.
template <class List, class Type>
auto HealingFirstOfType(const List& list, Type type) {
    return FirstMatch(list, [type](const auto& entry) { return entry.Type() == type; });
}

}  // namespace

const GameSettings::AnimalDescriptor*
GameSettings::AnimalSettings::GetAnimalDescriptor(AIAnimalType type) const {
    return HealingFirstOfType(_animals, type);
}

const PlayerAnimalFormDescriptor*
PlayerAnimalFormSettings::GetDescriptor(PlayerAnimalFormType offerType) const {
    return HealingFirstOfType(_descriptors, offerType);
}

const SpriteReference* PlayerAnimalFormSettings::GetIcon(PlayerAnimalFormType offerType) const {
    // Icons are kept in their own list, so a form can have a descriptor and no icon. The null
    // check has to come before Icon is read.
    const PlayerAnimalFormContentDescriptor* content =
        HealingFirstOfType(_contentDescriptors, offerType);
    return content == nullptr ? nullptr : &content->Icon();
}

bool PlayerAnimalFormSettings::IsStaticOfferDisabled(PlayerAnimalFormType type) const {
    return ListContains(_disabledStaticOffers, type);
}

// The flattening forwarders of GameSettings.

float GameSettings::HeahthResourceSpawnChance() const {
    return GetHealingSettings().HeahthResourceSpawnChance();
}

float GameSettings::HeahthResourceHealValue() const {
    return GetHealingSettings().HeahthResourceHealValue();
}

float GameSettings::HealingFountainTimer() const {
    return GetHealingSettings().HealingFountainTimer();
}

bool GameSettings::HealingFountainForVideo() const {
    return GetHealingSettings().HealingFountainForVideo();
}

bool GameSettings::FirstHealingFountainForFree() const {
    return GetHealingSettings().FirstHealingFountainForFree();
}

const GameSettings::AnimalDescriptor* GameSettings::GetAnimalDescriptor(AIAnimalType type) const {
    return GetAnimalSettings().GetAnimalDescriptor(type);
}

float GameSettings::HuntSensivity() const {
    return GetAnimalSettings().HuntSensivity();
}

float GameSettings::WildAnimalRespawnTimeout() const {
    return GetAnimalSettings().WildAnimalRespawnTimeout();
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::HealingSettings)

RUNTIME_RECORD_CONVERSIONS(GameSettings::AnimalSettings)

RUNTIME_RECORD_CONVERSIONS(PlayerAnimalFormSettings)

RUNTIME_ENUM_MEMBERS(PlayerAnimalFormType, NotSpecified, None, Bear)

}  // namespace Game
