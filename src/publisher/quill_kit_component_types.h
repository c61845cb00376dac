#pragma once

// The publisher SDK's scene components, as its templates name them.

namespace QuillKitInternal {

void RegisterComponentTypes();

}  // namespace QuillKitInternal
