/*
 * Rebuilds a previewed offer icon under a 3D scene's holder on request, and turns a swatch
 * button's click into an event that carries the swatch itself. Both components do nothing when the
 * parts they need are unset.
 */
#include "store/icons/offer_icon_previews.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "store/icons/resource_special_offer_icon.h"
#include "store/icons/store_icons_component_types.h"
#include "world/object_layer.h"

namespace Game {

void ResourceOfferScreenButtonIconTest::UpdateIcon() {
    if (!_ui3DScene || _ui3DScene->Holder() == nullptr) {
        return;
    }
    Engine::Transform& holder = *_ui3DScene->Holder();
    // The argument true includes inactive children, so a hidden icon is replaced too.
    const auto shown =
        holder.SceneObject()->GetComponentsInChildren<ResourceSpecialOfferIcon>(true);
    if (!shown.empty()) {
        Tarn::Extensions::EngineClassesExtensions::SafeDestroy(shown.front()->SceneObject().Get());
    }
    (void)ResourceSpecialOfferIcon::Create(_offerId, false, ObjectLayer::Render3Dto2D(), &holder,
                                           0);
}

void IcelandButton::Awake() {
    if (_button) {
        // The handler captures this, so the subscription is kept in a member and ends with the
        // component.
        _clicked = _button->OnClick.Subscribe([this] { SetIcelandColor(); });
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceOfferScreenButtonIconTest)
RUNTIME_RECORD_CONVERSIONS(IcelandButton)

void RegisterOfferIconPreviewsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceOfferScreenButtonIconTest>();
    ComponentTypes::Register<IcelandButton>();
}

}  // namespace Game
