/*
 * Checks how pet speeds, overrides, locks, offers and a remote update are answered from one small
 * JSON record. The fixture fills a GameSettings from that text, and the tests query it directly or
 * through the section that Pets() returns. GoogleTest builds a new fixture for each test, so the
 * remote update in the last one cannot reach the others.
 */
#include "settings/pet_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"

namespace Game {
namespace {

class PetSettingsTest : public ::testing::Test {
protected:
    PetSettingsTest() {
        // Some keys are left out on purpose: Wolf has no speed, and no default speed, offer time
        // or cooldown is given, so the expected 5, 7, 60 and 120 come from the records' own
        // defaults.
        Runtime::PopulateFromJsonText(R"({"_petSettings": {
            "_petDescriptors": [{"_type": "Dragon", "_speed": 9}, {"_type": "Wolf"}],
            "_petSpeed": 6, "_petInCaveSpeed": 4, "_petInArenaSpeed": 3,
            "_petOverrides": [{"_id": 12, "_type": "Lion"}, {"_id": 12, "_type": "Seal"}],
            "_lockedPets": [{"_lockId": "lock_sleigh", "_eventId": "xmas", "_type": "XmasSleigh"}]}})",
                                      settings.AsRecord());
    }

    GameSettings settings;
};

TEST_F(PetSettingsTest, SpeedsFollowTheZoneBeforeTheKind) {
    struct Case {
        CharacterPetType type;
        bool battleZone;
        bool arena;
        float speed;
    };

    for (const Case& c : {Case{CharacterPetType::Dragon, true, false, 4},
                          Case{CharacterPetType::Dragon, true, true, 3},
                          Case{CharacterPetType::Dragon, false, true, 9},
                          Case{CharacterPetType::Wolf, false, false, 5},  // a new descriptor's 5
                          Case{CharacterPetType::Pig, false, false, 6}}) {
        EXPECT_EQ(settings.GetPetSpeed(c.type, c.battleZone, c.arena), c.speed)
            << static_cast<int>(c.type) << c.battleZone << c.arena;
    }
    EXPECT_EQ(settings.Pets().PetDefaultSpeed(), 7);
    // Two overrides share id 12 and the first, Lion, wins; id 13 has none, so the next check gets
    // back the type it passed in.
    EXPECT_EQ(settings.GetPetOverride(CharacterPetType::Pig, 12), CharacterPetType::Lion);
    EXPECT_EQ(settings.GetPetOverride(CharacterPetType::Pig, 13), CharacterPetType::Pig);
}

TEST_F(PetSettingsTest, LocksAnswerByKindLockAndEvent) {
    const GameSettings::PetSettings& pets = settings.Pets();
    EXPECT_TRUE(settings.IsPetLocked(CharacterPetType::XmasSleigh));
    EXPECT_EQ(settings.GetLockedPetType("lock_sleigh"), CharacterPetType::XmasSleigh);
    // Lock ids are compared with their case, so this spelling finds no pet.
    EXPECT_EQ(settings.GetLockedPetType("Lock_Sleigh"), CharacterPetType::None);
    EXPECT_EQ(pets.GetLockedPetByEvent("xmas"), pets.GetLockedPet(CharacterPetType::XmasSleigh));
    EXPECT_EQ(*pets.GetLockedPetEvent(CharacterPetType::XmasSleigh), "xmas");
    // For a pet without a lock the section answers null, the GameSettings forwarder an empty
    // string.
    EXPECT_EQ(pets.GetLockedPetLockId(CharacterPetType::Pig), nullptr);
    EXPECT_EQ(settings.GetLockedPetLockId(CharacterPetType::Pig), "");
    // The settings' event id forwarder answers the lock id, as it always has.
    EXPECT_EQ(settings.GetLockedPetEventId(CharacterPetType::XmasSleigh), "lock_sleigh");
}

TEST_F(PetSettingsTest, VipOffersLastAYearWithoutCooldown) {
    const GameSettings::PetSettings& pets = settings.Pets();
    EXPECT_EQ(pets.PetOfferTime(false), 60);
    EXPECT_EQ(pets.PetCooldownTime(false), 120);
    // 365 days of 86400 seconds make 31536000.
    EXPECT_EQ(pets.PetOfferTime(true), 31536000);
    EXPECT_EQ(pets.PetCooldownTime(true), 0);
}

TEST_F(PetSettingsTest, RemoteBlocksCannotChangeTheIcons) {
    QuillKitInternal::QuillKitGameConfig config;
    // The block mixes an accepted key with an icon list: the offer time must become 30 while the
    // icon list stays empty, so one ignored key does not discard its neighbour.
    config.PetSettings =
        R"({"_petOfferTime": 30, "_petContentDescriptors": [{"_type": "Pig", "_icon": "pig"}]})";
    GameSettingsRemoteConfig::Apply(settings, config);
    EXPECT_EQ(settings.Pets().PetOfferTime(false), 30);
    EXPECT_TRUE(settings.Pets().PetContentDescriptors().empty());
}

}  // namespace
}  // namespace Game
