/*
 * Saves and loads a small record through JsonFileProvider in real files, then inspects those files
 * directly to check their form, backup and mode. The fixture supplies the folders and a fixed
 * clock, which makes the name of a set-aside file predictable. Damaged files are written by hand,
 * past the provider, to test its error messages and recovery. The last test uses the JSON
 * serializer alone on memory streams.
 */
#include "host/storage/json_file_provider.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/engine/memory_stream.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Halden::Storage {
namespace {

// The defaults matter: the name "nobody" later shows that a new object was started instead of a
// damaged one being kept.
struct Player {
    std::int32_t coins = 0;
    std::int64_t stamp = 0;
    std::string name = "nobody";
    std::vector<std::int32_t> levels;

    // Ties each key in the file to its member; the bad-input test relies on the key "coins"
    // appearing in an error message.
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("coins", &Player::coins), Runtime::Field("stamp", &Player::stamp),
            Runtime::Field("name", &Player::name), Runtime::Field("levels", &Player::levels)};
    }
};

class JsonFileProviderTest : public ::testing::Test {
protected:
    // The time is in nanoseconds, 1,767,225,600 seconds after the epoch. The file name expected at
    // the end of BadInputTable is derived from it, so the two must change together.
    void SetUp() override { Runtime::Clock::UseManualTime(1'767'225'600'000'000'000); }

    // The clock is set for the whole process, so it is put back for the tests that follow.
    void TearDown() override { Runtime::Clock::UseSystemTime(); }

    // A file that cannot be opened reads as an empty string, so callers have to check the content
    // they get.
    std::string Read(const std::string& name) const {
        std::ifstream file(folders.Persistent() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    // The temporary stream closes the file at the end of the statement. It creates no folder, so
    // the folder must exist.
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(folders.Persistent() / name, std::ios::binary) << content;
    }

    // Each value tests something a plain one would not: a negative number, a number beyond 32
    // bits, a two-byte UTF-8 character and a list whose order would change if it were sorted.
    static void Fill(Player& player) {
        player.coins = -17;
        player.stamp = 9'000'000'000'000;
        player.name = "Ada \xc3\xa9";
        player.levels = {3, 1, 2};
    }

    Engine::ScopedTestFolders folders;
};

TEST_F(JsonFileProviderTest, RoundTripsInEveryForm) {
    struct Case {
        RuntimeMode gzip;
        RuntimeMode bson;
        // Left empty for plain BSON, which begins with its length instead of fixed bytes.
        std::vector<std::uint8_t> magic;  // the first bytes of the file
    };

    const std::vector<Case> cases = {
        {RuntimeMode::Disabled, RuntimeMode::Disabled, {'{', '"'}},
        {RuntimeMode::Player, RuntimeMode::Disabled, {0x1f, 0x8b}},
        {RuntimeMode::Disabled, RuntimeMode::Player, {}},
        {RuntimeMode::Player, RuntimeMode::Player, {0x1f, 0x8b}},
        {RuntimeMode::Editor, RuntimeMode::Disabled, {'{', '"'}},  // an editor-only switch is off
    };
    for (const Case& c : cases) {
        // Puts both modes into one number: 11 is gzip with BSON, 20 is the editor-only gzip case.
        SCOPED_TRACE(static_cast<int>(c.gzip) * 10 + static_cast<int>(c.bson));
        // Starts each form without files, so the backup checked below comes from this round.
        std::filesystem::remove_all(folders.Persistent());
        JsonFileProvider<Player> writer("gamesave.json", c.gzip, c.bson);
        writer.Create();
        Fill(*writer.Data());
        writer.Save();
        // The second save finds an existing file, which is what gives the backup its content.
        writer.Save();

        std::string content = Read("gamesave.json");
        ASSERT_GE(content.size(), 2u);
        if (!c.magic.empty()) {
            EXPECT_EQ(static_cast<std::uint8_t>(content[0]), c.magic[0]);
            EXPECT_EQ(static_cast<std::uint8_t>(content[1]), c.magic[1]);
        } else {
            // A BSON document opens with its total size as a 32-bit little-endian number that
            // counts these four bytes too. An uncompressed file must therefore be exactly that
            // long.
            std::uint32_t length = 0;
            std::memcpy(&length, content.data(), 4);
            EXPECT_EQ(length, content.size());  // one BSON document
        }
        // Both saves wrote the same data, so backup and file must match byte for byte. This holds
        // for gzip as well, because zlib's default header carries no modification time.
        EXPECT_EQ(Read("gamesave.bak.json"), content);
        EXPECT_FALSE(std::filesystem::exists(folders.Persistent() / "gamesave.tmp.json"));

        // A new provider has no data in memory, so the values can only come from the file.
        JsonFileProvider<Player> reader("gamesave.json", c.gzip, c.bson);
        reader.Load();
        EXPECT_EQ(reader.Data()->coins, -17);
        EXPECT_EQ(reader.Data()->stamp, 9'000'000'000'000);
        EXPECT_EQ(reader.Data()->name, "Ada \xc3\xa9");
        EXPECT_EQ(reader.Data()->levels, (std::vector<std::int32_t>{3, 1, 2}));
    }
}

// The form of a file is not detected on loading: a provider has to be set up with the switches the
// file was saved with, and a mismatch fails as invalid data.
TEST_F(JsonFileProviderTest, TheFormIsPartOfTheFile) {
    JsonFileProvider<Player> gzip("save.json", RuntimeMode::Player);
    gzip.Create();
    gzip.Save();
    JsonFileProvider<Player> plain("save.json");
    EXPECT_THROW(plain.Load(), Runtime::InvalidDataException);

    JsonFileProvider<Player> bson("other.json", RuntimeMode::Disabled, RuntimeMode::Player);
    bson.Create();
    bson.Save();
    // Both sides agree on BSON here, so the missing gzip header alone makes the load fail.
    JsonFileProvider<Player> bsonAsGzip("other.json", RuntimeMode::Player, RuntimeMode::Player);
    EXPECT_THROW(bsonAsGzip.Load(), Runtime::InvalidDataException);
}

TEST_F(JsonFileProviderTest, OwnerOnlyFiles) {
    JsonFileProvider<Player> provider("token.json", RuntimeMode::Disabled, RuntimeMode::Disabled,
                                      Engine::FilePermissions::OwnerOnly);
    provider.Create();
    provider.Save();
    // Saves again so that the backup exists; it holds the same content and must be just as
    // private.
    provider.Save();
    for (const char* name : {"token.json", "token.bak.json"}) {
        struct stat info {};

        ASSERT_EQ(::stat((folders.Persistent() / name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

// Each damaged file fails with an error naming the file; LoadOrCreate keeps it aside and starts
// a new object.
TEST_F(JsonFileProviderTest, BadInputTable) {
    std::string bson;
    {
        // Produces a valid document to damage below, so the damaged copies differ from a good file
        // only in the bytes changed here.
        JsonFileProvider<Player> provider("probe.json", RuntimeMode::Disabled, RuntimeMode::Player);
        provider.Create();
        Fill(*provider.Data());
        provider.Save();
        bson = Read("probe.json");
    }
    // The length bytes become ff ff ff 7f, little-endian for 2,147,483,647, the largest signed
    // 32-bit value and far more than the file holds.
    std::string hugeLength = bson;
    hugeLength[0] = hugeLength[1] = hugeLength[2] = '\xff';
    hugeLength[3] = '\x7f';
    // The length at the front stays as it was, so it now claims three bytes more than there are.
    std::string truncatedBson = bson.substr(0, bson.size() - 3);

    struct Case {
        const char* name;
        RuntimeMode bson;
        std::string content;
        const char* alsoNamed;  // a key the message names, if any
    };

    // In the invalid UTF-8 case, c3 announces a two-byte character but 28 cannot continue one. The
    // wrong-type case is the one that expects the message to name a key.
    const std::vector<Case> cases = {
        {"empty json", RuntimeMode::Disabled, "", nullptr},
        {"garbage json", RuntimeMode::Disabled, "\x01\x02zz", nullptr},
        {"truncated json", RuntimeMode::Disabled, "{\"coins\": 5, \"na", nullptr},
        {"wrong type json", RuntimeMode::Disabled, "{\"coins\": \"many\"}", "coins"},
        {"invalid utf-8 json", RuntimeMode::Disabled, "{\"name\": \"\xc3\x28\"}", nullptr},
        {"empty bson", RuntimeMode::Player, "", nullptr},
        {"truncated bson", RuntimeMode::Player, truncatedBson, nullptr},
        {"huge length bson", RuntimeMode::Player, hugeLength, nullptr},
        {"garbage bson", RuntimeMode::Player, "\x05\x00\x00\x00\x07", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folders.Persistent());
        // Needed because Write bypasses the storage, which would otherwise create the folder.
        std::filesystem::create_directories(folders.Persistent());
        Write("save.json", c.content);
        JsonFileProvider<Player> provider("save.json", RuntimeMode::Disabled, c.bson);
        try {
            provider.Load();
            // Records the failure without leaving the test, so recovery and the remaining cases
            // are still checked.
            ADD_FAILURE() << "loaded";
        } catch (const Runtime::Exception& error) {
            std::string message = error.Message();
            EXPECT_TRUE(message.starts_with("File '" + (folders.Persistent() / "save.json").string()
                                            + "' could not be read: "))
                << message;
            if (c.alsoNamed != nullptr) {
                EXPECT_NE(message.find(c.alsoNamed), std::string::npos) << message;
            }
        }
        Runtime::ConsoleCapture console;
        // Uses the provider whose Load has just failed, so that failure must not prevent recovery.
        provider.LoadOrCreate();
        EXPECT_EQ(provider.Data()->name, "nobody");
        EXPECT_EQ(Read("save.unreadable-20260101T000000Z.json"), c.content);
    }
}

// Needs neither files nor the clock, hence no fixture.
TEST(JsonDataSerializerTest, ByteOrderMarkNullAndInvalidText) {
    JsonDataSerializer serializer;
    Engine::MemoryStream withMark(std::vector<std::uint8_t>{0xef, 0xbb, 0xbf, '{', '"', 'c', 'o',
                                                            'i', 'n', 's', '"', ':', '4', '}'});
    auto read = serializer.Deserialize<Player>(withMark);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->coins, 4);
    EXPECT_FALSE(withMark.CanRead());  // closed: leaveOpen is false

    // The JSON text null is valid and gives no object, rather than an error or a default one.
    Engine::MemoryStream null(std::vector<std::uint8_t>{'n', 'u', 'l', 'l'});
    EXPECT_EQ(serializer.Deserialize<Player>(null), nullptr);

    Engine::MemoryStream out;
    Player player;
    // The byte ff never occurs in valid UTF-8.
    player.name = "\xff";
    EXPECT_ANY_THROW(serializer.Serialize(out, player, true));
    EXPECT_TRUE(out.CanWrite());  // left open, also on failure

    player.name = "ok";
    serializer.Serialize(out, player, true);
    EXPECT_EQ(out.Bytes().front(), '{');  // no byte-order mark
}

}  // namespace
}  // namespace Halden::Storage
