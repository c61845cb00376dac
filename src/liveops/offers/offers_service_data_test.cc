/*
 * Checks how the offers' stored data goes from JSON text to typed records and back. Each test
 * writes a file by hand, loads it through the fixture's file provider, resolves a provider's
 * record and looks at the outcome; two of them then save and compare the whole text. The data
 * object and the file provider share state, so an edit to a resolved record shows in the next
 * save. Loading must come after the write, and a logger must be set before the resolve whose
 * complaint is to be caught.
 */
#include "liveops/offers/offers_service_data.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "host/framework/logger_test_support.h"
#include "host/storage/json_file_provider.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scoped_test_folders.h"

namespace Loomwork::Offers {
namespace {

// A provider's own record.
struct CursorData {
    template <class Self = CursorData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Cursor", &Self::cursor)};
    }

    // A record that is created or replaced shows this default, which is why the tests expect 0
    // there.
    int cursor = 0;
};

RUNTIME_TYPE_NAME(CursorData, "Test.CursorData")

class OffersServiceDataTest : public ::testing::Test {
protected:
    static std::filesystem::path File() {
        return std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
               / "offers-service.json";
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // `Load()` reads it.
    static void Write(const std::string& text) { std::ofstream(File()) << text; }

    static std::string Read() {
        std::ifstream in(File());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::shared_ptr<OffersServiceData> Load() {
        _provider.LoadOrCreate();
        return _provider.Data();
    }

    // Declared before the file provider, so the folders are set up first and outlive it.
    Engine::ScopedTestFolders _folders;
    Halden::Storage::JsonFileProvider<OffersServiceData> _provider{"offers-service.json"};
};

TEST_F(OffersServiceDataTest, ProviderRecordsResolveOnceAndAreWrittenUnderTheirIds) {
    Write(R"({"ProvidersData": {"Backend": {"Cursor": 7}, "Other": {"x": [1]}}})");
    const std::shared_ptr<OffersServiceData> data = Load();
    EXPECT_TRUE(data->ConsumedOfferIds().empty());
    EXPECT_TRUE(data->DismissedOfferIds().empty());
    const std::shared_ptr<CursorData> backend =
        data->ResolveProviderData<CursorData>("Backend", false);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->cursor, 7);
    // The same object comes back, not a second reading of the raw JSON; the edit to `backend`
    // below therefore reaches the file.
    EXPECT_EQ(data->ResolveProviderData<CursorData>("Backend", false), backend);
    EXPECT_EQ(data->ResolveProviderData<CursorData>("Absent", false), nullptr);
    ASSERT_NE(data->ResolveProviderData<CursorData>("New", true), nullptr);
    backend->cursor = 8;
    EXPECT_TRUE(data->AddDismissedOfferId("d"));
    EXPECT_FALSE(data->AddDismissedOfferId("d"));
    _provider.Save();
    // "Other" was never resolved and goes back as it was read, "Absent" left no entry because it
    // was asked without `create`, and the id sets missing from the input are written out, the
    // consumed one as an empty list.
    EXPECT_EQ(Read(), R"({"ProvidersData":{"Backend":{"Cursor":8},"Other":{"x":[1]},)"
                      R"("New":{"Cursor":0}},"ConsumedOfferIds":[],"DismissedOfferIds":["d"]})");
}

TEST_F(OffersServiceDataTest, ARecordThatIsNoObjectIsLoggedWithBothTypesAndReplaced) {
    for (const char* stored : {"null", "[1]", "5"}) {
        SCOPED_TRACE(stored);
        Write(std::string(R"({"ProvidersData": {"Backend": )") + stored + "}}");
        const std::shared_ptr<OffersServiceData> data = Load();
        // A fresh logger each round keeps the expected count at one line.
        auto logger = std::make_shared<Loggers::Testing::RecordingLogger>();
        data->SetLogger(logger);
        const std::shared_ptr<CursorData> backend =
            data->ResolveProviderData<CursorData>("Backend", false);
        // Even with `create` false an entry that exists but cannot be used gives a default record;
        // null is only for an id with no entry.
        ASSERT_NE(backend, nullptr);
        EXPECT_EQ(backend->cursor, 0);
        ASSERT_EQ(logger->lines.size(), 1U);
        EXPECT_NE(logger->lines[0].find("Cannot cast object with id Backend from JSON "),
                  std::string::npos)
            << logger->lines[0];
        EXPECT_NE(logger->lines[0].find(" to Test.CursorData"), std::string::npos)
            << logger->lines[0];
        EXPECT_EQ(data->ResolveProviderData<CursorData>("Backend", false), backend);
    }
}

TEST_F(OffersServiceDataTest, ARecordThatDoesNotReadIsLoggedAndReplacedAndTheOthersStay) {
    Write(R"({"ProvidersData": {"Backend": {"Cursor": "seven"}, "Other": {"x": 1}},)"
          R"( "ConsumedOfferIds": ["c"]})");
    const std::shared_ptr<OffersServiceData> data = Load();
    auto logger = std::make_shared<Loggers::Testing::RecordingLogger>();
    data->SetLogger(logger);
    const std::shared_ptr<CursorData> backend =
        data->ResolveProviderData<CursorData>("Backend", false);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->cursor, 0);
    ASSERT_EQ(logger->lines.size(), 1U);
    EXPECT_NE(logger->lines[0].find("Cursor"), std::string::npos) << logger->lines[0];
    _provider.Save();
    // The unreadable "seven" is lost for good once saved: the default 0 takes its place, while the
    // neighbour record and the consumed id survive.
    EXPECT_EQ(Read(), R"({"ProvidersData":{"Backend":{"Cursor":0},"Other":{"x":1}},)"
                      R"("ConsumedOfferIds":["c"],"DismissedOfferIds":[]})");
}

}  // namespace
}  // namespace Loomwork::Offers
