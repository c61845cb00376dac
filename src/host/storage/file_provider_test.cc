/*
 * Runs the file provider against real files in scoped test folders and compares the folder's exact
 * contents after loads, saves and deletes. A small record with one stored text stands in for the
 * saved document, and its counters show how often the load and save handlers ran. One serializer
 * can stop half-way through a write, and one storage wrapper numbers the changing file operations
 * so that a chosen one fails. The clock is fixed for each test, because the names of files set
 * aside contain the time.
 */
#include "host/storage/file_provider.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "host/storage/engine_file_system_storage.h"
#include "host/storage/json_data_serializer.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Halden::Storage {
namespace {

// The saved object of these tests. A newly created one has the text "new", which is how the
// rotation table recognises that no file was loaded.
struct Note : Events::IAfterLoadedHandler, Events::IBeforeSaveHandler {
    std::string text = "new";
    int loaded = 0;
    int saving = 0;

    // Counts completed loads: the tests expect 1 after a load, also when the backup supplied the
    // object, and 0 on a newly created object.
    void OnAfterLoad() override { ++loaded; }

    void OnBeforeSave() override { ++saving; }

    // Only the text is listed as a field, so the two counters never reach the file and a loaded
    // object's counts come from its own handler calls.
    static constexpr auto Fields() { return std::tuple{Runtime::Field("text", &Note::text)}; }
};

// JSON, but writing can be made to fail half-way.
class NoteSerializer : public IDataSerializer {
public:
    // The fixture shares one serializer between its providers, so setting this affects the saves
    // of each provider built from it.
    bool failWrite = false;

    // The result is passed on unchanged, because false is how the provider learns that a file such
    // as "null" holds no object.
    bool Populate(Engine::Stream& stream, Runtime::RecordRef target, bool leaveOpen) override {
        return JsonDataSerializer().Populate(stream, target, leaveOpen);
    }

    void Serialize(Engine::Stream& stream, Runtime::ConstRecordRef data, bool leaveOpen) override {
        if (failWrite) {
            // Some bytes go out before the exception, so the failure leaves a truncated document
            // behind in whatever file the provider was writing.
            Engine::WriteText(stream, "{\"te");
            throw Runtime::IOException("disk full");
        }
        JsonDataSerializer().Serialize(stream, data, leaveOpen);
    }
};

// The engine storage with one operation made to fail, for the steps of a save: creating,
// writing and closing (syncing) the temporary file, linking, renaming, deleting. The failure
// comes before the operation (it never happens: a crash, a refused call) or after it (it
// happened, but its sync failed). Around every operation it checks that the current file, once
// it exists, still does.
class FailingStorage : public IFileSystemStorage {
public:
    enum class When {
        Before,
        After
    };

    // `stable` is the current file's name as the provider knows it. It is used only by Check,
    // which lets the inner storage resolve it.
    explicit FailingStorage(std::string stable) : _stable(std::move(stable)) {}

    // Zero-based index into `steps` of the operation that fails. The largest size_t value is never
    // reached, so it means that nothing fails.
    std::size_t failAt = static_cast<std::size_t>(-1);
    When when = When::Before;
    // The operations begun so far, including one that failed. Names use the paths as passed, not
    // resolved, so expected lists do not depend on the test folder.
    std::vector<std::string> steps;
    // Once set it stays set, so one look after the save covers each moment that was checked.
    bool currentWentMissing = false;

    std::string ResolvePath(const std::string& path) const override {
        return _inner.ResolvePath(path);
    }

    // Looking up and opening files are not steps. A load therefore adds nothing to `steps`, and
    // index 0 is still the first operation of the save that follows.
    bool FileExists(const std::string& path) const override { return _inner.FileExists(path); }

    // When the failure comes after this step, the empty file already exists, but the caller gets
    // an exception instead of a stream.
    std::unique_ptr<Engine::Stream> CreateFile(const std::string& path) override {
        std::unique_ptr<Engine::Stream> stream =
            Step("CreateFile " + path, [&] { return _inner.CreateFile(path); });
        return std::make_unique<FailingStream>(*this, path, std::move(stream));
    }

    std::unique_ptr<Engine::Stream> OpenFile(const std::string& path) override {
        return _inner.OpenFile(path);
    }

    void DeleteFile(const std::string& path) override {
        Step("DeleteFile " + path, [&] { _inner.DeleteFile(path); });
    }

    void MoveFile(const std::string& source, const std::string& destination,
                  bool overwrite) override {
        Step("MoveFile " + source + " " + destination,
             [&] { _inner.MoveFile(source, destination, overwrite); });
    }

    void LinkOrCopyFile(const std::string& source, const std::string& destination) override {
        Step("LinkOrCopyFile " + source + " " + destination,
             [&] { _inner.LinkOrCopyFile(source, destination); });
    }

private:
    // Passes writing and closing through Step, so that they are numbered together with the
    // storage's own operations. It keeps a reference to the storage, which must outlive the
    // stream.
    class FailingStream : public Engine::Stream {
    public:
        FailingStream(FailingStorage& storage, std::string path,
                      std::unique_ptr<Engine::Stream> inner)
            : _storage(storage)
            , _path(std::move(path))
            , _inner(std::move(inner)) {}

        bool CanRead() const override { return false; }

        bool CanWrite() const override { return true; }

        std::size_t Read(std::span<std::uint8_t>) override { return 0; }

        void Write(std::span<const std::uint8_t> data) override {
            _storage.Step("Write " + _path, [&] { _inner->Write(data); });
        }

        // Flushing is passed on without being counted, so it does not appear in the expected step
        // lists.
        void Flush() override { _inner->Flush(); }

        void Close() override {
            if (!_closed) {
                // Set before the step runs, so a close that throws is not recorded or attempted
                // again when Close is called a second time.
                _closed = true;
                _storage.Step("Close " + _path, [&] { _inner->Close(); });
            }
        }

    private:
        FailingStorage& _storage;
        std::string _path;
        std::unique_ptr<Engine::Stream> _inner;
        bool _closed = false;
    };

    // Runs one operation under the next index. With failAt 2 and a fresh storage, the first two
    // calls run normally and the third throws: with Before its operation is not run, with After it
    // has run and its result is dropped.
    template <class Operation>
    std::invoke_result_t<Operation> Step(const std::string& name, Operation operation) {
        Check();
        const std::size_t index = steps.size();
        // Recorded before any failure can be thrown, so a failed step uses up its index and a
        // later retry does not hit the same one.
        steps.push_back(name);
        if (index == failAt && when == When::Before) {
            throw Runtime::IOException("failure before " + name);
        }
        auto checkAfter = [&] {
            if (index == failAt && when == When::After) {
                throw Runtime::IOException("failure after " + name);
            }
            Check();
        };
        // A void operation has no result to hold while the check runs, so the two kinds need
        // separate branches.
        if constexpr (std::is_void_v<std::invoke_result_t<Operation>>) {
            operation();
            checkAfter();
        } else {
            auto result = operation();
            checkAfter();
            return result;
        }
    }

    // The current file counts as missing only after it has been seen once; a folder that starts
    // without one is no failure. It looks between operations, not during them.
    void Check() {
        _stableSeen = _stableSeen || _inner.FileExists(_stable);
        currentWentMissing = currentWentMissing || (_stableSeen && !_inner.FileExists(_stable));
    }

    EngineFileSystemStorage _inner;
    std::string _stable;
    bool _stableSeen = false;
};

class FileProviderTest : public ::testing::Test {
protected:
    // This is 1,767,225,600 seconds in nanoseconds, or 2026-01-01 00:00:00 UTC, and gives the
    // stamp 20260101T000000Z that the tests expect in "unreadable" names.
    void SetUp() override { Runtime::Clock::UseManualTime(1'767'225'600'000'000'000); }

    // The clock setting is static and would otherwise carry over into tests that run later in the
    // same process.
    void TearDown() override { Runtime::Clock::UseSystemTime(); }

    // Each call gives a provider without an object and with its own storage, so a second provider
    // sees only what the first one left on disk.
    std::shared_ptr<FileProvider<Note>> MakeProvider(const std::string& path = "save.json") {
        return std::make_shared<FileProvider<Note>>(
            path, std::make_shared<EngineFileSystemStorage>(), serializer);
    }

    // A note's file holds {"text":"..."}; "null" and texts starting with "corrupt" are written
    // as they are.
    static std::string Encode(const std::string& text) {
        // Nothing is escaped, so a text containing a quote or a backslash would not give valid
        // JSON.
        return text.starts_with("corrupt") || text == "null" ? text : "{\"text\":\"" + text + "\"}";
    }

    // Undoes Encode: {"text":"S"} has 12 characters, and without the 9 of the prefix and the 2 of
    // the ending the single S remains. Other content, such as a truncated document, comes back as
    // it is.
    static std::string Decode(const std::string& content) {
        const std::string prefix = "{\"text\":\"";
        if (content.starts_with(prefix) && content.ends_with("\"}")) {
            return content.substr(prefix.size(), content.size() - prefix.size() - 2);
        }
        return content;
    }

    std::string Path(const std::string& name) const {
        return (folders.Persistent() / name).string();
    }

    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the content is in
        // the file before a provider opens it. It does not create folders, so the persistent
        // folder must exist.
        std::ofstream(folders.Persistent() / name, std::ios::binary) << Encode(text);
    }

    // Every file of the persistent folder with its content.
    std::map<std::string, std::string> Files() const {
        // Keys are paths relative to the persistent folder, subfolders included. Comparing the
        // whole map therefore also catches leftovers such as a temporary file.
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

// The first save finds no current file to rotate. The second moves "first" to the backup, and the
// exact file map shows that no temporary file remains.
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

    // A second provider has to read the file, so the values checked below cannot come from the
    // object that was saved.
    auto reader = MakeProvider();
    EXPECT_TRUE(reader->Exists());
    reader->Load();
    EXPECT_EQ(reader->Data()->text, "second");
    EXPECT_EQ(reader->Data()->loaded, 1);
    EXPECT_EQ(reader->GetAbsolutePath(), (folders.Persistent() / "save.json").string());
}

// A name without an extension gets the suffix at its end, and the missing "store" folder is
// created by the save. Two saves are needed before a backup appears.
TEST_F(FileProviderTest, NamesOfTheThreeFiles) {
    auto plain = MakeProvider("store/data");
    plain->Create();
    plain->Save();
    plain->Save();
    // A rooted path is used as given, so this file lands outside the persistent folder and must
    // not show up in Files().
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
    // The stamp goes before the extension: save.json becomes
    // save.unreadable-20260101T000000Z.json.
    const std::string aside = ".unreadable-20260101T000000Z";

    // The console output expected from the load: none, one warning that the backup was used, or
    // the messages of a failed load followed by a new object.
    enum class Logs {
        Nothing,
        FallBack,
        Failure
    };

    struct Case {
        const char* stable;  // content, or nullptr for a missing file
        const char* backup;
        const char* loaded;  // the object's text after LoadOrCreate
        Logs logs;
        std::map<std::string, std::string> filesAfterSave;
    };

    constexpr Logs kNothing = Logs::Nothing;

    // A corrupt backup next to a readable current file causes no message and is simply replaced by
    // the rotation. "null" is valid JSON but holds no object, so it is treated like a corrupt
    // file. With only a backup present, the save has no current file to rotate and B stays where
    // it is.
    const std::vector<Case> cases = {
        {"S", "B", "S", kNothing, {{"save.json", "saved"}, {"save.bak.json", "S"}}},
        {"S", "corrupt B", "S", kNothing, {{"save.json", "saved"}, {"save.bak.json", "S"}}},
        {"S", nullptr, "S", kNothing, {{"save.json", "saved"}, {"save.bak.json", "S"}}},
        // The good backup is kept; the unreadable current file is kept aside, not rotated.
        {"corrupt S",
         "B",
         "B",
         Logs::FallBack,
         {{"save.json", "saved"}, {"save.bak.json", "B"}, {"save" + aside + ".json", "corrupt S"}}},
        {"corrupt S",
         "corrupt B",
         "new",
         Logs::Failure,
         {{"save.json", "saved"},
          {"save" + aside + ".json", "corrupt S"},
          {"save.bak" + aside + ".json", "corrupt B"}}},
        {"corrupt S",
         nullptr,
         "new",
         Logs::Failure,
         {{"save.json", "saved"}, {"save" + aside + ".json", "corrupt S"}}},
        {"null",
         nullptr,
         "new",
         Logs::Failure,
         {{"save.json", "saved"}, {"save" + aside + ".json", "null"}}},
        {nullptr, "B", "B", kNothing, {{"save.json", "saved"}, {"save.bak.json", "B"}}},
        {nullptr,
         "corrupt B",
         "new",
         Logs::Failure,
         {{"save.json", "saved"}, {"save.bak" + aside + ".json", "corrupt B"}}},
        {nullptr, nullptr, "new", kNothing, {{"save.json", "saved"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stable ? c.stable : "missing") + " / "
                     + (c.backup ? c.backup : "missing"));
        // Files from the previous row would change the result of this one. The folder is made
        // again because Write does not create it.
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
        // The load handler runs once for the file that was finally read; a failed attempt on the
        // current file before it adds nothing.
        EXPECT_EQ(provider->Data()->loaded, std::string(c.loaded) == "new" ? 0 : 1);
        const std::string stablePath = (folders.Persistent() / "save.json").string();
        switch (c.logs) {
        case Logs::Failure:
            // The count is a lower bound that protects the indexing below. The order matters:
            // first the notice, then the error, then a warning.
            ASSERT_GE(console.Entries().size(), 3u);
            EXPECT_EQ(console.Entries()[0],
                      (Runtime::ConsoleEntry{
                          Runtime::LogType::Log,
                          "Failed to load file '" + stablePath + "'. Create new instead.", true}));
            EXPECT_EQ(console.Entries()[1].type, Runtime::LogType::Error);
            EXPECT_EQ(console.Entries()[2].type, Runtime::LogType::Warning);
            break;
        case Logs::FallBack:
            // At once, with the reason and both full paths.
            ASSERT_EQ(console.Entries().size(), 1u);
            EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
            EXPECT_TRUE(console.Entries()[0].message.starts_with("File '" + stablePath
                                                                 + "' could not be read: "))
                << console.Entries()[0].message;
            EXPECT_TRUE(console.Entries()[0].message.ends_with(
                "The backup '" + (folders.Persistent() / "save.bak.json").string()
                + "' was loaded instead."));
            break;
        case Logs::Nothing:
            EXPECT_TRUE(console.Entries().empty());
            break;
        }

        provider->Data()->text = "saved";
        // This save shows what the load remembered. After a fall-back it must set the corrupt file
        // aside, where a plain rotation would put it over the good backup.
        provider->Save();
        EXPECT_EQ(Files(), c.filesAfterSave);
    }
}

// Load, unlike LoadOrCreate, reports its failure by throwing. The three stages have no file, one
// unusable file and two unusable files, and each must give a different exception type.
TEST_F(FileProviderTest, LoadFailuresNameTheFiles) {
    auto provider = MakeProvider();
    try {
        provider->Load();
        // Reached only when nothing was thrown; it records the failure and returns from the test.
        FAIL();
    } catch (const Runtime::FileNotFoundException& error) {
        EXPECT_EQ(error.Message(), "File not found.");
        EXPECT_EQ(error.FileName(), Path("save.json"));
    }

    // The backup is still missing, which does not count as a failure, so the single exception
    // arrives by itself and not inside an aggregate.
    Write("save.json", "null");
    try {
        provider->Load();
        FAIL();
    } catch (const Runtime::InvalidDataException& error) {
        EXPECT_EQ(error.Message(), "File '" + Path("save.json") + "' has invalid data.");
    }

    // Now both attempts fail, and the message lists the current file before the backup. The first
    // parsed but held no object, the second could not be parsed, hence the two wordings.
    Write("save.bak.json", "corrupt");
    try {
        provider->Load();
        FAIL();
    } catch (const Runtime::AggregateException& error) {
        EXPECT_EQ(error.InnerExceptions().size(), 2u);
        EXPECT_TRUE(error.Message().starts_with("One or more errors occurred. (File '"
                                                + Path("save.json") + "' has invalid data.) (File '"
                                                + Path("save.bak.json") + "' could not be read: "))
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
    // The exception comes while the temporary file is being written, before the rotation starts,
    // so S and B must keep their places.
    serializer->failWrite = true;
    EXPECT_THROW(provider->Save(), Runtime::IOException);
    // Only the two names are compared, so the test makes no demand about a partly written
    // temporary file.
    std::map<std::string, std::string> files = Files();
    EXPECT_EQ(files["save.json"], "S");
    EXPECT_EQ(files["save.bak.json"], "B");
}

// A save that fails at any one of its steps, before or after the step, leaves a current file at
// every instant, and the next load gets the new document or the previous one, never a new
// object; after a fall-back to the backup the good backup is never replaced. The same provider
// then saves again.
TEST_F(FileProviderTest, ASaveFailingAtAnyStepLeavesTheNewOrThePreviousDocument) {
    const std::string kept = "save.unreadable-20260101T000000Z.json";

    struct Scenario {
        const char* name;
        const char* stable;
        const char* backup;
        const char* previous;  // what the load before the save got
        // The full list of steps of an undisturbed save. Its length also decides how many failing
        // positions are tried.
        std::vector<std::string> steps;
    };

    // The rotation builds the new backup under a scratch name, since linking or copying does not
    // replace a file in one step. After a fall-back the corrupt file is linked to its "unreadable"
    // name instead, and no step touches the backup.
    const Scenario scenarios[] = {
        {"rotation",
         "S",
         "B",
         "S",
         {"CreateFile save.tmp.json", "Write save.tmp.json", "Close save.tmp.json",
          "LinkOrCopyFile save.json save.bak.tmp.json", "MoveFile save.bak.tmp.json save.bak.json",
          "MoveFile save.tmp.json save.json"}},
        {"after a fall-back to the backup",
         "corrupt S",
         "B",
         "B",
         {"CreateFile save.tmp.json", "Write save.tmp.json", "Close save.tmp.json",
          "LinkOrCopyFile save.json " + kept, "MoveFile save.tmp.json save.json"}},
    };
    for (const Scenario& scenario : scenarios) {
        for (auto when : {FailingStorage::When::Before, FailingStorage::When::After}) {
            // The loop has no bound of its own: it ends at the first index that no step reaches.
            // For the rotation, indexes 0 to 5 fail and 6 lets the save complete; the second
            // scenario completes at 5.
            for (std::size_t step = 0;; ++step) {
                SCOPED_TRACE(std::string(scenario.name) + ", failing "
                             + (when == FailingStorage::When::Before ? "before" : "after")
                             + " step " + std::to_string(step));
                std::filesystem::remove_all(folders.Persistent());
                std::filesystem::create_directories(folders.Persistent());
                Write("save.json", scenario.stable);
                Write("save.bak.json", scenario.backup);
                auto storage = std::make_shared<FailingStorage>("save.json");
                FileProvider<Note> provider("save.json", storage, serializer);
                Runtime::ConsoleCapture console;
                provider.LoadOrCreate();
                ASSERT_EQ(provider.Data()->text, scenario.previous);
                provider.Data()->text = "new";
                // Set only after the load and the new text, so the index counts the operations of
                // this save.
                storage->failAt = step;
                storage->when = when;
                bool failed = false;
                try {
                    provider.Save();
                } catch (const Runtime::IOException&) {
                    failed = true;
                }
                // Checked for completed and failed saves alike, before another provider touches
                // the folder.
                EXPECT_FALSE(storage->currentWentMissing);
                if (!failed) {
                    // Past the last step: the whole save, in its order.
                    EXPECT_EQ(storage->steps, scenario.steps);
                    break;
                }

                // Plays the part of the next program start, with ordinary storage. If the last
                // rename of the rotation fails before it happens, this reads S; if it fails
                // afterwards, the new document is already in place although Save threw.
                auto next = MakeProvider();
                next->LoadOrCreate();
                EXPECT_TRUE(next->Data()->text == "new" || next->Data()->text == scenario.previous)
                    << next->Data()->text;
                // The corrupt current file makes B the only good copy of the previous document, so
                // even a save that failed part-way must not have replaced it.
                if (std::string(scenario.stable) == "corrupt S") {
                    EXPECT_EQ(Files()["save.bak.json"], "B");
                }

                // The same provider goes on with whatever the failed save left in its own state
                // and on disk. Its step count has grown, but no index can match this value.
                storage->failAt = static_cast<std::size_t>(-1);
                provider.Save();
                auto retried = MakeProvider();
                // Load throws when no file can be read, so this cannot pass by silently starting a
                // new object.
                retried->Load();
                EXPECT_EQ(retried->Data()->text, "new");
            }
        }
    }
}

// Deleting covers the temporary file too, which an interrupted save may leave behind. The object
// in memory survives until Clear drops it.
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
