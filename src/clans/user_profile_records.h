#pragma once

// The public profile every player publishes on the game server, read by other players: the
// profile record in the account's metadata, the flag record in the account's avatar URL, and the
// older avatar record that players who never published the current form still carry there.
// Parsing never throws: a broken record is logged and read as its default.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/equipment_types.h"

namespace Game::Clans {

// One equipped item of a profile.
struct EquippedItemData {
    template <class Self = EquippedItemData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("id", &Self::ID), Field("lv", &Self::Level),
                          Field("rr", &Self::Rarity)};
    }

    std::string ID;
    int Level = 0;
    ItemRarity Rarity = ItemRarity::Common;

    bool IsEmpty() const { return ID.empty(); }

    bool operator==(const EquippedItemData&) const = default;
};

// A flag: six numbers joined by single spaces (flag colour, emblem, pattern, pattern colour,
// emblem colour, border); older strings carry the first five.
class UserFlagData {
public:
    template <class Self = UserFlagData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("fl", &Self::FlagDataString)};
    }

    static constexpr const char* kFlagKey = "fl";

    [[nodiscard]] static UserFlagData FromJson(const std::string& text);

    std::optional<std::string> FlagDataString;

    // The pieces; none for a null string, one empty piece for "".
    const std::vector<std::string>& Flag() const;

    bool IsEmpty() const { return !FlagDataString || FlagDataString->empty(); }

    std::string ToString() const;

    friend bool operator==(const UserFlagData& a, const UserFlagData& b) {
        return a.FlagDataString == b.FlagDataString;
    }

private:
    mutable std::optional<std::vector<std::string>> _flag;
};

class UserMetadata {
public:
    template <class Self = UserMetadata>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("lvl", &Self::_level),
            Field("hlp", &Self::HelpRequestsResponded),
            Field("eqp", &Self::Equipment, Runtime::kReplace),
            Field("wdb", &Self::Wardrobe, Runtime::kReplace),
            Field("bkp", &Self::Backpack),
            Field("hpv", &Self::_healthValue),
            Field("atv", &Self::_attackValue),
            Field("mdl", &Self::MedalsData, Runtime::kReplace),
            Field("prm", &Self::IsPremium),
        };
    }

    static constexpr int kDefaultStatValue = 100;

    // Level 1, empty lists and backpack, health and attack 100.
    [[nodiscard]] static UserMetadata Default();
    [[nodiscard]] static UserMetadata FromJson(const std::string& text);

    int Level() const { return _level < 1 ? 1 : _level; }

    void SetLevel(int level) { _level = level; }

    int HealthValue() const { return _healthValue < 1 ? kDefaultStatValue : _healthValue; }

    void SetHealthValue(int value) { _healthValue = value; }

    int AttackValue() const { return _attackValue < 1 ? kDefaultStatValue : _attackValue; }

    void SetAttackValue(int value) { _attackValue = value; }

    int HelpRequestsResponded = 0;
    std::optional<std::vector<EquippedItemData>> Equipment;
    std::optional<std::vector<std::string>> Wardrobe;
    std::optional<std::string> Backpack;
    std::optional<std::vector<std::string>> MedalsData;
    // Compared by equality so that a change of the premium state is uploaded; not part of
    // IsEmpty, which tells an unpublished profile.
    bool IsPremium = false;

    // Health and attack are not looked at.
    bool IsEmpty() const;
    void InjectLegacyAvatarData(std::optional<std::vector<EquippedItemData>> equipment,
                                std::optional<std::vector<std::string>> wardrobe,
                                std::optional<std::string> backpack, int health, int attack);
    std::string ToString() const;

    // Health and attack compare as read (0 equals 100); an absent list differs from a present one.
    friend bool operator==(const UserMetadata& a, const UserMetadata& b);

private:
    int _level = 0;
    int _healthValue = 0;
    int _attackValue = 0;
};

// The older avatar record, detected in an avatar URL by the text "eq".
class LegacyUserAvatarData {
public:
    template <class Self = LegacyUserAvatarData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("fl", &Self::Flag),
            Field("eq", &Self::Equipment, Runtime::kReplace),
            Field("wd", &Self::Wardrobe, Runtime::kReplace),
            Field("bk", &Self::Backpack),
            Field("hp", &Self::_health),
            Field("at", &Self::_attack),
        };
    }

    static constexpr int kDefaultStatValue = 100;
    static constexpr const char* kLegacyDataDetectionKey = "eq";

    // No flag, lists or backpack; health and attack 100.
    [[nodiscard]] static LegacyUserAvatarData Default();
    [[nodiscard]] static LegacyUserAvatarData FromJson(const std::string& text);

    std::optional<std::string> Flag;
    std::optional<std::vector<EquippedItemData>> Equipment;
    std::optional<std::vector<std::string>> Wardrobe;
    std::optional<std::string> Backpack;

    int HealthValue() const { return _health < 1 ? kDefaultStatValue : _health; }

    int AttackValue() const { return _attack < 1 ? kDefaultStatValue : _attack; }

    bool IsEmpty() const;
    std::string ToString() const;

private:
    int _health = 0;
    int _attack = 0;
};

}  // namespace Game::Clans
