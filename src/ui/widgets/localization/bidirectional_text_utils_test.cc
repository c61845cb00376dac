/*
 * Checks the visual-order conversion, the character table behind it and the records that table is
 * made of. Conversions go through the process-wide table, which is loaded on first use, so what a
 * test sees depends on whether the table was loaded before. The ICU library serves as the
 * independent reference for the shipped data. The broken-file test swaps in its own data folder
 * and feeds the loader hand-written bytes, then a generated table.
 */
#include "ui/widgets/localization/bidirectional_text_utils.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "ui/widgets/localization/unicode_table_generator.h"

namespace Loomwork::Localization::Unicode {
namespace {

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

// The reset base matters because the table outlives a single conversion: the broken-file test
// needs an empty slot at its start, and its two-record table must not reach other tests.
class BidirectionalTextUtilsTest : public ::testing::Test, public Runtime::ScopedProcessReset {};

TEST_F(BidirectionalTextUtilsTest, ConvertsRightToLeftRunsIntoVisualOrder) {
    struct Row {
        const char* name;
        std::string text;
        std::string visual;
    };

    // First row traced: three two-byte letters and four ASCII characters make 10 bytes. The
    // letters are written downwards at bytes 8, 6 and 4, then the run " 123" is copied unchanged
    // to bytes 0 to 3. U+FFFD counts as a character that is not right-to-left, so in the invalid
    // rows it forms a run of its own.
    const Row rows[] = {
        {"letters, space, digits", "אבג 123", " 123גבא"},
        {"two words", "אב גד", "דג בא"},
        {"Arabic", "مرحبا", "ابحرم"},
        {"trailing emoji kept whole", "אב😀", "😀בא"},
        {"leading Latin, space kept with it", "OK שלום", "םולשOK "},
        {"no right-to-left character", "Hello, world 123", "Hello, world 123"},
        {"empty", "", ""},
        {"5000 UTF-16 units", Repeat("אב 12", 1000), Repeat(" 12בא", 1000)},
        {"invalid UTF-8",
         "א\xFF"
         "ב",
         "ב\uFFFDא"},
        {"truncated sequence", "א\xD7", "\uFFFDא"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr(row.text), row.visual);
    }
}

TEST_F(BidirectionalTextUtilsTest, TheShippedTableAgreesWithIcuForEveryAssignedCodePoint) {
    UnicodeTable& table = BidirectionalTextUtils::UnicodeTable();
    int rightToLeft = 0;
    for (UChar32 code = 0; code <= 0x10FFFF; ++code) {
        // ICU gives unassigned code points a default direction too, right-to-left in some blocks,
        // so they are left out of the comparison.
        if (!u_isdefined(code)) {
            continue;
        }
        UCharDirection direction = u_charDirection(code);
        bool expected = direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
        ASSERT_EQ(table.IsRtlChar(code), expected) << std::hex << code;
        rightToLeft += expected ? 1 : 0;
    }
    // Equal counts show that the table stores right-to-left characters alone, which is why 'A'
    // below is Undefined and not LeftToRight.
    EXPECT_EQ(static_cast<int>(table.Records().size()), rightToLeft);
    EXPECT_EQ(table.GetBidirectionalCategory(0x05D0), BidirectionalCategory::RightToLeft);
    EXPECT_EQ(table.GetBidirectionalCategory(0x0627), BidirectionalCategory::RightToLeftArabic);
    EXPECT_EQ(table.GetBidirectionalCategory(0x10800), BidirectionalCategory::RightToLeft);
    EXPECT_EQ(table.GetBidirectionalCategory('A'), BidirectionalCategory::Undefined);
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int value : values) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

TEST_F(BidirectionalTextUtilsTest, BrokenTablesFailTheLoadAndTheNextUseTriesAgain) {
    try {
        UnicodeTable::Read(Bytes({2, 0, 0, 0, 0, 0, 0, 0}));
        FAIL() << "no error";
    } catch (const Runtime::FormatException& error) {
        EXPECT_EQ(error.Message(), "Not supported version on file (2).");
    }
    // Numbers are little-endian: version 1, a count of 2, then one five-byte record (code 0x05D0,
    // category 2). The second promised record is absent, so reading runs out of bytes. The next
    // input ends inside the version, and the last one repeats a code, which is an argument error.
    EXPECT_THROW(UnicodeTable::Read(Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0xD0, 0x05, 0, 0, 2})),
                 Runtime::EndOfStreamException);
    EXPECT_THROW(UnicodeTable::Read(Bytes({1, 0, 0})), Runtime::EndOfStreamException);
    EXPECT_THROW(UnicodeTable::Read(
                     Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0xD0, 0x05, 0, 0, 2, 0xD0, 0x05, 0, 0, 2})),
                 Runtime::ArgumentException);

    Engine::ScopedTestFolders folders;
    std::filesystem::create_directories(folders.Data() / "Resources");
    auto writeTable = [&](const std::vector<std::uint8_t>& bytes) {
        std::ofstream(folders.Data() / "Resources" / "UnicodeTable.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    };
    // The slot is filled after the table has been built, so a failed load leaves it empty and the
    // next call reads the file again. A successful load is kept, so rewriting the file after that
    // would change nothing.
    writeTable(Bytes({2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_THROW(BidirectionalTextUtils::ConvertToLtr("א"), Runtime::FormatException);
    writeTable(GenerateUnicodeTable("05D0;HEBREW LETTER ALEF;Lo;0;R;;;;;N;;;;;\n"
                                    "0041;LATIN CAPITAL LETTER A;Lu;0;L;;;;;N;;;;0061;\n"
                                    "\n"
                                    "0627;ARABIC LETTER ALEF;Lo;0;AL;;;;;N;;;;;\n"));
    // Two records from four lines: the blank line is skipped and the left-to-right letter is not
    // stored.
    EXPECT_EQ(BidirectionalTextUtils::UnicodeTable().Records().size(), 2u);
    // The Hebrew and the Arabic letter have different categories but share one run, so they are
    // reversed together.
    EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr("אا A"), " Aاא");
    EXPECT_THROW(GenerateUnicodeTable("not a line\n"), Runtime::FormatException);
}

TEST(UnicodeTableRecordTest, ParsesUnicodeDataLinesAndRoundTrips) {
    struct Row {
        const char* line;
        UnicodeTableRecord record;
    };

    // A digit's class EN has no category of its own and parses to Undefined. The code 10800 does
    // not fit in 16 bits, so it shows that records keep wider codes.
    const Row rows[] = {
        {"05D0;HEBREW LETTER ALEF;Lo;0;R;;;;;N;;;;;", {0x05D0, BidirectionalCategory::RightToLeft}},
        {"0627;ARABIC LETTER ALEF;Lo;0;AL;;;;;N;;;;;",
         {0x0627, BidirectionalCategory::RightToLeftArabic}},
        {"0041;LATIN CAPITAL LETTER A;Lu;0;L;;;;;N;;;;0061;",
         {0x41, BidirectionalCategory::LeftToRight}},
        {"0031;DIGIT ONE;Nd;0;EN;;1;1;1;N;;;;;", {0x31, BidirectionalCategory::Undefined}},
        {"10800;CYPRIOT SYLLABLE A;Lo;0;R;;;;;N;;;;;",
         {0x10800, BidirectionalCategory::RightToLeft}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        UnicodeTableRecord record = UnicodeTableRecord::Parse(row.line);
        EXPECT_EQ(record, row.record);
        std::vector<std::uint8_t> bytes;
        record.Write(bytes);
        std::span<const std::uint8_t> view(bytes);
        // Read advances the span it is given, so the empty view afterwards proves that it consumed
        // exactly the bytes Write produced.
        EXPECT_EQ(UnicodeTableRecord::Read(view), record);
        EXPECT_TRUE(view.empty());
    }
}

}  // namespace
}  // namespace Loomwork::Localization::Unicode
