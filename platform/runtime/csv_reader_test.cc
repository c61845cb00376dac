/*
 * Feeds a table of small texts through the reader and compares the complete list of rows for each.
 */
#include "platform/runtime/csv_reader.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Runtime {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// ReadRow clears and refills the same vector, so each row is copied out before the next call.
Rows ReadAll(std::string_view text) {
    CsvReader reader(text);
    Rows rows;
    std::vector<std::string> fields;
    while (reader.ReadRow(fields)) {
        rows.push_back(fields);
    }
    return rows;
}

TEST(CsvReaderTest, ReadsRowsWithQuotingLineEndsAndBlankLines) {
    struct Row {
        const char* text;
        Rows rows;
    };

    // Edge cases include a trailing comma giving an empty last field, two commas giving three
    // empty fields, and empty text giving no rows at all.
    const Row cases[] = {
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,\r\n", {{"a", "b"}, {"c", ""}}},
        {"\xEF\xBB\xBFkey,+\n", {{"key", "+"}}},
        {"a\n\n\r\nb\n\n", {{"a"}, {"b"}}},
        {"\"x,y\",\"say \"\"hi\"\"\",\"two\nlines\"\nz",
         {{"x,y", "say \"hi\"", "two\nlines"}, {"z"}}},
        {",,", {{"", "", ""}}},
        {"\"open,quote", {{"open,quote"}}},
        {"", {}},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ReadAll(row.text), row.rows);
    }
}

}  // namespace
}  // namespace Runtime
