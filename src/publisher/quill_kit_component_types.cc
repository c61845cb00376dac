/*
 * Registers the SDK's scene component classes, and the engine's video player, with the engine's
 * type registry.
 */
#include "publisher/quill_kit_component_types.h"

#include "platform/engine/component_types.h"
#include "platform/engine/video_player.h"
#include "publisher/cross_promo.h"
#include "publisher/promo_box_resizer.h"
#include "publisher/quill_kit_auth_button.h"
#include "publisher/quill_kit_interstitial_circle_popup.h"

namespace QuillKitInternal {

// No static initialiser does this, so the types are registered only once this has been called.
void RegisterComponentTypes() {
    Engine::ComponentTypes::Register<QuillKitInterstitialCirclePopup>();
    Engine::ComponentTypes::Register<CrossPromo>();
    Engine::ComponentTypes::Register<Engine::VideoPlayer>();
    Engine::ComponentTypes::Register<PromoBoxResizer>();
    Engine::ComponentTypes::Register<QuillKitAuthButton>();
}

}  // namespace QuillKitInternal
