#include "publisher/quill_kit_assets.h"

#include "platform/engine/resources.h"

namespace QuillKitInternal {

Engine::Ref<QuillKitAssets> QuillKitAssets::Instance() {
    // The resources keep the loaded asset, so each call finds the same one.
    return Engine::Resources::Load<QuillKitAssets>(kResourceName);
}

}  // namespace QuillKitInternal
