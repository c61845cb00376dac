#pragma once

// The offline workers of a level: components below the level root that turn the seconds the
// island was not played into production, once per return, whatever the time away.

#include <string>

#include "platform/engine/behaviour.h"
#include "settings/upgrade_type.h"

namespace Game {

class IDoOfflineResourceCollectorWork {
public:
    virtual void Initialize(const std::string& levelName, const std::string& mainStorageName,
                            UpgradeType mainStorageUpgradeType) = 0;

    // Credits `offlineTime` seconds of production.
    virtual void DoResourceCollectorWork(double offlineTime) = 0;

protected:
    ~IDoOfflineResourceCollectorWork() = default;
};

// The base of the offline workers: keeps the level and its main storage.
class OfflineLocationBehaviour : public Engine::Behaviour, public IDoOfflineResourceCollectorWork {
public:
    void Initialize(const std::string& levelName, const std::string& mainStorageName,
                    UpgradeType mainStorageUpgradeType) override {
        _levelName = levelName;
        _mainStorageName = mainStorageName;
        _mainStorageUpgradeType = mainStorageUpgradeType;
    }

    const std::string& LevelName() const { return _levelName; }

    const std::string& MainStorageName() const { return _mainStorageName; }

    UpgradeType MainStorageUpgradeType() const { return _mainStorageUpgradeType; }

private:
    std::string _levelName;
    std::string _mainStorageName;
    UpgradeType _mainStorageUpgradeType = UpgradeType::None;
};

}  // namespace Game
