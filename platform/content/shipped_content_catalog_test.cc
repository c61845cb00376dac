#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/content/bundle_hash.h"
#include "platform/content/content_catalog.h"
#include "testing/source_tree.h"

namespace Content {
namespace {

// A device keeps a group's copy under the hash the catalogue lists: a built-in bundle changed
// without its catalogue's size and hash (scripts/content-catalog writes them) would fail its
// download or never replace the old copy.
TEST(ShippedContentCatalogTest, ListsEachBuiltInBundlesSizeAndHash) {
    const auto folder = SourceTree::Assets() / "Content";
    const ContentCatalog catalog = ContentCatalog::Load((folder / "catalog.json").string());
    ASSERT_FALSE(catalog.Groups.empty());
    for (const auto& [name, group] : catalog.Groups) {
        std::ifstream file(folder / (name + ".bundle"), std::ios::binary);
        ASSERT_TRUE(file) << name;
        const std::string bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
        EXPECT_EQ(group.Size, static_cast<std::int64_t>(bytes.size()))
            << name << ": run scripts/content-catalog";
        EXPECT_EQ(group.Hash, BundleHash::Of(bytes)) << name << ": run scripts/content-catalog";
    }
}

}  // namespace
}  // namespace Content
