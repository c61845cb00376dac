#pragma once

// Moves the newest save of the older layout ("Game Saves", LegacySaveUtils) once into a slot of
// the current one, then deletes every object of the old collection that the listing found
// (without waiting for it). A player who already has slot data moves nothing; legacy data that
// does not hang together is logged and skipped. The service runs it before the first sync of a
// connection until it has succeeded once.

#include <memory>
#include <string>

#include "backend/cloudsave/cloud_save_service.h"

namespace Loomwork::Nakama::CloudSave::Migrations {

class Transform_SaveWithGuid_To_SaveInSlot final : public IStorageMigration {
public:
    static constexpr const char* OldStorageCollection = "Game Saves";
    static constexpr const char* NewStorageCollection = "game_saves";

    explicit Transform_SaveWithGuid_To_SaveInSlot(int slot) : _slot(slot) {}

    const std::string& Id() const override;

    Runtime::Task<> DoMigrationAsync(std::shared_ptr<QuillbayServicesClient> client,
                                     LoggerPtr logger, Runtime::CancellationToken token) override;

private:
    int _slot;
};

}  // namespace Loomwork::Nakama::CloudSave::Migrations
