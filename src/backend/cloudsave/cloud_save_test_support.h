#pragma once

// What the cloud-save tests share: a services client signed in by the device to the project's
// own game server (on the manual clock), the objects a test puts in the player's storage, and a
// task's failure text.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/cloudsave/cloud_save_service_utils.h"
#include "backend/services/quillbay_services_client.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama::CloudSave::Testing {

template <class T>
std::string FailureText(const Runtime::Task<T>& task) {
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return task.IsCompleted(); }));
    try {
        static_cast<void>(task.Result());
    } catch (const Runtime::Exception& error) {
        return error.Message();
    }
    return "no failure";
}

// The device's wall clock in Unix seconds, as the server stamps its objects.
std::int64_t UnixNow();

class SignedInTest : public ::testing::Test {
protected:
    SignedInTest();
    ~SignedInTest() override;

    void Put(const std::string& key, std::string value, std::int64_t updated,
             const std::string& collection = CloudSaveServiceUtils::StorageCollection);
    bool Stored(const std::string& key,
                const std::string& collection = CloudSaveServiceUtils::StorageCollection) const;

    Engine::ScopedTestFolders folders;
    ::Nakama::Testing::GameServerStandin server;
    std::string userId;
    std::shared_ptr<QuillbayServicesClient> services;
    std::shared_ptr<Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loggers::Testing::RecordingLogger>();
};

}  // namespace Loomwork::Nakama::CloudSave::Testing
