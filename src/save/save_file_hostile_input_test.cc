// Hostile save files, each through the game's loader and through save-dump: deep nesting,
// truncations, wrong types, text and keys that are not UTF-8, lying length prefixes. Each gives
// its clear message naming the key path; nothing crashes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_reader.h"
#include "platform/runtime/exception.h"
#include "save/game_save_data.h"
#include "save/save_dump.h"

namespace Game {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

// Writes the low byte first, as BSON stores its integers: 0x0102 becomes 02 01 00 00. The value is
// unsigned, so the shifts bring in zeros.
void AppendInt32(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A BSON element: its type byte, its key, its value's bytes.
Bytes Element(std::uint8_t type, std::string_view key, const Bytes& value) {
    Bytes bytes{type};
    bytes.insert(bytes.end(), key.begin(), key.end());
    // BSON keys have no length and end at the first zero byte, so a key passed here must not hold
    // one.
    bytes.push_back(0);
    bytes.insert(bytes.end(), value.begin(), value.end());
    return bytes;
}

// Wraps finished elements as one document. The body is collected first because the length in front
// of it depends on the size of all the elements.
Bytes Document(const std::vector<Bytes>& elements) {
    Bytes body;
    for (const Bytes& element : elements) {
        body.insert(body.end(), element.begin(), element.end());
    }
    Bytes bytes;
    // The length counts itself (4 bytes) and the terminator (1 byte), so an empty document has
    // length 5.
    AppendInt32(bytes, static_cast<std::uint32_t>(body.size() + 5));
    bytes.insert(bytes.end(), body.begin(), body.end());
    bytes.push_back(0);
    return bytes;
}

// A negative value keeps its two's complement bits through the cast: -1 becomes FF FF FF FF.
Bytes Int32(std::int32_t value) {
    Bytes bytes;
    AppendInt32(bytes, static_cast<std::uint32_t>(value));
    return bytes;
}

// The value of a BSON string. Its length counts the closing zero but not the prefix itself, so
// "Ann" gets 4. The text is copied unchecked, which lets the cases carry bytes that are not UTF-8.
Bytes String(std::string_view text) {
    Bytes bytes;
    AppendInt32(bytes, static_cast<std::uint32_t>(text.size() + 1));
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// `depth` documents (or arrays) inside one another, the root holding `key`; built from the
// outside in, since a copy per level would take quadratic time.
Bytes Nested(std::size_t depth, std::string_view key, bool arrays = false) {
    // The type byte belongs to the element that holds the inner document. BSON arrays are
    // documents with the index as key, hence "0" for the single entry.
    const std::uint8_t type = arrays ? 0x04 : 0x03;
    const std::string_view innerKey = arrays ? "0" : "a";
    std::vector<std::uint32_t> lengths(depth, 5);  // the innermost is empty
    // Lengths are worked out from the inside outwards, as each one contains the next. With depth 2
    // and key "Deep" the root is 4 + 1 + 4 + 1 + 5 + 1 = 16 bytes. The depth must be at least 1,
    // or depth - 1 wraps around.
    for (std::size_t level = depth - 1; level-- > 0;) {
        std::string_view name = level == 0 ? key : innerKey;
        lengths[level] =
            static_cast<std::uint32_t>(4 + 1 + name.size() + 1 + lengths[level + 1] + 1);
    }
    Bytes bytes;
    // Writes the opening of each level but the innermost: length, type and key. The terminators
    // can wait, because nothing follows an inner document except the zeros that close the outer
    // ones.
    for (std::size_t level = 0; level + 1 < depth; ++level) {
        std::string_view name = level == 0 ? key : innerKey;
        AppendInt32(bytes, lengths[level]);
        bytes.push_back(type);
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
    }
    AppendInt32(bytes, 5);
    bytes.insert(bytes.end(), depth, 0);  // the innermost's terminator, then every other one
    return bytes;
}

// The message at the first level past the readers' limit inside Nested(depth, key).
std::string TooDeep(std::string_view key, bool arrays = false) {
    // The root is level 1 and the value of the key is level 2, so each further segment goes one
    // level deeper. With a limit of 3 the loop would add two segments, and key.a.a would name the
    // document at level 4.
    std::string path(key);
    for (std::size_t level = 2; level < Runtime::DataReader::kMaxDepth + 1; ++level) {
        path += arrays ? "[0]" : ".a";
    }
    return path + ": document nested too deeply";
}

TEST(SaveFileHostileInput, EachFileGivesItsMessageToTheLoaderAndToSaveDump) {
    const Bytes save = Runtime::ToBson(GameSaveData().AsRecord());
    Bytes truncated(save.begin(), save.end() - 10);
    Bytes hugeLength = save;
    // Stored low byte first, FF FF FF 7F reads as 2147483647, the largest signed 32-bit length.
    hugeLength[0] = hugeLength[1] = hugeLength[2] = 0xFF;
    hugeLength[3] = 0x7F;
    Bytes lyingString = Document({Element(0x02, "PlayerName", String("Ann"))});
    lyingString[15] = 200;  // the string's length prefix, far past the document's end

    // The loader and the dump have separate expectations because the loader also knows which type
    // a key should have. An int32 under PlayerName is an error to the loader but shows as plain
    // JSON in the dump.
    struct Case {
        const char* name;
        Bytes bytes;
        std::string loadError;  // empty: the save loads
        std::string dumpError;  // empty: the file is shown
        std::string loadWarning = {};
    };

    const std::vector<Case> cases = {
        {"201 levels", Nested(201, "Deep"), TooDeep("Deep"), TooDeep("Deep")},
        {"10,000 levels", Nested(10'000, "Deep"), TooDeep("Deep"), TooDeep("Deep")},
        {"100,000 levels", Nested(100'000, "Deep"), TooDeep("Deep"), TooDeep("Deep")},
        {"100,000 arrays in a record", Nested(100'000, "Regatta", true),
         "Regatta: expected document, got array", TooDeep("Regatta", true)},
        {"too short", Bytes{1, 2, 3}, "truncated BSON document of 3 bytes",
         "truncated BSON document of 3 bytes"},
        {"truncated", truncated,
         "BSON length prefix " + std::to_string(save.size()) + " does not match the "
             + std::to_string(truncated.size()) + " bytes of the document",
         "BSON length prefix " + std::to_string(save.size()) + " does not match"},
        {"huge length prefix", hugeLength, "BSON length prefix 2147483647 does not match",
         "BSON length prefix 2147483647 does not match"},
        {"string running past the end", lyingString, "damaged BSON data at byte",
         "damaged BSON data at byte"},
        {"wrong type", Document({Element(0x10, "PlayerName", Int32(5))}),
         "PlayerName: expected string, got int32", ""},
        {"string not UTF-8", Document({Element(0x02, "PlayerName", String("\xFF"))}),
         "PlayerName: string is not valid UTF-8", "PlayerName: string is not valid UTF-8"},
        {"root key not UTF-8", Document({Element(0x10, "\xFFx", Int32(1))}), "",
         "?x: key is not valid UTF-8", "?x: the key is not valid UTF-8; the value is skipped"},
        {"map key not UTF-8",
         Document(
             {Element(0x03, "_resourceStorages", Document({Element(0x03, "\xFF", Document({}))}))}),
         "_resourceStorages.?: key is not valid UTF-8",
         "_resourceStorages.?: key is not valid UTF-8"},
    };

    Engine::ScopedTestFolders folders;
    const std::filesystem::path file = folders.Persistent() / GameSaveData::kFileName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the provider opens it. Truncating removes the bytes of the
        // previous case.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));

        // Created anew for each case and before the load, so the entry count below is not mixed
        // with warnings from earlier cases.
        Runtime::ConsoleCapture console;
        auto provider = GameSaveData::CreateDataProvider();
        try {
            provider->Load();
            EXPECT_EQ(c.loadError, "") << "loaded";
        } catch (const Runtime::InvalidDataException& error) {
            EXPECT_THAT(error.Message(), HasSubstr("File '" + file.string()
                                                   + "' could not be read: " + c.loadError));
        }
        if (!c.loadWarning.empty()) {
            // An assertion that stops the test, since the next line reads the first entry and must
            // not do so on an empty list.
            ASSERT_EQ(console.Entries().size(), 1u);
            EXPECT_EQ(console.Entries()[0].message, c.loadWarning);
        }

        try {
            SaveDump::ToReadableJson(c.bytes);
            EXPECT_EQ(c.dumpError, "") << "shown";
        } catch (const Runtime::InvalidDataException& error) {
            // An empty string is a substring of any message, so the check below would pass for a
            // case that expects no error; this line catches that.
            EXPECT_NE(c.dumpError, "");
            EXPECT_THAT(error.Message(), HasSubstr(c.dumpError));
        }
    }
}

}  // namespace
}  // namespace Game
