#pragma once

// A place on the island where a quest giver stands while it gives quests. The save keeps which
// owner holds each point, so the island's maps can tell whose quest waits there even while the
// giver is out of sight.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IslandReceiver;

class QuestNPCPoint final : public Engine::Behaviour {
public:
    const std::string& Id() const { return _id; }

    // The saved owner of the point; empty when none holds it.
    [[nodiscard]] std::string Owner() const;
    void SetOwner(std::string owner) const;

    bool HasOwner() const { return !Owner().empty(); }

    // Its object is active and its building, when it belongs to one, is finished.
    [[nodiscard]] bool Active() const;

    template <class Self = QuestNPCPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id), Field("_receiver", &Self::_receiver)};
    }

private:
    std::string _id;
    Engine::Ref<IslandReceiver> _receiver;
};

RUNTIME_TYPE_NAME(QuestNPCPoint, "Game.QuestNPCPoint")
// The conversions of the point's fields compile once, in quest_npc_point.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuestNPCPoint);

}  // namespace Game
