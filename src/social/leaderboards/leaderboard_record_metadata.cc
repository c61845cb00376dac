/*
 * Reads the JSON text on a leaderboard record into the name and flag parts a row shows, and writes
 * such text for new records. Reading has two stages: the metadata is parsed first, then the flag
 * text inside it is split, either as bare parts or as a second JSON document held in the string.
 * Parse errors pass as exceptions through the extracting functions and are caught in the display
 * functions, which fall back to a plain name.
 */
#include "social/leaderboards/leaderboard_record_metadata.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "social/leaderboards/leaderboard_record.h"

namespace Game::Leaderboards {

namespace {

using Json = nlohmann::json;

// Adjacent spaces give empty parts, and an empty text gives one empty part. For the last part the
// length passed to substr runs past the end, and substr cuts it there.
std::vector<std::string> MetadataSplitAtSpaces(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        parts.emplace_back(text.substr(start, space - start));
        if (space == std::string_view::npos) {
            return parts;
        }
        start = space + 1;
    }
}

// A missing key and a JSON null both read as empty. A value that is not a string comes back as its
// JSON text, so the number 5 reads as "5".
std::string MetadataText(const Json& object, std::string_view key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return {};
    }
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

std::optional<std::vector<std::string>>
LeaderboardRecordMetadata::TryToExtractFlagData(std::string_view text) {
    if (text.empty()) {
        return std::vector<std::string>();
    }
    // The two letters only choose the reader: {"fly": "1 2"} is parsed as JSON because it contains
    // them, then gives none because the key itself is absent.
    if (text.find("fl") != std::string_view::npos) {
        const Json object = Json::parse(text);
        if (!object.is_object() || !object.contains("fl")) {
            return std::nullopt;
        }
        return MetadataSplitAtSpaces(MetadataText(object, "fl"));
    }
    std::vector<std::string> parts = MetadataSplitAtSpaces(text);
    return parts.size() >= 2 ? parts : std::vector<std::string>();
}

std::string LeaderboardClanRecordMetadata::ToString() const {
    return Json{{FlagDataKey, _avatarUrl}}.dump();
}

std::string LeaderboardUserRecordMetadata::ToString() const {
    return Json{{FlagDataKey, _avatarUrl}, {DisplayNameKey, _displayName}}.dump();
}

std::optional<LeaderboardUserRecordMetadata>
LeaderboardUserRecordMetadata::FromRecord(const LeaderboardRecord& record) {
    if (record.Metadata().empty()) {
        return std::nullopt;
    }
    const Json object = Json::parse(record.Metadata());
    // Valid JSON of another kind, such as an array, counts as metadata with neither name nor flag.
    if (!object.is_object()) {
        return LeaderboardUserRecordMetadata();
    }
    return LeaderboardUserRecordMetadata(MetadataText(object, FlagDataKey),
                                         MetadataText(object, DisplayNameKey));
}

LeaderboardDisplayData GetBaseUserData(const LeaderboardRecord& record) {
    try {
        const LeaderboardUserRecordMetadata metadata =
            LeaderboardUserRecordMetadata::FromRecord(record).value_or(
                LeaderboardUserRecordMetadata());
        // The flag text is parsed inside the same try, so a broken one also replaces the display
        // name with the user name.
        return {metadata.GetDisplayName(record.Username()),
                metadata.FlagData().value_or(std::vector<std::string>())};
    } catch (const std::exception&) {
        Runtime::Console::LogWarning("Leaderboard record of '" + record.OwnerId()
                                     + "' has metadata that is not JSON");
        return {record.Username(), {}};
    }
}

LeaderboardDisplayData GetOwnUserData(const std::string& displayName,
                                      const std::string& avatarUrl) {
    try {
        return {displayName, LeaderboardRecordMetadata::TryToExtractFlagData(avatarUrl).value_or(
                                 std::vector<std::string>())};
    } catch (const std::exception&) {
        return {displayName, {}};
    }
}

std::string GetUserDisplayName(const LeaderboardRecord& record) {
    try {
        const auto metadata = LeaderboardUserRecordMetadata::FromRecord(record);
        return metadata ? metadata->GetDisplayName(record.Username()) : record.Username();
    } catch (const std::exception&) {
        return record.Username();
    }
}

}  // namespace Game::Leaderboards
