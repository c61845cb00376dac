/*
 * Drives the migration against the test server: legacy objects are put into the old collection,
 * the migration runs for slot 1, and the slot is read back through QBSCloudSaveClient. The cases
 * cover the choice of save, the stored block forms, and the situations in which nothing may move.
 * One test without the fixture checks how legacy keys are parsed.
 */
#include "backend/cloudsave/transform_save_with_guid_to_save_in_slot.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/cloudsave/blocks_encoder.h"
#include "backend/cloudsave/cloud_save_test_support.h"
#include "backend/cloudsave/legacy_save_utils.h"
#include "backend/cloudsave/qbs_cloud_save_client.h"
#include "platform/net/testing/await_task.h"
#include "platform/runtime/base64.h"

namespace Loomwork::Nakama::CloudSave::Migrations {
namespace {

using Net::Testing::Await;
using Net::Testing::PumpUntil;
using Testing::UnixNow;

// Ids in the full dashed form that the key parser accepts; "short-header" below shows a prefix
// that it refuses.
constexpr const char* kOld = "0b7f2c1e-3d4a-4b5c-8d9e-0f1a2b3c4d5e";
constexpr const char* kNew = "9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d";
constexpr const char* kLegacy = "Game Saves";

class LegacyMigrationTest : public Testing::SignedInTest {
protected:
    // A legacy save of `blocks` values with its header, created at `created`.
    void PutLegacy(const std::string& id, const std::vector<std::string>& blocks,
                   const std::string& compression, std::int64_t created, int announced = -1) {
        // A negative `announced` takes the count from the blocks given. Any other value is written
        // as it is, so the header can promise more blocks than are stored.
        Put(id + "-header",
            R"({"Id":")" + id + R"(","BlocksCount":)"
                + std::to_string(announced < 0 ? int(blocks.size()) : announced)
                + R"(,"Compression":")" + compression + R"(","Metadata":{"IslandLevel":4}})",
            created, kLegacy);
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            Put(LegacySaveUtils::GetBlockStorageKey(id, int(index)), blocks[index], created,
                kLegacy);
        }
    }

    // Waits for the header of kOld to vanish, so a test has to put that save first; without it the
    // wait would end at once and prove nothing.
    void Migrate() {
        Transform_SaveWithGuid_To_SaveInSlot migration(1);
        EXPECT_EQ(migration.Id(), "Transform_SaveWithGuid_To_SaveInSlot");
        Await(migration.DoMigrationAsync(services, log, {}));
        // The old collection's objects go after the migration has completed.
        EXPECT_TRUE(PumpUntil([&] { return !Stored(std::string(kOld) + "-header", kLegacy); }));
    }

    std::string Slot1() {
        return Await(QBSCloudSaveClient::Create(services, 524288)->DownloadCloudSaveAsync(1, {}));
    }
};

TEST(LegacySaveUtilsTest, ParsesKeysAfterTheSaveId) {
    std::string id;
    std::string name;
    int index = 0;
    EXPECT_TRUE(LegacySaveUtils::ParseStorageKey(std::string(kOld) + "-block-3", id, name, index));
    EXPECT_EQ(id, kOld);
    EXPECT_EQ(name, "block");
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(LegacySaveUtils::IsHeaderStorageKey(std::string(kOld) + "-header"));
    EXPECT_FALSE(LegacySaveUtils::IsHeaderStorageKey("short-header"));
    // A failed parse still writes its output: the 3 left from the first call becomes -1.
    EXPECT_FALSE(LegacySaveUtils::ParseStorageKey(std::string(kOld) + "-block-x", id, name, index));
    EXPECT_EQ(index, -1);
}

TEST_F(LegacyMigrationTest, TheNewestLegacySaveMovesAndEveryLegacyObjectGoes) {
    PutLegacy(kOld, {R"({"save":"old"})"}, "", UnixNow() - 100);
    PutLegacy(kNew, {R"({"save":"new"})"}, "", UnixNow() - 50);
    // Carries the latest time of all, so it would be picked if the key's form were not checked. It
    // must still be deleted.
    Put("short-header", "{}", UnixNow(), kLegacy);
    Migrate();
    EXPECT_EQ(Slot1(), R"({"save":"new"})");
    const auto header = server.FindObject(userId, "game_saves", "s1-header");
    // The move also changes the form: the plain legacy block is now stored under the gz.base64
    // encoder, while the metadata comes through unchanged.
    EXPECT_EQ(header->value,
              R"({"BlocksCount":1,"Encoder":"gz.base64","Metadata":{"IslandLevel":4}})");
    // Migrate waited for the other save's header alone, so this key needs its own wait.
    EXPECT_TRUE(PumpUntil([&] { return !Stored(std::string(kNew) + "-block-0", kLegacy); }));
    EXPECT_FALSE(Stored("short-header", kLegacy));
}

TEST_F(LegacyMigrationTest, TheLegacyBlockFormsAllGiveTheSaveText) {
    const std::string quoted = R"({"name":"a \"b\" c\\d"})";

    struct Case {
        std::vector<std::string> blocks;
        std::string compression;
        std::string text;
    };

    const std::string compressed =
        Await(CloudSaveServiceUtils::GetBlocksEncoder("gz.base64", 1024)->EncodeAsync(quoted, {}))
            ->front();
    const Case cases[] = {
        // One plain block: the stored value itself.
        {{R"({"level":3})"}, "", R"({"level":3})"},
        // Plain blocks: payloads that carry the JSON escapes of the text.
        {{R"({"r":"{\"name\":\"a \\\"b"})", R"({"r":"\\\" c\\\\d\"}"})"}, "", quoted},
        {{compressed}, "gz.base64", quoted},
    };
    for (const Case& legacy : cases) {
        PutLegacy(kOld, legacy.blocks, legacy.compression, UnixNow());
        Migrate();
        EXPECT_EQ(Slot1(), legacy.text);
        // Empties the slots between cases; data left in the new collection would make the next
        // migration move nothing.
        Await(QBSCloudSaveClient::Create(services, 524288)->DeleteAllCloudSavesAsync({}));
    }
}

TEST_F(LegacyMigrationTest, ExistingSlotDataOrBrokenLegacyDataMovesNothing) {
    // The header announces 3 blocks while 1 is stored, so the read comes back short and the save
    // counts as broken.
    PutLegacy(kOld, {R"({"save":"old"})"}, "", UnixNow(), 3);
    Migrate();
    EXPECT_NE(std::ranges::find(log->lines, "Error: Save '" + std::string(kOld)
                                                + "' is missing or broken. Skip migration."),
              log->lines.end());
    EXPECT_FALSE(Stored("s1-header"));
    // The first run deleted the broken save's objects too, so a whole one is put in their place.
    // Now slot 2 alone has to stop the move.
    PutLegacy(kOld, {R"({"save":"old"})"}, "", UnixNow());
    Put("s2-header", R"({"BlocksCount":1,"Encoder":"gz.base64"})", UnixNow());
    Migrate();
    EXPECT_FALSE(Stored("s1-header"));
}

}  // namespace
}  // namespace Loomwork::Nakama::CloudSave::Migrations
