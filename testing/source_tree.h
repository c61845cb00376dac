#pragma once

// Where the checkout lies, for tests that read its files (the built-in content, recorded test
// data). Only source_tree.cc is compiled with the checkout's path, so every test unit compiles
// alike in every clone and worktree and is shared through the compiler cache.

#include <filesystem>

namespace SourceTree {

// The folder the build was configured from.
[[nodiscard]] std::filesystem::path Root();

// The built-in content: Root() / "assets".
[[nodiscard]] std::filesystem::path Assets();

}  // namespace SourceTree
