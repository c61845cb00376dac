/*
 * Derives both paths from GAME_SOURCE_DIR, which the build must define for this unit.
 */
#include "testing/source_tree.h"

namespace SourceTree {

std::filesystem::path Root() {
    return GAME_SOURCE_DIR;
}

std::filesystem::path Assets() {
    return Root() / "assets";
}

}  // namespace SourceTree
