/*
 * Runs the preferences provider against the preference store: a round trip through JSON, values
 * that cannot be read, and output that is not text. Prediction counts its notifications, which
 * shows when the provider calls the handlers, and the captured console shows what LoadOrCreate
 * reports.
 */
#include "host/storage/engine_player_prefs_provider.h"

#include <gtest/gtest.h>

#include "host/storage/bson_data_serializer.h"
#include "host/storage/json_data_serializer.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/process_resets.h"

namespace Halden::Storage {
namespace {

struct Prediction : Events::IAfterLoadedHandler, Events::IBeforeSaveHandler {
    int score = 0;
    int loaded = 0;
    int saving = 0;

    void OnAfterLoad() override { ++loaded; }

    void OnBeforeSave() override { ++saving; }

    // Only score is declared as a field, so the two counters stay out of the stored text and start
    // at zero in a loaded object.
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("score", &Prediction::score)};
    }
};

class EnginePlayerPrefsProviderTest : public ::testing::Test {
protected:
    // Each call gives a provider without data on the same key, so a second one can only get its
    // object from the store.
    EnginePlayerPrefsProvider<Prediction> MakeProvider() {
        return EnginePlayerPrefsProvider<Prediction>("LW_Data",
                                                     std::make_shared<JsonDataSerializer>());
    }

    Engine::ScopedTestFolders folders;
    Runtime::ConsoleCapture console;
};

TEST_F(EnginePlayerPrefsProviderTest, SaveWritesTheStoreAndLoadReadsItBack) {
    auto provider = MakeProvider();
    provider.Save();  // no data: the store is not written
    EXPECT_FALSE(std::filesystem::exists(Engine::PlayerPrefs::FilePath()));

    provider.LoadOrCreate();  // no key: a new object, nothing logged
    EXPECT_TRUE(console.Entries().empty());
    provider.Data()->score = 12;
    provider.Save();
    EXPECT_EQ(provider.Data()->saving, 1);

    Runtime::ResetProcessState();  // the next run reads what is on disk
    // The exact text also shows that the counters were not stored, although saving was already 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LW_Data"), "{\"score\":12}");
    auto reader = MakeProvider();
    EXPECT_TRUE(reader.Exists());
    reader.Load();
    EXPECT_EQ(reader.Data()->score, 12);
    EXPECT_EQ(reader.Data()->loaded, 1);

    reader.Delete();
    EXPECT_FALSE(reader.Exists());
    // Delete removes the stored value but leaves the held object alone.
    EXPECT_TRUE(reader.HasData());
}

TEST_F(EnginePlayerPrefsProviderTest, UnreadableValuesAreLoggedAndKept) {
    struct Case {
        const char* value;
        const char* message;
    };

    // The three ways to fail: valid JSON that holds no object, a field of the wrong type, and
    // malformed text. Only the first message is complete; the others continue with the
    // serializer's own text, hence the prefix comparison.
    for (const Case& c : {Case{"null", "Key 'LW_Data' has invalid data."},
                          Case{"{\"score\": \"high\"}", "Key 'LW_Data' could not be read: "},
                          Case{"{broken", "Key 'LW_Data' could not be read: "}}) {
        SCOPED_TRACE(c.value);
        Runtime::ResetProcessState();
        Engine::PlayerPrefs::SetString("LW_Data", c.value);
        console.Clear();
        auto provider = MakeProvider();
        try {
            // Called directly, Load passes its failure on and leaves the provider without data.
            provider.Load();
            ADD_FAILURE();
        } catch (const Runtime::InvalidDataException& error) {
            EXPECT_TRUE(error.Message().starts_with(c.message)) << error.Message();
        }
        EXPECT_FALSE(provider.HasData());

        // The same value now goes through the catching path, which logs two entries, makes a new
        // object and copies the old text to the second key.
        provider.LoadOrCreate();
        EXPECT_EQ(provider.Data()->score, 0);
        ASSERT_EQ(console.Entries().size(), 2u);
        EXPECT_EQ(console.Entries()[0].message,
                  "Failed to load data from key 'LW_Data'. Create new instead.");
        EXPECT_EQ(console.Entries()[1].type, Runtime::LogType::Error);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("LW_Data.unreadable"), c.value);
    }
}

TEST_F(EnginePlayerPrefsProviderTest, BinaryOutputIsRefusedAndTheValueKept) {
    Engine::PlayerPrefs::SetString("LW_Data", "{\"score\":1}");
    // Uses the key that already holds a value, so a save that wrote before checking would show up
    // as a changed value.
    EnginePlayerPrefsProvider<Prediction> provider("LW_Data",
                                                   std::make_shared<BsonDataSerializer>());
    provider.Create();
    provider.Data()->score = -1;  // bytes 0xff: not UTF-8
    EXPECT_THROW(provider.Save(), Runtime::InvalidDataException);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LW_Data"), "{\"score\":1}");
}

}  // namespace
}  // namespace Halden::Storage
