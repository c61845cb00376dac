/*
 * Checks how the text of the embedded saves index becomes collections, both through Parse directly
 * and through a file that the fixture writes into a scoped data folder. An index is a run of
 * blocks: a name line, a count line, then that many save lines. The static queries take no index
 * argument, so a test that needs content calls WriteIndex before its first query.
 */
#include "host/framework/embedded_saves_repository.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

class EmbeddedSavesRepositoryTest : public ::testing::Test {
protected:
    void WriteIndex(const std::string& text) {
        std::filesystem::create_directories(folders.Data() / "Resources/Saves");
        // The temporary stream closes at the end of this statement, so the text is complete before
        // a query reads it. Binary mode keeps the line ends as given.
        std::ofstream(folders.Data() / "Resources/Saves/_EmbeddedSavesRepository.txt",
                      std::ios::binary)
            << text;
    }

    Engine::ScopedTestFolders folders;
};

TEST_F(EmbeddedSavesRepositoryTest, AnEmptyLineEndsTheIndex) {
    // After "Town" and its two saves, the empty line stands where the next name would be, so the
    // "Later" block is not read.
    WriteIndex("Town\n2\na\nb\n\nLater\n1\nc\n");
    EXPECT_EQ(EmbeddedSavesRepository::GetCollections(), std::vector<std::string>{"Town"});
    EXPECT_TRUE(EmbeddedSavesRepository::ContainsCollection("town"));
    EXPECT_TRUE(EmbeddedSavesRepository::ContainsSave("TOWN", "a"));
    // Collection names match in any case, save names only exactly.
    EXPECT_FALSE(EmbeddedSavesRepository::ContainsSave("Town", "A"));
    EXPECT_FALSE(EmbeddedSavesRepository::ContainsSave("Later", "c"));
    EXPECT_THROW(EmbeddedSavesRepository::GetSaves("Later"), Runtime::KeyNotFoundException);
}

TEST_F(EmbeddedSavesRepositoryTest, ParseTable) {
    using Index = EmbeddedSavesRepository::Index;
    using C = EmbeddedSavesRepository::Collection;
    auto names = [](const Index& index) {
        std::vector<std::pair<std::string, std::vector<std::string>>> out;
        for (const C& c : index) {
            out.emplace_back(c.name, c.saves);
        }
        return out;
    };
    using Out = std::vector<std::pair<std::string, std::vector<std::string>>>;
    EXPECT_EQ(names(EmbeddedSavesRepository::Parse("")), Out{});
    // CRLF and a lone CR both end a line, and a count of 0 gives a collection without saves.
    EXPECT_EQ(names(EmbeddedSavesRepository::Parse("A\r\n1\r\nx\r\nB\r0\r")),
              (Out{{"A", {"x"}}, {"B", {}}}));
    // Three saves are announced and one line is left, so the other two come out as empty strings.
    EXPECT_EQ(names(EmbeddedSavesRepository::Parse("A\n3\nx")), (Out{{"A", {"x", "", ""}}}));
    // Blanks around the count are accepted, and a negative count reads as no saves.
    EXPECT_EQ(names(EmbeddedSavesRepository::Parse("A\n -1 \n")), (Out{{"A", {}}}));

    // In order: a count that is no number, an empty count, no count line, a name repeated in other
    // case, a count too large for a 32-bit int, and one that fits but is still refused.
    for (const char* bad :
         {"A\ntwo\nx\n", "A\n\n", "A\n", "A\n0\na\n0\n", "A\n99999999999\n", "A\n2000000000\n"}) {
        EXPECT_ANY_THROW(EmbeddedSavesRepository::Parse(bad)) << bad;
    }
}

TEST_F(EmbeddedSavesRepositoryTest, AMalformedIndexFailsEveryAccess) {
    WriteIndex("Town\nmany\n");
    EXPECT_THROW(EmbeddedSavesRepository::GetCollections(), Runtime::FormatException);
    // The second query throws as well: the first failure does not leave an empty index behind.
    EXPECT_THROW(EmbeddedSavesRepository::ContainsCollection("Town"), Runtime::FormatException);
}

TEST_F(EmbeddedSavesRepositoryTest, AMissingResourceIsAnEmptyIndex) {
    EXPECT_TRUE(EmbeddedSavesRepository::GetCollections().empty());
    EXPECT_FALSE(EmbeddedSavesRepository::ContainsSave("Town", "a"));
}

}  // namespace
}  // namespace Loomwork
