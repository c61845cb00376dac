/*
 * Writes a JSON text as the mail data file, loads it through a JsonFileProvider, works on the
 * loaded data and compares the saved file as one string. The order matters: Load picks up what
 * Write left, and changes reach the file only with Save. The folders belong to the fixture, so
 * each test has its own.
 */
#include "liveops/mail/mail_service_data.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "host/framework/logger_test_support.h"
#include "host/storage/json_file_provider.h"
#include "liveops/mail/local_mail_provider_data.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scoped_test_folders.h"

namespace Loomwork::Mail {
namespace {

class MailServiceDataTest : public ::testing::Test {
protected:
    static std::filesystem::path File() {
        return std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
               / "mail-service.json";
    }

    static void Write(const std::string& text) { std::ofstream(File()) << text; }

    static std::string Read() {
        std::ifstream in(File());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::shared_ptr<MailServiceData> Load() {
        _provider.LoadOrCreate();
        return _provider.Data();
    }

    // Declared ahead of the provider, so the folders exist before it is built and go only after it
    // is destroyed.
    Engine::ScopedTestFolders _folders;
    Halden::Storage::JsonFileProvider<MailServiceData> _provider{"mail-service.json"};
};

TEST_F(MailServiceDataTest, MissingSetsReadEmptyAndTheDecisionsAreSavedUnderTheirKeys) {
    // One set is missing and the other is null; both must load as empty sets that still take new
    // ids.
    Write(R"({"ProvidersData": {}, "ClaimedLetterIds": null})");
    const std::shared_ptr<MailServiceData> data = Load();
    EXPECT_TRUE(data->ReadLetterIds().empty());
    EXPECT_TRUE(data->ClaimedLetterIds().empty());
    EXPECT_TRUE(data->AddReadLetterId("a"));
    EXPECT_FALSE(data->AddReadLetterId("a"));
    EXPECT_TRUE(data->AddClaimedLetterId("b"));
    _provider.Save();
    // Comparing the whole text also pins the key order, which is that of Fields(), and the compact
    // form without spaces.
    EXPECT_EQ(Read(), R"({"ProvidersData":{},"ReadLettersIds":["a"],"ClaimedLetterIds":["b"]})");
}

TEST_F(MailServiceDataTest, AnUnknownProvidersRecordIsWrittenBackAsItCame) {
    Write(R"({"ProvidersData": {"Backend": {"cursor": [1, {"x": null}], "v": "é"}}})");
    const std::shared_ptr<MailServiceData> data = Load();
    const std::shared_ptr<LocalMailProviderData> local =
        data->ResolveProviderData<LocalMailProviderData>("LocalMailProvider", true);
    EXPECT_EQ(data->ResolveProviderData<LocalMailProviderData>("LocalMailProvider", false), local);
    // Without create, an id that has no record gives null and leaves no entry: "Other" does not
    // turn up in the saved text.
    EXPECT_EQ(data->ResolveProviderData<LocalMailProviderData>("Other", false), nullptr);
    _provider.Save();
    // Backend's record loses only its spacing; the array, the nested null and the é survive. The
    // record created for LocalMailProvider follows it with its default values.
    EXPECT_EQ(Read(), R"({"ProvidersData":{"Backend":{"cursor":[1,{"x":null}],"v":"é"},)"
                      R"("LocalMailProvider":{"Letters":null,"LastChangeId":0}},)"
                      R"("ReadLettersIds":[],"ClaimedLetterIds":[]})");
}

TEST_F(MailServiceDataTest, ARecordThatIsNoObjectOrDoesNotReadIsLoggedAndReplacedByAnEmptyOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"null", "Cannot cast object with id LocalMailProvider from JSON null"},
        {R"({"Letters": 5})", "Letters"},
    };
    for (const auto& [stored, logged] : cases) {
        SCOPED_TRACE(stored);
        Write(std::string(R"({"ProvidersData": {"LocalMailProvider": )") + stored + "}}");
        const std::shared_ptr<MailServiceData> data = Load();
        // A new logger per case, so the single line expected below belongs to this case alone.
        auto logger = std::make_shared<Loggers::Testing::RecordingLogger>();
        data->SetLogger(logger);
        // A record comes back although create is false: the key is present, so its unreadable
        // value is replaced and not treated as absent.
        const std::shared_ptr<LocalMailProviderData> local =
            data->ResolveProviderData<LocalMailProviderData>("LocalMailProvider", false);
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->Letters(), nullptr);
        ASSERT_EQ(logger->lines.size(), 1U);
        EXPECT_NE(logger->lines[0].find(logged), std::string::npos) << logger->lines[0];
        // The replacement is kept, so asking again gives the same object.
        EXPECT_EQ(data->ResolveProviderData<LocalMailProviderData>("LocalMailProvider", false),
                  local);
    }
}

}  // namespace
}  // namespace Loomwork::Mail
