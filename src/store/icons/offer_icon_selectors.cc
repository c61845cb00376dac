/*
 * Turns an offer's rewards and skin indices into visible meshes, objects and template copies.
 * SmartOfferIcon reduces rewards to a list of types and hands one to each slot; the slot's
 * OfferIconResourceSelector then swaps its copies, and mesh skins are applied last.
 * SkinnedOfferIcon makes no copies and only drives its index selectors and two toggled objects.
 * Unset references are skipped throughout, so a partly wired icon still shows the rest.
 */
#include "store/icons/offer_icon_selectors.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/resource_extensions.h"
#include "store/icons/store_icons_component_types.h"
#include "world/helpers.h"
#include "world/object_layer.h"

namespace Game {

using ResourceExtensions::IsGem;

// With three entries, 5 becomes 2 and -4 becomes 0. The count is tested first because std::clamp
// is undefined when the upper bound, here -1, is below the lower.
int IndexBasedSelector::ClampedIndex(int idx, int count) {
    return count > 0 ? std::clamp(idx, 0, count - 1) : -1;
}

void MeshSelector::Select(int idx) {
    const int index = ClampedIndex(idx, SkinsCount());
    if (index >= 0 && _meshFilter) {
        _meshFilter->SetSharedMesh(_meshes[index]);
    }
}

void SkinnedMeshSelector::Select(int idx) {
    const int index = ClampedIndex(idx, SkinsCount());
    if (index >= 0 && _meshRenderer) {
        _meshRenderer->SetSharedMesh(_meshes[index]);
    }
}

void ObjectsSkinSelector::Select(int idx) {
    const int index = ClampedIndex(idx, SkinsCount());
    if (index < 0) {
        return;
    }
    // Unset entries are skipped but keep their index; choosing one hides all the others and shows
    // nothing.
    for (int i = 0; i < SkinsCount(); ++i) {
        if (_objects[i]) {
            _objects[i]->SetActive(i == index);
        }
    }
}

bool OfferIconResourceSelector::ResourceIcon::StandsFor(ResourceType type) const {
    return resourceType == type || std::ranges::find(resourceTypes, type) != resourceTypes.end();
}

// Runs before each new selection and on destruction. Clearing the list keeps a later call from
// destroying the same objects twice.
void OfferIconResourceSelector::DestroyCopies() {
    for (const Engine::Ref<Engine::SceneObject>& copy : _copies) {
        Tarn::Extensions::EngineClassesExtensions::SafeDestroy(copy.Get());
    }
    _copies.clear();
}

void OfferIconResourceSelector::Select(ResourceType resource) {
    // Only an entry's main type counts here, not its resourceTypes list: a gem found just in such
    // a list is still looked up as Diamond.
    if (IsGem(resource)
        && std::ranges::none_of(_resourceIcons, [resource](const ResourceIcon& icon) {
               return icon.resourceType == resource;
           })) {
        resource = ResourceType::Diamond;
    }
    // Done once ahead of the loop, since several entries may match and all add to the same list.
    DestroyCopies();
    for (const ResourceIcon& icon : _resourceIcons) {
        const bool shown = icon.StandsFor(resource);
        // Set before the skip below, so placements of entries that do not match are hidden.
        if (icon.placement) {
            icon.placement->SetActive(shown);
        }
        if (!shown) {
            continue;
        }
        for (const ResourceIconInfo& info : icon.resourceIconInfos) {
            if (!info.templateObject) {
                continue;
            }
            for (const Engine::Ref<Engine::SceneObject>& point : info.points) {
                if (!point) {
                    continue;
                }
                Engine::Ref<Engine::SceneObject> copy =
                    Tarn::Extensions::EngineClassesExtensions::Instantiate(*info.templateObject,
                                                                           &point->Transform());
                Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(
                    copy.Get(), ObjectLayer::Render3Dto2D());
                // A copy of an inactive template starts inactive, so it is switched on explicitly.
                copy->SetActive(true);
                const auto renderers = copy->GetComponentsInChildren<Engine::Renderer>(true);
                if (!renderers.empty()) {
                    // Only the first renderer found in the copy loses its strokes.
                    Helpers::RemoveRendererStrokes(renderers.front());
                }
                Tarn::Extensions::EngineClassesExtensions::Reset(copy->Transform());
                _copies.push_back(std::move(copy));
            }
        }
        // Reached only for matching entries: with several the last one decides, and with none the
        // container keeps its state.
        if (_container) {
            _container->SetEnabled(icon.showContainer);
        }
    }
}

std::span<const ResourceType> SmartOfferIcon::SupporterResources() {
    using enum ResourceType;
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array resources{
        Diamond,         Sapphire,        Emerald,     Ruby,       Crystal,      Gold,
        Ticket,          Scroll,          Money,       OrbsShards, GlyphSpecial, GlyphCommon,
        RuneArmor,       RuneArtifact,    RuneCape,    RuneHelmet, RuneShield,   RuneWeaponAxe,
        RuneWeaponArrow, RuneWeaponSword, HealthPotion};
    return resources;
}

// Rewards of other types are dropped and amounts are ignored, while repeated types stay and each
// takes a slot.
void SmartOfferIcon::Init(std::span<const OfferResourceReward> rewards, int chestSkinIdx) {
    const std::span<const ResourceType> supported = SupporterResources();
    std::vector<ResourceType> types;
    for (const OfferResourceReward& reward : rewards) {
        if (std::ranges::find(supported, reward.resourceType) != supported.end()) {
            types.push_back(reward.resourceType);
        }
    }
    Init(std::move(types));
    // Follows the slot filling so that mesh selectors brought in below the icon by new copies are
    // found; those under hidden placements are inactive and skipped.
    for (const Engine::Ref<MeshSelector>& selector :
         SceneObject()->GetComponentsInChildren<MeshSelector>()) {
        if (selector->IsActiveAndEnabled()) {
            selector->Select(chestSkinIdx);
        }
    }
}

void SmartOfferIcon::Init(std::vector<ResourceType> types) {
    // Must come before the padding, which reads the last element.
    if (types.empty()) {
        types.push_back(ResourceType::Money);
    }
    // Two types A, B for four slots become A, B, B, B. Afterwards there are at least as many types
    // as slots, which keeps types[i] in range below. Surplus types are not cut: they still count
    // as gems though no slot may show them.
    while (types.size() < _selectors.size()) {
        types.push_back(types.back());
    }
    // Counted after padding, so repeats count: a non-gem and then a gem for four slots gives three
    // gems out of four and takes the collapsing branch.
    const auto gems = std::ranges::count_if(types, [](ResourceType type) { return IsGem(type); });
    const auto slots = _selectors.size();
    const auto select = [](const Engine::Ref<OfferIconResourceSelector>& slot, ResourceType type) {
        if (slot) {
            slot->Select(type);
        }
    };
    if (gems == 0) {
        for (std::size_t i = 0; i < slots; ++i) {
            select(_selectors[i], types[i]);
        }
    } else if (gems < 3 || gems == static_cast<std::ptrdiff_t>(types.size())) {
        // With three slots, the first type goes to slot 2 and the third to slot 0.
        for (std::size_t i = 0; i < slots; ++i) {
            select(_selectors[slots - 1 - i], types[i]);
        }
    } else {
        // Three gems and one Gold for four slots give Diamond, Gold: slots 0 and 1 are selected, 2
        // and 3 are not touched. The other types keep their order and repeats.
        std::vector<ResourceType> collapsed{ResourceType::Diamond};
        std::ranges::copy_if(types, std::back_inserter(collapsed),
                             [](ResourceType type) { return !IsGem(type); });
        for (std::size_t i = 0; i < slots && i < collapsed.size(); ++i) {
            select(_selectors[i], collapsed[i]);
        }
    }
}

void SkinnedOfferIcon::Init(std::span<const OfferResourceReward> rewards,
                            std::span<const int> idx) {
    for (std::size_t i = 0; i < _skins.size(); ++i) {
        if (_skins[i]) {
            // Missing indices fall back to the first skin; out-of-range ones are clamped by the
            // selector.
            _skins[i]->Select(i < idx.size() ? idx[i] : 0);
        }
    }
    // One Gold reward of any amount is enough; an empty reward list shows the coins.
    const bool gold = std::ranges::any_of(rewards, [](const OfferResourceReward& reward) {
        return reward.resourceType == ResourceType::Gold;
    });
    if (_gems) {
        _gems->SetActive(gold);
    }
    if (_coins) {
        _coins->SetActive(!gold);
    }
}

RUNTIME_RECORD_CONVERSIONS(MeshSelector)
RUNTIME_RECORD_CONVERSIONS(SkinnedMeshSelector)
RUNTIME_RECORD_CONVERSIONS(ObjectsSkinSelector)
RUNTIME_RECORD_CONVERSIONS(OfferIconResourceSelector)
RUNTIME_RECORD_CONVERSIONS(SmartOfferIcon)
RUNTIME_RECORD_CONVERSIONS(SkinnedOfferIcon)
RUNTIME_RECORD_CONVERSIONS(TemplatesAndPointsCollector)

void RegisterOfferIconSelectorsComponentTypes() {
    using Engine::ComponentTypes;
    // IndexBasedSelector is not registered: it is abstract, so only its concrete kinds can be
    // created.
    ComponentTypes::Register<MeshSelector>();
    ComponentTypes::Register<SkinnedMeshSelector>();
    ComponentTypes::Register<ObjectsSkinSelector>();
    ComponentTypes::Register<OfferIconResourceSelector>();
    ComponentTypes::Register<SmartOfferIcon>();
    ComponentTypes::Register<SkinnedOfferIcon>();
    ComponentTypes::Register<TemplatesAndPointsCollector>();
}

}  // namespace Game
