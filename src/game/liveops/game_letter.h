#pragma once

// The game's letters, whatever provider made them: a letter with its attachment read as the
// game's (the gifts, the leaderboard facts, the placement the gifts are given under). A server
// letter's attachment is decoded with the letter's code into its kind; a local letter is always
// Common. An attachment that does not read leaves the letter without one (a Common letter, the
// failure logged), so that one hostile letter never stops a sync.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "liveops/mail/letter.h"
#include "liveops/mail/letter_model.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"
#include "resources/rewards.h"

namespace Game {

enum class GameLetterType : std::int32_t {
    Common = 0,
    LeaderboardPlaceReward = 1,
    LeaderboardScoreReward = 2,
};
RUNTIME_TYPE_NAME(GameLetterType, "Game.GameLetterType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GameLetterType);

class GameLetterAttachment {
public:
    // The server's codes of the leaderboards' reward letters.
    static constexpr int kPlaceRewardCode = -1020;
    static constexpr int kScoreRewardCode = -1021;

    // Set: the letter has gifts, even an empty bundle of them.
    const std::optional<Rewards>& GetRewards() const { return _rewards; }

    void SetRewards(Rewards rewards) { _rewards = std::move(rewards); }

    GameLetterType LetterType() const { return _letterType; }

    const std::string& LeaderboardName() const { return _leaderboardName; }

    const std::optional<std::int32_t>& LeaderboardPlace() const { return _leaderboardPlace; }

    const std::optional<std::int32_t>& LeaderboardScore() const { return _leaderboardScore; }

    // The live event whose leaderboard sent the letter; the inbox fills it.
    const std::string& GameEventID() const { return _gameEventId; }

    void SetGameEventID(std::string id) { _gameEventId = std::move(id); }

    // Where the gifts are given, for analytics; empty: the letter screen's own.
    const std::string& CustomPlacement() const { return _customPlacement; }

    void SetCustomPlacement(std::string placement) { _customPlacement = std::move(placement); }

    // The kind and the leaderboard facts from the members read and the server's code. The type
    // override counts only in a development build; an override with no leaderboard payload to
    // read keeps the letter's outer gifts.
    void Decode(std::optional<int> code, bool developmentBuild);

    template <class Self = GameLetterAttachment>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("LetterType", &Self::_letterTypeDebug),
                          Field("LBName", &Self::_leaderboardName),
                          Field("Attachment", &Self::_leaderboardAttachment),
                          Field("Place", &Self::_leaderboardPlaceLegacy),
                          Field("Rewards", &Self::_rewards),
                          Field("GameEventID", &Self::_gameEventId),
                          Field("CustomPlacement", &Self::_customPlacement)};
    }

private:
    void ReadPlace();
    void ReadScore();

    std::optional<std::int32_t> _letterTypeDebug;
    std::string _leaderboardName;
    // The leaderboard's own payload: "Place", "Score" and "Rewards".
    Runtime::RawValue _leaderboardAttachment;
    std::optional<std::int32_t> _leaderboardPlaceLegacy;
    std::optional<Rewards> _rewards;
    std::string _gameEventId;
    std::string _customPlacement;
    GameLetterType _letterType = GameLetterType::Common;
    std::optional<std::int32_t> _leaderboardPlace;
    std::optional<std::int32_t> _leaderboardScore;
};

RUNTIME_TYPE_NAME(GameLetterAttachment, "Game.GameLetterAttachment");

class GameLetter final : public Loomwork::Mail::Letter<> {
public:
    GameLetter(Loomwork::Mail::LetterContent content,
               std::optional<GameLetterAttachment> attachment);

    // A server letter, its attachment decoded with the server's code.
    [[nodiscard]] static std::shared_ptr<GameLetter>
    FromServer(const Loomwork::Mail::LetterModel& model, std::optional<int> code,
               bool developmentBuild);
    // A letter the game composed: its attachment read, never decoded.
    [[nodiscard]] static std::shared_ptr<GameLetter>
    FromLocal(const Loomwork::Mail::LetterModel& model);

    // The same letter (id, dates, tracking) showing other texts and attachment: the inbox's
    // localized copy, which claims and reads as the stored letter.
    [[nodiscard]] std::shared_ptr<GameLetter>
    WithTexts(std::optional<std::string> title, std::optional<std::string> message,
              std::optional<GameLetterAttachment> attachment) const;

    const std::optional<GameLetterAttachment>& Attachment() const { return _attachment; }

    GameLetterType LetterType() const;
    bool HasRewards() const;
    // No title, no message (or only white space) and no gifts.
    bool IsEmpty() const;

private:
    std::optional<GameLetterAttachment> _attachment;
};

RUNTIME_TYPE_NAME(GameLetter, "Game.GameLetter");

}  // namespace Game
