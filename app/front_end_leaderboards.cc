#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "backend/client/account.h"
#include "platform/gameserver/api_leaderboard.h"
#include "social/leaderboards/leaderboard_record.h"
#include "social/leaderboards/leaderboard_record_metadata.h"
#include "social/leaderboards_manager.h"

namespace Game {

namespace {

struct LeaderboardSeen {
    bool subscribed = false;
    bool joined = false;
};

// The board a player opening it sees: one line per record around the player.
void ShowLeaderboardPage(const FrontEnd& frontEnd, const std::string& board,
                         const LeaderboardsManager::Page& page, const std::string& userId) {
    for (const ::Nakama::ApiLeaderboardRecord& server : page->records) {
        const Leaderboards::LeaderboardRecord record(server);
        std::string name = Leaderboards::GetUserDisplayName(record);
        frontEnd.Show("Leaderboard " + board,
                      "place " + record.Rank() + " " + (name.empty() ? record.OwnerId() : name)
                          + " " + record.Score() + (record.OwnerId() == userId ? " (you)" : ""));
    }
}

void LookAtLeaderboards(FrontEnd& frontEnd, const std::shared_ptr<LeaderboardSeen>& seen) {
    const Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    if (!manager) {
        return;
    }
    if (!seen->subscribed) {
        seen->subscribed = true;
        LeaderboardsManager* board = manager.Get();
        frontEnd.Keep(board->ErrorHandled.Subscribe([&frontEnd](const auto& status) {
            frontEnd.Show("Leaderboard", "error " + status.message + " from " + status.source);
        }));
        frontEnd.Keep(board->ScoreWritten.Subscribe(
            [&frontEnd, board](const ::Nakama::ApiLeaderboardRecord& mine) {
                const std::string id = mine.leaderboardId;
                frontEnd.Show("Leaderboard " + id, "score " + std::to_string(mine.score)
                                                       + " written, place "
                                                       + std::to_string(mine.rank) + ".");
                board->GetLeaderboard([&frontEnd, id, owner = mine.ownerId](
                                          bool ok, const LeaderboardsManager::Page& page) {
                    if (ok && page) {
                        ShowLeaderboardPage(frontEnd, id, page, owner);
                    }
                });
            }));
    }
    if (manager->IsJoined() && !seen->joined) {
        frontEnd.Show("Leaderboard", "joined for the live event '" + manager->GameEventId() + "'.");
    }
    seen->joined = manager->IsJoined();
}

}  // namespace

void WatchLeaderboards(FrontEnd& frontEnd) {
    auto seen = std::make_shared<LeaderboardSeen>();
    frontEnd.EachFrame([&frontEnd, seen] { LookAtLeaderboards(frontEnd, seen); });
}

}  // namespace Game
