#pragma once

// Marks that keep an object out of editor views, saved scenes and the unloading of unused assets.
// Headless, they are stored and read back; nothing else looks at them yet.

namespace Engine {

enum class HideFlags : int {
    None = 0,
    HideInHierarchy = 1,
    HideInPropertyEditor = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,  // DontSaveInEditor | DontSaveInBuild | DontUnloadUnusedAsset
    HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Engine
