/*
 * Declares plain data types for room designs and a class of static coroutines that fetch and send
 * them. The class holds no state: client, session and cancellation token come in with each call. A
 * design id obtained from creation or from a record is what votes, lookups and exclusions take.
 */
#pragma once

// The publisher's room designs that players publish and vote on: creation, votes, designs to
// vote on, designs by id and a room's best designs. Ids go into queries as escaped values.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameserver/i_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"

namespace Quillbay::Services::RoomDesigns {

// Returned only with a non-empty DesignId.
struct CreateRoomDesignResultModel {
    std::string DesignId;
    // In UTC; none when the answer's time is absent or unreadable, even though the design was
    // created.
    std::optional<Runtime::DateTime> CreateTime;
};

// Filled by position from the answer, so a change in field order has to be made in the .cc file
// too.
struct RoomDesignRecord {
    std::string DesignId;
    std::string RoomId;
    std::string Username;
    int AvatarId = 0;
    // The design's content as text, passed through without being parsed here.
    std::string Data;
    // Counts wins and losses together; one lost vote gives TotalVotes 1 and WinVotes 0.
    int TotalVotes = 0;
    int WinVotes = 0;
};

// One side of a comparison; the winner and the loser are sent as separate votes.
struct RoomDesignVote {
    std::string DesignId;
    bool Win = false;
};

}  // namespace Quillbay::Services::RoomDesigns

namespace Quillbay::Services {

class NakamaRoomDesignsExtensions {
public:
    using ClientPtr = std::shared_ptr<::Nakama::IClient>;
    using SessionPtr = ::Nakama::SessionPtr;
    using Token = Runtime::CancellationToken;
    using Records = std::vector<RoomDesigns::RoomDesignRecord>;

    // None when the answer has no design id.
    static Runtime::Task<std::optional<RoomDesigns::CreateRoomDesignResultModel>>
    CreateRoomDesignAsync(ClientPtr client, SessionPtr session, std::string roomId,
                          std::string username, int avatarId, std::string data, Token token = {});
    // Completes without a value; a failed request surfaces through the task.
    static Runtime::Task<> VoteForRoomDesignAsync(ClientPtr client, SessionPtr session,
                                                  std::vector<RoomDesigns::RoomDesignVote> votes,
                                                  Token token = {});
    // Excluded designs are left out by the server, so fewer than count may come back.
    static Runtime::Task<Records> GetRoomDesignsForVotingAsync(ClientPtr client, SessionPtr session,
                                                               int count,
                                                               std::vector<std::string> excludedIds,
                                                               Token token = {});
    static Runtime::Task<Records> GetRoomDesignsAsync(ClientPtr client, SessionPtr session,
                                                      std::vector<std::string> designIds,
                                                      Token token = {});
    // Fails with an argument error naming roomId when the room is empty.
    static Runtime::Task<Records>
    GetRoomDesignsLeaderboardAsync(ClientPtr client, SessionPtr session, std::string roomId,
                                   int count, std::vector<std::string> excludedIds,
                                   Token token = {});
};

}  // namespace Quillbay::Services
