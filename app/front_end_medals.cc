#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "save/lottery_and_medals_area.h"
#include "social/medal.h"
#include "social/medals_manager.h"

namespace Game {

namespace {

// "id/grade" of every owned and every queued medal, as last shown.
struct MedalsSeen {
    std::set<std::string> owned;
    std::set<std::string> pending;
    bool started = false;
};

std::string MedalGradeName(const std::string& id, int level) {
    return id + "/" + std::to_string(level);
}

void LookAtMedals(const FrontEnd& frontEnd, MedalsSeen& seen) {
    const Engine::Ref<MedalsManager> manager = MedalsManager::Instance();
    if (!manager || !manager->IsInited()) {
        return;
    }
    std::set<std::string> owned;
    for (const std::shared_ptr<Medal>& medal : manager->PlayerMedals()) {
        const std::string name = MedalGradeName(medal->Id(), medal->Level());
        owned.insert(name);
        if (seen.started && !seen.owned.contains(name)) {
            frontEnd.Show("Medals",
                          "'" + medal->Id() + "' grade " + std::to_string(medal->Level())
                              + " joins the collection ("
                              + (medal->IsEquipped()
                                     ? "featured in slot " + std::to_string(medal->SlotId())
                                     : std::string("not featured"))
                              + ").");
        }
    }
    std::set<std::string> pending;
    for (const MedalSaveData& record : manager->PendingMedals()) {
        const std::string name = MedalGradeName(record.Id, record.Level);
        pending.insert(name);
        if (seen.started && !seen.pending.contains(name)) {
            frontEnd.Show("Medals", "'" + record.Id + "' grade " + std::to_string(record.Level)
                                        + " waits until no screen is open.");
        }
    }
    if (!seen.started) {
        frontEnd.Show("Medals", std::to_string(owned.size()) + " owned, "
                                    + std::to_string(pending.size()) + " waiting.");
    }
    seen.owned = std::move(owned);
    seen.pending = std::move(pending);
    seen.started = true;
}

}  // namespace

void WatchMedals(FrontEnd& frontEnd) {
    auto seen = std::make_shared<MedalsSeen>();
    frontEnd.EachFrame([&frontEnd, seen] { LookAtMedals(frontEnd, *seen); });
}

}  // namespace Game
