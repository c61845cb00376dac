/*
 * Turns letter models into the game's letters. Both factories go through MakeLetter, which reads
 * the attachment's members and, for a server letter, has Decode settle its kind. Decode takes the
 * place or score and the gifts from the nested leaderboard payload through ReadPlace and
 * ReadScore. Failures have two sizes: a single payload value that does not convert is logged and
 * left empty, while a broken attachment or payload costs the letter its whole attachment, yet the
 * letter is still made.
 */
#include "game/liveops/game_letter.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "liveops/mail/local_letter.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(GameLetterType, Common, LeaderboardPlaceReward, LeaderboardScoreReward)

namespace {

constexpr const char* kPayloadPath = "Attachment";

// Empty text is blank too, as all_of is true over nothing. The unsigned char parameter matters:
// isspace is undefined for negative values, which bytes of UTF-8 text can be in a plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || IsBlank(*text);
}

// A missing raw value becomes JSON null, so callers handle "absent" and "null" with one test.
nlohmann::ordered_json PayloadOf(const Runtime::RawValue& raw) {
    return raw.HasValue() ? Runtime::ToJson(raw) : nlohmann::ordered_json();
}

// Takes whole numbers within 32 bits and throws for the rest: 3000000000 is out of range, and 1e40
// or 3.0 is stored as a float and so is not an integer.
std::int32_t ToInt(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) {
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        // Unsigned values are compared as unsigned, because one above the int64 range would wrap
        // to a negative number if it were read as int64.
        const bool inRange =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min()
                      && value.get<std::int64_t>() <= kMax;
        if (!inRange) {
            throw Runtime::InvalidDataException("The value " + value.dump()
                                                + " is outside the integer range.");
        }
        return static_cast<std::int32_t>(value.get<std::int64_t>());
    }
    throw Runtime::InvalidDataException("The value " + value.dump() + " is not an integer.");
}

// The payload's value of that name; none when missing or when it does not convert (logged).
template <class T, class Convert>
std::optional<T> TryParseValue(const nlohmann::ordered_json& payload, const char* name,
                               Convert convert) {
    const auto found = payload.find(name);
    if (found == payload.end() || found->is_null()) {
        return std::nullopt;
    }
    // The catch is here, around one value, so that a bad "Place" does not take the gifts or the
    // whole attachment with it.
    try {
        return convert(*found);
    } catch (...) {
        Runtime::Console::LogError(
            Runtime::Format("Failed to deserialize property {0} in letter attachment at path "
                            "'{1}'\n{2}",
                            name, kPayloadPath, Runtime::ExceptionText(std::current_exception())));
        return std::nullopt;
    }
}

std::optional<std::int32_t> IntValue(const nlohmann::ordered_json& payload, const char* name) {
    return TryParseValue<std::int32_t>(payload, name, ToInt);
}

std::optional<Rewards> RewardsValue(const nlohmann::ordered_json& payload) {
    return TryParseValue<Rewards>(payload, "Rewards", [](const nlohmann::ordered_json& value) {
        // Filled as a local, so a bundle that fails halfway is dropped instead of being returned
        // in part.
        Rewards rewards;
        Runtime::PopulateFromJson(value, Runtime::RecordRef(rewards));
        return rewards;
    });
}

// The attachment of a model's raw JSON; none without one. A value that is not an object, or
// does not read, fails.
std::optional<GameLetterAttachment> ReadAttachment(const Runtime::RawValue& raw) {
    // Converted here just to tell null or absent from present; the members are then read from the
    // raw value itself.
    const nlohmann::ordered_json json = PayloadOf(raw);
    if (json.is_null()) {
        return std::nullopt;
    }
    GameLetterAttachment attachment;
    Loomwork::Mail::Detail::ReadAttachment(raw, Runtime::RecordRef(attachment),
                                           Runtime::TypeOf<GameLetterAttachment>()->FullName());
    return attachment;
}

// Reading and decoding share one try block, so an exception from either leads to a letter without
// an attachment and not to a failed call.
std::shared_ptr<GameLetter> MakeLetter(const Loomwork::Mail::LetterModel& model,
                                       const std::function<void(GameLetterAttachment&)>& decode) {
    std::optional<GameLetterAttachment> attachment;
    try {
        attachment = ReadAttachment(model.Attachment);
        if (attachment) {
            decode(*attachment);
        }
    } catch (...) {
        // Needed when decode throws: the attachment has been assigned by then and would otherwise
        // stay on the letter undecoded.
        attachment.reset();
        Runtime::Console::LogError("Letter " + model.Id
                                   + ": its attachment does not read, so it has none.\n"
                                   + Runtime::ExceptionText(std::current_exception()));
    }
    return std::make_shared<GameLetter>(Loomwork::Mail::ContentOf(model), std::move(attachment));
}

}  // namespace

// Settles the kind in this order: development override, legacy place, place payload, score
// payload, and Common if none fits. The outer gifts stay unless ReadPlace or ReadScore replaces
// them: with code 7 and a payload, the letter is Common and keeps its outer gifts.
void GameLetterAttachment::Decode(std::optional<int> code, bool developmentBuild) {
    const nlohmann::ordered_json payload = PayloadOf(_leaderboardAttachment);
    // A null payload is fine and means there is none. Another non-object, such as 5, throws before
    // a member is changed, and MakeLetter then drops the attachment.
    if (!payload.is_null() && !payload.is_object()) {
        throw Runtime::InvalidDataException("The leaderboard payload is JSON "
                                            + std::string(payload.type_name())
                                            + ", not an object.");
    }
    // Cleared first, so that decoding again with another code leaves no place or score from the
    // earlier result.
    _letterType = GameLetterType::Common;
    _leaderboardPlace.reset();
    _leaderboardScore.reset();
    if (_letterTypeDebug && developmentBuild) {
        if (*_letterTypeDebug == static_cast<int>(GameLetterType::LeaderboardScoreReward)) {
            ReadScore();
        } else if (*_letterTypeDebug == static_cast<int>(GameLetterType::LeaderboardPlaceReward)) {
            ReadPlace();
        } else {
            _letterType = static_cast<GameLetterType>(*_letterTypeDebug);
        }
        return;
    }
    const bool hasPayload = payload.is_object();
    // The older form has "Place" beside the name and no nested payload. The code is not consulted
    // here, so code 7 with "Place": 4 is still a place reward for place 4, with the outer gifts.
    if (!_leaderboardName.empty() && !hasPayload && _leaderboardPlaceLegacy) {
        _letterType = GameLetterType::LeaderboardPlaceReward;
        _leaderboardPlace = _leaderboardPlaceLegacy;
    } else if ((!code || *code == kPlaceRewardCode) && !_leaderboardName.empty() && hasPayload
               && payload.contains("Place")) {
        // Tested before the score: without a code, a payload holding both "Place" and "Score" is a
        // place reward. With the place code but no "Place" the letter stays Common.
        ReadPlace();
    } else if ((!code || *code == kScoreRewardCode) && !IsBlank(_leaderboardName) && hasPayload) {
        // Without a code, a payload that has no "Place" ends up here even if it has no "Score"
        // either; the score is then left empty.
        ReadScore();
    }
}

void GameLetterAttachment::ReadPlace() {
    // Set before the payload is looked at, so an override without a payload still gets its kind
    // and keeps the outer gifts.
    _letterType = GameLetterType::LeaderboardPlaceReward;
    const nlohmann::ordered_json payload = PayloadOf(_leaderboardAttachment);
    if (!payload.is_object()) {
        return;
    }
    _leaderboardPlace = IntValue(payload, "Place");
    // Overwrites the outer gifts even when the payload has none, so the letter then has no gifts
    // at all.
    _rewards = RewardsValue(payload);
}

void GameLetterAttachment::ReadScore() {
    _letterType = GameLetterType::LeaderboardScoreReward;
    const nlohmann::ordered_json payload = PayloadOf(_leaderboardAttachment);
    if (!payload.is_object()) {
        return;
    }
    // Replaces the outer gifts in the same way as for a place.
    _rewards = RewardsValue(payload);
    _leaderboardScore = IntValue(payload, "Score");
}

GameLetter::GameLetter(Loomwork::Mail::LetterContent content,
                       std::optional<GameLetterAttachment> attachment)
    : Letter<>(std::move(content))
    , _attachment(std::move(attachment)) {}

std::shared_ptr<GameLetter> GameLetter::FromServer(const Loomwork::Mail::LetterModel& model,
                                                   std::optional<int> code, bool developmentBuild) {
    return MakeLetter(model, [code, developmentBuild](GameLetterAttachment& attachment) {
        attachment.Decode(code, developmentBuild);
    });
}

std::shared_ptr<GameLetter> GameLetter::FromLocal(const Loomwork::Mail::LetterModel& model) {
    // The empty decode leaves the kind at its default, so a local letter that names a leaderboard
    // and a place is still Common.
    return MakeLetter(model, [](GameLetterAttachment&) {});
}

std::shared_ptr<GameLetter>
GameLetter::WithTexts(std::optional<std::string> title, std::optional<std::string> message,
                      std::optional<GameLetterAttachment> attachment) const {
    // The values are passed by position and must follow the order of LetterContent. Only the title
    // and message differ from this letter.
    Loomwork::Mail::LetterContent content{
        Id(),         Hash(),     std::move(title), std::move(message), TrackingPayload(),
        ReceivedAt(), ExpiredAt()};
    return std::make_shared<GameLetter>(std::move(content), std::move(attachment));
}

GameLetterType GameLetter::LetterType() const {
    return _attachment ? _attachment->LetterType() : GameLetterType::Common;
}

bool GameLetter::HasRewards() const {
    return _attachment && _attachment->GetRewards().has_value();
}

bool GameLetter::IsEmpty() const {
    // A leaderboard place or score does not count as content: such a letter without texts and
    // gifts is still empty.
    return IsBlank(Title()) && IsBlank(Message()) && !HasRewards();
}

}  // namespace Game
