#include "publisher/quill_kit_component_types.h"

#include "platform/engine/component_types.h"
#include "publisher/quill_kit_interstitial_circle_popup.h"

namespace QuillKitInternal {

void RegisterComponentTypes() {
    Engine::ComponentTypes::Register<QuillKitInterstitialCirclePopup>();
}

}  // namespace QuillKitInternal
