/*
 * Answers pet questions by searching the section's lists for the first matching entry, so the
 * order of entries matters when a kind or id is repeated. The section's own methods return
 * pointers into those lists, null for no match, or a fall-back value. The GameSettings forwarders
 * reach the section through Pets and hand out lock ids as string copies.
 */
#include "settings/pet_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

// The result points into the section's list, so adding or removing entries through
// EditPetContentDescriptors can leave it dangling.
const GameSettings::PetContentDescriptor*
GameSettings::PetSettings::GetPetContentDescriptor(CharacterPetType type) const {
    return FirstMatch(_petContentDescriptors, [type](const auto& d) { return d.Type() == type; });
}

float GameSettings::PetSettings::GetPetSpeed(CharacterPetType type, bool isBattleZone,
                                             bool isArena) const {
    // The arena flag counts only inside a battle zone; elsewhere it is ignored.
    if (isBattleZone) {
        return isArena ? _petInArenaSpeed : _petInCaveSpeed;
    }
    const PetDescriptor* descriptor =
        FirstMatch(_petDescriptors, [type](const auto& d) { return d.Type() == type; });
    // A descriptor wins even if it leaves out its speed: it then gives its own default of 5, not
    // the general 7.
    return descriptor != nullptr ? descriptor->Speed() : _petSpeed;
}

// The search goes by id alone; the kind passed in is only the answer when no override has that id.
CharacterPetType GameSettings::PetSettings::GetPetOverride(CharacterPetType type, int id) const {
    const PetOverride* found =
        FirstMatch(_petOverrides, [id](const auto& o) { return o.Id() == id; });
    return found != nullptr ? found->Type() : type;
}

const GameSettings::PetLockInfo*
GameSettings::PetSettings::GetLockedPet(CharacterPetType type) const {
    return FirstMatch(_lockedPets, [type](const auto& lock) { return lock.Type() == type; });
}

const GameSettings::PetLockInfo*
GameSettings::PetSettings::GetLockedPet(std::string_view lockId) const {
    return FirstMatch(_lockedPets, [lockId](const auto& lock) { return lock.LockId() == lockId; });
}

const GameSettings::PetLockInfo*
GameSettings::PetSettings::GetLockedPetByEvent(std::string_view eventId) const {
    return FirstMatch(_lockedPets,
                      [eventId](const auto& lock) { return lock.EventId() == eventId; });
}

// Null means the kind has no lock entry, which keeps it distinct from an entry whose lock id is
// empty.
const std::string* GameSettings::PetSettings::GetLockedPetLockId(CharacterPetType type) const {
    const PetLockInfo* lock = GetLockedPet(type);
    return lock != nullptr ? &lock->LockId() : nullptr;
}

const std::string* GameSettings::PetSettings::GetLockedPetEvent(CharacterPetType type) const {
    const PetLockInfo* lock = GetLockedPet(type);
    return lock != nullptr ? &lock->EventId() : nullptr;
}

// None marks an unknown lock id; an entry that names no kind would give Pig, its field default.
CharacterPetType GameSettings::PetSettings::GetLockedPetType(std::string_view lockId) const {
    const PetLockInfo* lock = GetLockedPet(lockId);
    return lock != nullptr ? lock->Type() : CharacterPetType::None;
}

// The flattening forwarders of GameSettings.

const GameSettings::PetSettings& GameSettings::Pets() const {
    return Section(_petSettings, "_petSettings");
}

float GameSettings::GetPetSpeed(CharacterPetType type, bool isBattleZone, bool isArena) const {
    return Pets().GetPetSpeed(type, isBattleZone, isArena);
}

CharacterPetType GameSettings::GetPetOverride(CharacterPetType type, int id) const {
    return Pets().GetPetOverride(type, id);
}

bool GameSettings::IsPetLocked(CharacterPetType type) const {
    return Pets().IsPetLocked(type);
}

CharacterPetType GameSettings::GetLockedPetType(std::string_view lockId) const {
    return Pets().GetLockedPetType(lockId);
}

// Null turns into an empty string here, so a caller that must know whether the pet is locked at
// all should ask IsPetLocked.
std::string GameSettings::GetLockedPetLockId(CharacterPetType type) const {
    const std::string* lockId = Pets().GetLockedPetLockId(type);
    return lockId != nullptr ? *lockId : std::string();
}

std::string GameSettings::GetLockedPetEventId(CharacterPetType type) const {
    // Kept as the game has always had it: the lock id, not the event id, of the kind's entry.
    return GetLockedPetLockId(type);
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::PetSettings)

}  // namespace Game
