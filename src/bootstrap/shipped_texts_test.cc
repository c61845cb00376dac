// The shipped texts against the shipped content: every text key a scene, prefab or settings file
// names has its English text, so no player ever reads a key.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/source_tree.h"

namespace Game {
namespace ShippedTextsTests {

// The table's keys with a non-empty English text (its second column).
std::set<std::string> KeysWithEnglishText() {
    std::ifstream strings(SourceTree::Assets() / "Resources" / "Localization" / "Strings.csv");
    std::set<std::string> keys;
    for (std::string line; std::getline(strings, line);) {
        const std::size_t key_end = line.find(',');
        if (key_end != std::string::npos && key_end + 1 < line.size() && line[key_end + 1] != ',') {
            keys.insert(line.substr(0, key_end));
        }
    }
    return keys;
}

TEST(ShippedTextsTest, EveryTextKeyOfTheShippedContentHasItsEnglishText) {
    const std::set<std::string> texts = KeysWithEnglishText();
    ASSERT_FALSE(texts.empty());
    const std::regex key("\"([a-z0-9]+(?:_[a-z0-9]+)*_key)\"");
    std::map<std::string, std::string> missing;  // key -> the first file naming it
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceTree::Assets())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        std::stringstream content;
        content << file.rdbuf();
        const std::string text = content.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), key);
             it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            if (!texts.contains(name)) {
                missing.emplace(name,
                                entry.path().lexically_relative(SourceTree::Assets()).string());
            }
        }
    }
    EXPECT_THAT(missing, ::testing::IsEmpty());
}

}  // namespace ShippedTextsTests
}  // namespace Game
