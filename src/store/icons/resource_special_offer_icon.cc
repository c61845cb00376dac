/*
 * Turns an offer's id, size and icon index into a factory key and asks the icon factory for the
 * picture of that key. Create builds the key with IconKey, gets the icon under the given parent
 * and then sets the layer. The requested key has to match what a template's Type() returns, so the
 * names joined in IconKey and in Type() must stay in step.
 */
#include "store/icons/resource_special_offer_icon.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "store/icons/store_icons_component_types.h"

namespace Game {

bool ResourceSpecialOfferIcon::IsRemoteOfferID(std::string_view id) {
    return id.starts_with("offer");
}

// Zero and negative indices also fall to the universal picture, so no index is rejected.
std::string ResourceSpecialOfferIcon::GetIconIdFromIndex(int index) {
    switch (index) {
    case 1:
        return std::string(GoblinIconName);
    case 2:
        return std::string(GoblinsIconName);
    default:
        return std::string(UniversalIconName);
    }
}

std::string ResourceSpecialOfferIcon::IconKey(std::string_view id, bool small, int iconIndex) {
    std::string key = IsRemoteOfferID(id) ? GetIconIdFromIndex(iconIndex) : std::string(id);
    if (small) {
        // The small pictures exist of the universal icon only.
        if (key == GoblinIconName || key == GoblinsIconName) {
            // For "offer_spring" with index 2 the key is "offer3" at first, goes back to "offer1"
            // here and ends as "offer1small". This has to come before the suffix, because the
            // comparison is with the bare names.
            key = UniversalIconName;
        }
        key += SmallSuffix;
    }
    return key;
}

Engine::Ref<ResourceSpecialOfferIcon> ResourceSpecialOfferIcon::Create(std::string_view id,
                                                                       bool small, int layer,
                                                                       Engine::Transform* parent,
                                                                       int iconIndex) {
    const Engine::Ref<ResourceSpecialOfferIconFactory>& factory =
        ResourceSpecialOfferIconFactory::Instance();
    // Without a factory the result is an empty reference, so callers must test it before use.
    if (!factory) {
        return {};
    }
    Engine::Ref<ResourceSpecialOfferIcon> icon =
        factory->Create(IconKey(id, small, iconIndex), parent);
    if (icon) {
        icon->Initialize(layer);
    }
    return icon;
}

void ResourceSpecialOfferIcon::Initialize(int layer) {
    Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(SceneObject().Get(), layer);
}

std::string ResourceSpecialOfferIcon::Type() const {
    return _offerId + TypedFactoryProduct<std::string>::Type();
}

RUNTIME_RECORD_CONVERSIONS(ResourceSpecialOfferIcon)
RUNTIME_RECORD_CONVERSIONS(ResourceSpecialOfferIconFactory)

void RegisterResourceSpecialOfferIconComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceSpecialOfferIcon>();
    ComponentTypes::Register<ResourceSpecialOfferIconFactory>();
}

}  // namespace Game
