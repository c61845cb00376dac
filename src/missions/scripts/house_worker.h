#pragma once

// The worker a worker house employs, as scripted scenes follow it: where it stands and what its
// bag holds.
// The workers live above the missions; their area's adapter implements this and hands it out
// through MissionServices::FindHouseWorker.

#include "platform/engine/vector3.h"

namespace Game {

class HouseWorker {
public:
    virtual ~HouseWorker() = default;

    // The house employs a worker now (the answers below are about that worker).
    virtual bool HasWorker() const = 0;

    virtual Engine::Vector3 Position() const = 0;

    // The total of every resource in its bag; the bag holds its limit (a bag without a limit is
    // never full).
    virtual int CarriedTotal() const = 0;
    virtual bool IsBagFull() const = 0;
};

}  // namespace Game
