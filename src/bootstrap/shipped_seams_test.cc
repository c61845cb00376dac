// The seams' list against the code and the docs: every virtual member of every seam is listed
// as a hook, and docs/ARCHITECTURE.md's ledger names exactly the hooks the shipped composition
// leaves at their base answers.

#include "bootstrap/shipped_seams.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootstrap/shipped_game.h"
#include "platform/engine/scene_test_support.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

using Hooks = std::set<std::string>;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The body of `class name ... { ... }` in a header, braces matched; empty when it has none.
std::string ClassBody(const std::string& text, const std::string& name) {
    const std::regex head("class\\s+" + name + "\\b[^;{]*\\{");
    std::smatch found;
    if (!std::regex_search(text, found, head)) {
        return {};
    }
    const std::size_t begin = static_cast<std::size_t>(found.position(0) + found.length(0));
    int depth = 1;
    for (std::size_t at = begin; at < text.size(); ++at) {
        depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
        if (depth == 0) {
            return text.substr(begin, at - begin);
        }
    }
    return {};
}

// The names of the virtual members a class body declares, its destructor left out.
Hooks VirtualMembers(const std::string& body) {
    static const std::regex member("virtual\\s+[^;{}()~]*?\\b(\\w+)\\s*\\(");
    Hooks names;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), member);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1]);
    }
    return names;
}

std::map<std::string, Hooks> ListedHooks(const std::vector<SeamHook>& hooks) {
    std::map<std::string, Hooks> listed;
    for (const SeamHook& hook : hooks) {
        listed[hook.seam].insert(hook.hook);
    }
    return listed;
}

class ShippedSeamsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ~ShippedSeamsTest() override { WithdrawShippedGame(); }
};

// A hook added to a seam and not to the list, or a seam of its own that the list lacks, would
// escape the ledger.
TEST_F(ShippedSeamsTest, TheListHoldsEverySeamWithEachOfItsHooks) {
    const std::vector<SeamHook> hooks = ShippedSeamHooks();
    const std::map<std::string, Hooks> listed = ListedHooks(hooks);
    std::map<std::string, std::string> headers;
    for (const SeamHook& hook : hooks) {
        headers[hook.seam] = hook.header;
    }
    for (const auto& [seam, header] : headers) {
        EXPECT_EQ(VirtualMembers(ClassBody(ReadFile(SourceTree::Root() / header), seam)),
                  listed.at(seam))
            << seam << " in " << header;
    }

    static const std::regex current("static\\s+(\\w+)\\s*&\\s*Current\\(\\)");
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(SourceTree::Root() / "src")) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        const std::string text = ReadFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), current);
             it != std::sregex_iterator(); ++it) {
            const std::string seam = (*it)[1];
            if (!VirtualMembers(ClassBody(text, seam)).empty()) {
                EXPECT_TRUE(listed.contains(seam)) << seam << " in " << entry.path();
            }
        }
    }
}

// The ledger's rows: "| `Seam` | `Hook`, `Hook` | what they wait for |" under its heading.
std::map<std::string, Hooks> LedgerRows(const std::string& document) {
    const std::size_t begin = document.find("\n## Seams ledger\n");
    const std::size_t end = document.find("\n## ", begin + 1);
    const std::string section = document.substr(begin, end - begin);
    static const std::regex row("\\n\\| `(\\w+)` \\| ([^|]+) \\|");
    static const std::regex name("`(\\w+)`");
    std::map<std::string, Hooks> rows;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), row);
         it != std::sregex_iterator(); ++it) {
        const std::string names = (*it)[2];
        for (auto each = std::sregex_iterator(names.begin(), names.end(), name);
             each != std::sregex_iterator(); ++each) {
            rows[(*it)[1]].insert((*each)[1]);
        }
    }
    return rows;
}

// Each seam answered by the composition is installed as listed, and the ledger names exactly the
// hooks that keep their base answers ("not there").
TEST_F(ShippedSeamsTest, TheLedgerNamesExactlyTheHooksLeftAtTheirBaseAnswers) {
    ComposeShippedGame();
    std::map<std::string, Hooks> atBase;
    for (const SeamHook& hook : ShippedSeamHooks()) {
        if (hook.AtBaseAnswer()) {
            atBase[hook.seam].insert(hook.hook);
        } else {
            EXPECT_NE(hook.installed, hook.seam) << hook.seam << " is answered but not installed";
        }
    }
    const std::string document = ReadFile(SourceTree::Root() / "docs" / "ARCHITECTURE.md");
    ASSERT_NE(document.find("\n## Seams ledger\n"), std::string::npos);
    EXPECT_EQ(LedgerRows(document), atBase);
}

// Withdrawn, the composition leaves every seam at its base answers, as before it.
TEST_F(ShippedSeamsTest, WithdrawingTheGamePutsEverySeamBackToItsBaseAnswers) {
    ComposeShippedGame();
    WithdrawShippedGame();
    for (const SeamHook& hook : ShippedSeamHooks()) {
        EXPECT_EQ(hook.installed, hook.seam) << hook.seam << " keeps " << hook.installed;
    }
}

}  // namespace
}  // namespace Game
