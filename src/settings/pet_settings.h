#pragma once

// The pets section: which pets exist and their icons, the order the active pet cycles in, where
// pets follow the hero and how fast, the pet offer's timing, remapped pet ids, pets locked
// behind live events, and the pet stall.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "settings/character_pet_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/sprite_reference.h"

namespace Game {

class SettingsRecords::PetContentDescriptor {
public:
    CharacterPetType Type() const { return _type; }

    const SpriteReference& Icon() const { return _icon; }

    SpriteReference& EditIcon() { return _icon; }

    template <class Self = PetContentDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_icon", &Self::_icon, kAuthoredNotRemote)};
    }

private:
    CharacterPetType _type = CharacterPetType::Pig;
    SpriteReference _icon;
};

// The speed of one kind of pet outside battle zones.
class SettingsRecords::PetDescriptor {
public:
    CharacterPetType Type() const { return _type; }

    float Speed() const { return _speed; }

    template <class Self = PetDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_speed", &Self::_speed, kAuthored)};
    }

private:
    CharacterPetType _type = CharacterPetType::Pig;
    float _speed = 5;
};

// Maps a numeric id to a kind of pet.
class SettingsRecords::PetOverride {
public:
    int Id() const { return _id; }

    CharacterPetType Type() const { return _type; }

    template <class Self = PetOverride>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_type", &Self::_type, kAuthored)};
    }

private:
    int _id = 0;
    CharacterPetType _type = CharacterPetType::Pig;
};

// A pet that a live event unlocks; the save records the unlock under the lock id.
class SettingsRecords::PetLockInfo {
public:
    const std::string& LockId() const { return _lockId; }

    const std::string& EventId() const { return _eventId; }

    CharacterPetType Type() const { return _type; }

    template <class Self = PetLockInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_lockId", &Self::_lockId, kAuthored),
                          Field("_eventId", &Self::_eventId, kAuthored),
                          Field("_type", &Self::_type, kAuthored)};
    }

private:
    std::string _lockId;
    std::string _eventId;
    CharacterPetType _type = CharacterPetType::Pig;
};

class SettingsRecords::PetSettings {
public:
    // A VIP player's offer lasts a year and has no cooldown.
    static constexpr float kVipPetOfferTime = 31536000;

    const std::vector<PetContentDescriptor>& PetContentDescriptors() const {
        return _petContentDescriptors;
    }

    std::vector<PetContentDescriptor>& EditPetContentDescriptors() {
        return _petContentDescriptors;
    }

    float PetOfferTime(bool vipActive) const {
        return vipActive ? kVipPetOfferTime : _petOfferTime;
    }

    float PetCooldownTime(bool vipActive) const { return vipActive ? 0 : _petCooldownTime; }

    bool UseFirstPetForFree() const { return _useFirstPetForFree; }

    bool IsPetAtBattleZoneEnabled() const { return _isPetAtBattleZoneEnabled; }

    bool IsPetAtHomeZoneEnabled() const { return _isPetAtHomeZoneEnabled; }

    bool IsPetAtArenaZoneEnabled() const { return _isPetAtArenaZoneEnabled; }

    bool IsPetAtHUBZoneEnabled() const { return _isPetAtHUBZoneEnabled; }

    float SlowdownPetNearEnemyRadius() const { return _slowdownPetNearEnemyRadius; }

    const std::vector<CharacterPetType>& CharacterPetOrder() const { return _characterPetOrder; }

    bool CanSwitchActivePet() const { return _canSwitchActivePet; }

    const std::vector<PetDescriptor>& PetDescriptors() const { return _petDescriptors; }

    std::vector<PetDescriptor>& EditPetDescriptors() { return _petDescriptors; }

    float PetDefaultSpeed() const { return _petDefaultSpeed; }

    float PetSpeed() const { return _petSpeed; }

    float PetInCaveSpeed() const { return _petInCaveSpeed; }

    float PetInArenaSpeed() const { return _petInArenaSpeed; }

    const std::vector<PetOverride>& PetOverrides() const { return _petOverrides; }

    const std::vector<PetLockInfo>& LockedPets() const { return _lockedPets; }

    bool PetStallEnabled() const { return _petStallEnabled; }

    const std::vector<CharacterPetType>& PetStallScreenOrder() const {
        return _petStallScreenOrder;
    }

    // Null when the kind has no content descriptor.
    const PetContentDescriptor* GetPetContentDescriptor(CharacterPetType type) const;

    // In a battle zone the arena or cave speed whatever the kind; elsewhere the kind's
    // descriptor speed, else the general pet speed.
    float GetPetSpeed(CharacterPetType type, bool isBattleZone, bool isArena) const;

    // The kind of the first override of the id; `type` when there is none.
    CharacterPetType GetPetOverride(CharacterPetType type, int id) const;

    bool IsPetLocked(CharacterPetType type) const { return GetLockedPet(type) != nullptr; }

    // The first lock entry of the kind, of the lock id or of the event id; null without one.
    const PetLockInfo* GetLockedPet(CharacterPetType type) const;
    const PetLockInfo* GetLockedPet(std::string_view lockId) const;
    const PetLockInfo* GetLockedPetByEvent(std::string_view eventId) const;

    bool ContainsLockedPet(std::string_view lockId) const {
        return GetLockedPet(lockId) != nullptr;
    }

    // The kind's lock entry's lock id or event id; null without an entry.
    const std::string* GetLockedPetLockId(CharacterPetType type) const;
    const std::string* GetLockedPetEvent(CharacterPetType type) const;

    // The kind of the lock id's entry; None without one.
    CharacterPetType GetLockedPetType(std::string_view lockId) const;

    template <class Self = PetSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_petContentDescriptors", &Self::_petContentDescriptors, kAuthoredNotRemote),
            Field("_petOfferTime", &Self::_petOfferTime, kAuthored),
            Field("_petCooldownTime", &Self::_petCooldownTime, kAuthored),
            Field("_useFirstPetForFree", &Self::_useFirstPetForFree, kAuthored),
            Field("_isPetAtBattleZoneEnabled", &Self::_isPetAtBattleZoneEnabled, kAuthored),
            Field("_isPetAtHomeZoneEnabled", &Self::_isPetAtHomeZoneEnabled, kAuthored),
            Field("_isPetAtArenaZoneEnabled", &Self::_isPetAtArenaZoneEnabled, kAuthored),
            Field("_isPetAtHUBZoneEnabled", &Self::_isPetAtHUBZoneEnabled, kAuthored),
            Field("_slowdownPetNearEnemyRadius", &Self::_slowdownPetNearEnemyRadius, kAuthored),
            Field("_characterPetOrder", &Self::_characterPetOrder, kAuthored),
            Field("_canSwitchActivePet", &Self::_canSwitchActivePet, kAuthored),
            Field("_petDescriptors", &Self::_petDescriptors, kAuthored),
            Field("_petDefaultSpeed", &Self::_petDefaultSpeed, kAuthored),
            Field("_petSpeed", &Self::_petSpeed, kAuthored),
            Field("_petInCaveSpeed", &Self::_petInCaveSpeed, kAuthored),
            Field("_petInArenaSpeed", &Self::_petInArenaSpeed, kAuthored),
            Field("_petOverrides", &Self::_petOverrides, kAuthored),
            Field("_lockedPets", &Self::_lockedPets, kAuthored),
            Field("_petStallEnabled", &Self::_petStallEnabled, kAuthored),
            Field("_petStallScreenOrder", &Self::_petStallScreenOrder, kAuthored),
        };
    }

private:
    std::vector<PetContentDescriptor> _petContentDescriptors;
    float _petOfferTime = 60;
    float _petCooldownTime = 120;
    bool _useFirstPetForFree = true;
    bool _isPetAtBattleZoneEnabled = false;
    bool _isPetAtHomeZoneEnabled = false;
    bool _isPetAtArenaZoneEnabled = false;
    bool _isPetAtHUBZoneEnabled = false;
    float _slowdownPetNearEnemyRadius = 0;
    std::vector<CharacterPetType> _characterPetOrder;
    bool _canSwitchActivePet = true;
    std::vector<PetDescriptor> _petDescriptors;
    float _petDefaultSpeed = 7;
    float _petSpeed = 7;
    float _petInCaveSpeed = 7;
    float _petInArenaSpeed = 7;
    std::vector<PetOverride> _petOverrides;
    std::vector<PetLockInfo> _lockedPets;
    bool _petStallEnabled = true;
    std::vector<CharacterPetType> _petStallScreenOrder;
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::PetSettings);

}  // namespace Game
