/*
 * Turns three profile records, the flag, the current profile and the older avatar, from JSON text
 * into objects and back. Each FromJson takes the same path: blank text gives the default without a
 * log line, other text goes through TryRead, and a failure is logged and answered with the
 * default. Reading starts from a record of zeros and nulls, not from Default, so the header's
 * getters are what turn a health or attack below 1 into 100.
 */
#include "clans/user_profile_records.h"

#include "clans/clan.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Game::Clans {
namespace {

bool IsBlankRecord(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// "<message> // Inner: <inner message>", the inner part empty when there is none.
std::string DescribeFailure(const std::exception& error) {
    std::string inner;
    // Only a Runtime::Exception carries an inner exception, and its message can be reached only by
    // rethrowing it. One that is not a std::exception leaves the inner part empty.
    if (const auto* own = dynamic_cast<const Runtime::Exception*>(&error);
        own && own->InnerException()) {
        try {
            std::rethrow_exception(own->InnerException());
        } catch (const std::exception& innerError) {
            inner = innerError.what();
        } catch (...) {
        }
    }
    return std::string(error.what()) + " // Inner: " + inner;
}

// Fills a copy of `fallback`; a failure leaves the caller the fallback and the log line.
template <class T>
bool TryRead(const std::string& text, T& record, std::string& failure) {
    try {
        // Parsing may throw with some fields already filled, so it works on a copy and the
        // caller's record changes only after the whole text is read.
        T read = record;
        Runtime::PopulateFromJsonText(text, read);
        record = std::move(read);
        return true;
    } catch (const std::exception& error) {
        failure = DescribeFailure(error);
        return false;
    }
}

template <class T>
bool ListsEqual(const std::optional<std::vector<T>>& a, const std::optional<std::vector<T>>& b) {
    // Two absent lists are equal, an absent and an empty one are not; the lists are dereferenced
    // only when both are present.
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

template <class T>
bool IsNullOrEmpty(const std::optional<T>& value) {
    return !value || value->empty();
}

}  // namespace

UserFlagData UserFlagData::FromJson(const std::string& text) {
    if (IsBlankRecord(text))
        return {};
    UserFlagData flag;
    std::string failure;
    if (TryRead(text, flag, failure))
        return flag;
    Runtime::Console::LogError("Failed to deserialize UserFlagData (" + text + "): " + failure);
    return {};
}

const std::vector<std::string>& UserFlagData::Flag() const {
    // Split on the first call and kept, so FlagDataString has to be set before it.
    if (!_flag)
        _flag = FlagDataString ? SplitAtSpaces(*FlagDataString) : std::vector<std::string>{};
    return *_flag;
}

std::string UserFlagData::ToString() const {
    return Runtime::ToJsonText(*this);
}

UserMetadata UserMetadata::Default() {
    UserMetadata profile;
    profile._level = 1;
    profile.Equipment.emplace();
    profile.Wardrobe.emplace();
    profile.Backpack = "";
    profile._healthValue = kDefaultStatValue;
    profile._attackValue = kDefaultStatValue;
    profile.MedalsData.emplace();
    return profile;
}

UserMetadata UserMetadata::FromJson(const std::string& text) {
    if (IsBlankRecord(text))
        return Default();
    UserMetadata profile;
    std::string failure;
    if (TryRead(text, profile, failure))
        return profile;
    // Unlike the other two records, the log line leaves out the text that failed.
    Runtime::Console::Log("Failed to deserialize UserMetadata: " + failure);
    return Default();
}

bool UserMetadata::IsEmpty() const {
    // Tests the stored level, not Level(): a Default profile has level 1 and is therefore not
    // empty.
    return _level == 0 && HelpRequestsResponded == 0 && IsNullOrEmpty(Backpack)
           && IsNullOrEmpty(Equipment) && IsNullOrEmpty(Wardrobe) && IsNullOrEmpty(MedalsData);
}

void UserMetadata::InjectLegacyAvatarData(std::optional<std::vector<EquippedItemData>> equipment,
                                          std::optional<std::vector<std::string>> wardrobe,
                                          std::optional<std::string> backpack, int health,
                                          int attack) {
    // Absent arguments clear their fields; level, help count, medals and premium state stay as
    // they were.
    Equipment = std::move(equipment);
    Wardrobe = std::move(wardrobe);
    Backpack = std::move(backpack);
    _healthValue = health;
    _attackValue = attack;
}

std::string UserMetadata::ToString() const {
    return Runtime::ToJsonText(*this);
}

bool operator==(const UserMetadata& a, const UserMetadata& b) {
    // Levels compare as stored, so 0 and 1 differ although Level() reads both as 1.
    return a._level == b._level && a.HelpRequestsResponded == b.HelpRequestsResponded
           && a.AttackValue() == b.AttackValue() && a.HealthValue() == b.HealthValue()
           && a.Backpack == b.Backpack && a.IsPremium == b.IsPremium
           && ListsEqual(a.Wardrobe, b.Wardrobe) && ListsEqual(a.Equipment, b.Equipment)
           && ListsEqual(a.MedalsData, b.MedalsData);
}

LegacyUserAvatarData LegacyUserAvatarData::Default() {
    // The flag, lists and backpack stay null, so this default does count as empty.
    LegacyUserAvatarData record;
    record._health = kDefaultStatValue;
    record._attack = kDefaultStatValue;
    return record;
}

LegacyUserAvatarData LegacyUserAvatarData::FromJson(const std::string& text) {
    if (IsBlankRecord(text))
        return Default();
    LegacyUserAvatarData record;
    std::string failure;
    if (TryRead(text, record, failure))
        return record;
    Runtime::Console::LogError("Failed to deserialize LegacyUserAvatarData (" + text
                               + "): " + failure);
    return Default();
}

bool LegacyUserAvatarData::IsEmpty() const {
    // Health and attack are ignored: a record with only a health of 250 is empty.
    return IsNullOrEmpty(Flag) && IsNullOrEmpty(Backpack) && IsNullOrEmpty(Equipment)
           && IsNullOrEmpty(Wardrobe);
}

std::string LegacyUserAvatarData::ToString() const {
    return Runtime::ToJsonText(*this);
}

}  // namespace Game::Clans
