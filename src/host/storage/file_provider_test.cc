#include "host/storage/file_provider.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "host/storage/engine_file_system_storage.h"
#include "host/storage/json_data_serializer.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Halden::Storage {
namespace {

struct Note : Events::IAfterLoadedHandler, Events::IBeforeSaveHandler {
    std::string text = "new";
    int loaded = 0;
    int saving = 0;

    void OnAfterLoad() override { ++loaded; }

    void OnBeforeSave() override { ++saving; }

    static constexpr auto Fields() { return std::tuple{Runtime::Field("text", &Note::text)}; }
};

// JSON, but writing can be made to fail half-way.
class NoteSerializer : public IDataSerializer {
public:
    bool failWrite = false;

    bool Populate(Engine::Stream& stream, Runtime::RecordRef target, bool leaveOpen) override {
        return JsonDataSerializer().Populate(stream, target, leaveOpen);
    }

    void Serialize(Engine::Stream& stream, Runtime::ConstRecordRef data, bool leaveOpen) override {
        if (failWrite) {
            Engine::WriteText(stream, "{\"te");
            throw Runtime::IOException("disk full");
        }
        JsonDataSerializer().Serialize(stream, data, leaveOpen);
    }
};

class FileProviderTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Clock::UseManualTime(1'767'225'600'000'000'000); }

    void TearDown() override { Runtime::Clock::UseSystemTime(); }

    std::shared_ptr<FileProvider<Note>> MakeProvider(const std::string& path = "save.json") {
        return std::make_shared<FileProvider<Note>>(
            path, std::make_shared<EngineFileSystemStorage>(), serializer);
    }

    // A note's file holds {"text":"..."}; "null" and texts starting with "corrupt" are written
    // as they are.
    static std::string Encode(const std::string& text) {
        return text.starts_with("corrupt") || text == "null" ? text : "{\"text\":\"" + text + "\"}";
    }

    static std::string Decode(const std::string& content) {
        const std::string prefix = "{\"text\":\"";
        if (content.starts_with(prefix) && content.ends_with("\"}")) {
            return content.substr(prefix.size(), content.size() - prefix.size() - 2);
        }
        return content;
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folders.Persistent() / name, std::ios::binary) << Encode(text);
    }

    // Every file of the persistent folder with its content.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(folders.Persistent())) {
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                files[std::filesystem::relative(entry.path(), folders.Persistent()).string()] =
                    Decode(std::string(std::istreambuf_iterator<char>(file), {}));
            }
        }
        return files;
    }

    Engine::ScopedTestFolders folders;
    std::shared_ptr<NoteSerializer> serializer = std::make_shared<NoteSerializer>();
};

TEST_F(FileProviderTest, SaveThenLoadRoundTripsWithHandlersAndRotates) {
    auto provider = MakeProvider();
    provider->Create();
    provider->Data()->text = "first";
    provider->Save();
    provider->Data()->text = "second";
    provider->Save();
    EXPECT_EQ(provider->Data()->saving, 2);
    EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"save.json", "second"},
                                                           {"save.bak.json", "first"}}));

    auto reader = MakeProvider();
    EXPECT_TRUE(reader->Exists());
    reader->Load();
    EXPECT_EQ(reader->Data()->text, "second");
    EXPECT_EQ(reader->Data()->loaded, 1);
    EXPECT_EQ(reader->GetAbsolutePath(), (folders.Persistent() / "save.json").string());
}

TEST_F(FileProviderTest, NamesOfTheThreeFiles) {
    auto plain = MakeProvider("store/data");
    plain->Create();
    plain->Save();
    plain->Save();
    auto absolute = MakeProvider((folders.Data() / "elsewhere.json").string());
    absolute->Create();
    absolute->Save();
    EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"store/data", "new"},
                                                           {"store/data.bak", "new"}}));
    EXPECT_TRUE(std::filesystem::exists(folders.Data() / "elsewhere.json"));
}

// The current file (S) and the backup (B), each valid, corrupt or missing: what LoadOrCreate
// yields, what it logs, and the files after the next save.
TEST_F(FileProviderTest, RotationAndFallBackTable) {
    const std::string aside = ".unreadable-20260101T000000Z";

    struct Case {
        const char* stable;  // content, or nullptr for a missing file
        const char* backup;
        const char* loaded;  // the object's text after LoadOrCreate
        bool logsFailure;
        std::map<std::string, std::string> filesAfterSave;
    };

    const std::vector<Case> cases = {
        {"S", "B", "S", false, {{"save.json", "saved"}, {"save.bak.json", "S"}}},
        {"S", "corrupt B", "S", false, {{"save.json", "saved"}, {"save.bak.json", "S"}}},
        {"S", nullptr, "S", false, {{"save.json", "saved"}, {"save.bak.json", "S"}}},
        // The good backup is kept; the unreadable current file is moved aside, not rotated.
        {"corrupt S",
         "B",
         "B",
         false,
         {{"save.json", "saved"}, {"save.bak.json", "B"}, {"save" + aside + ".json", "corrupt S"}}},
        {"corrupt S",
         "corrupt B",
         "new",
         true,
         {{"save.json", "saved"},
          {"save" + aside + ".json", "corrupt S"},
          {"save.bak" + aside + ".json", "corrupt B"}}},
        {"corrupt S",
         nullptr,
         "new",
         true,
         {{"save.json", "saved"}, {"save" + aside + ".json", "corrupt S"}}},
        {"null",
         nullptr,
         "new",
         true,
         {{"save.json", "saved"}, {"save" + aside + ".json", "null"}}},
        {nullptr, "B", "B", false, {{"save.json", "saved"}, {"save.bak.json", "B"}}},
        {nullptr,
         "corrupt B",
         "new",
         true,
         {{"save.json", "saved"}, {"save.bak" + aside + ".json", "corrupt B"}}},
        {nullptr, nullptr, "new", false, {{"save.json", "saved"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stable ? c.stable : "missing") + " / "
                     + (c.backup ? c.backup : "missing"));
        std::filesystem::remove_all(folders.Persistent());
        std::filesystem::create_directories(folders.Persistent());
        if (c.stable) {
            Write("save.json", c.stable);
        }
        if (c.backup) {
            Write("save.bak.json", c.backup);
        }
        Runtime::ConsoleCapture console;
        auto provider = MakeProvider();

        provider->LoadOrCreate();

        ASSERT_TRUE(provider->HasData());
        EXPECT_EQ(provider->Data()->text, c.loaded);
        EXPECT_EQ(provider->Data()->loaded, std::string(c.loaded) == "new" ? 0 : 1);
        if (c.logsFailure) {
            ASSERT_GE(console.Entries().size(), 3u);
            EXPECT_EQ(console.Entries()[0],
                      (Runtime::ConsoleEntry{Runtime::LogType::Log,
                                             "Failed to load file 'save.json'. Create new instead.",
                                             true}));
            EXPECT_EQ(console.Entries()[1].type, Runtime::LogType::Error);
            EXPECT_EQ(console.Entries()[2].type, Runtime::LogType::Warning);
        } else {
            EXPECT_TRUE(console.Entries().empty());
        }

        provider->Data()->text = "saved";
        provider->Save();
        EXPECT_EQ(Files(), c.filesAfterSave);
    }
}

TEST_F(FileProviderTest, LoadFailuresNameTheFiles) {
    auto provider = MakeProvider();
    try {
        provider->Load();
        FAIL();
    } catch (const Runtime::FileNotFoundException& error) {
        EXPECT_EQ(error.Message(), "File not found.");
        EXPECT_EQ(error.FileName(), "save.json");
    }

    Write("save.json", "null");
    try {
        provider->Load();
        FAIL();
    } catch (const Runtime::InvalidDataException& error) {
        EXPECT_EQ(error.Message(), "File 'save.json' has invalid data.");
    }

    Write("save.bak.json", "corrupt");
    try {
        provider->Load();
        FAIL();
    } catch (const Runtime::AggregateException& error) {
        EXPECT_EQ(error.InnerExceptions().size(), 2u);
        EXPECT_TRUE(error.Message().starts_with(
            "One or more errors occurred. (File 'save.json' has invalid data.) (File "
            "'save.bak.json' could not be read: "))
            << error.Message();
    }
    EXPECT_FALSE(provider->HasData());
}

TEST_F(FileProviderTest, FailedOrEmptySavesLeaveTheFilesAlone) {
    auto provider = MakeProvider();
    provider->Save();  // no data: nothing is created
    EXPECT_TRUE(Files().empty());

    Write("save.json", "S");
    Write("save.bak.json", "B");
    provider->Create();
    serializer->failWrite = true;
    EXPECT_THROW(provider->Save(), Runtime::IOException);
    std::map<std::string, std::string> files = Files();
    EXPECT_EQ(files["save.json"], "S");
    EXPECT_EQ(files["save.bak.json"], "B");
}

TEST_F(FileProviderTest, DeleteRemovesTheFilesAndKeepsTheObject) {
    Write("save.json", "S");
    Write("save.bak.json", "B");
    Write("save.tmp.json", "T");
    auto provider = MakeProvider();
    provider->Load();
    provider->Delete();
    EXPECT_TRUE(Files().empty());
    EXPECT_FALSE(provider->Exists());
    EXPECT_TRUE(provider->HasData());
    provider->Clear();
    EXPECT_FALSE(provider->HasData());
}

}  // namespace
}  // namespace Halden::Storage
