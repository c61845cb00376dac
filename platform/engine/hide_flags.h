#pragma once

// Marks that keep an object out of editor views, saved scenes and the unloading of unused assets.
// Headless, they are stored and read back; nothing else looks at them yet.

#include "platform/runtime/flags.h"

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
RUNTIME_FLAG_ENUM(HideFlags)

}  // namespace Engine
