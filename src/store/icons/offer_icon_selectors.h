#pragma once

// The selectors that dress one universal offer icon for the offer it shows:
// - IndexBasedSelector and its kinds pick one of several meshes or objects by a skin index
//   (clamped into the list; an empty list selects nothing).
// - OfferIconResourceSelector is one slot of an icon: it shows the entry that stands for a
//   resource and fills it with fresh copies of its templates, replacing those of the previous
//   selection, so a pooled icon selected again keeps one set.
// - SmartOfferIcon fills its slots from the offer's reward types (gems collapse into Diamond),
//   SkinnedOfferIcon its selectors from the offer's skin indices.
// - TemplatesAndPointsCollector is a designer's holder of slot data with no behaviour.

#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

// One reward of a server-driven offer.
struct OfferResourceReward {
    ResourceType resourceType = ResourceType::None;
    std::int32_t amount = 0;

    template <class Self = OfferResourceReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("ResourceType", &Self::resourceType),
                          Field("Amount", &Self::amount)};
    }
};

class IndexBasedSelector : public Engine::Behaviour {
public:
    virtual int SkinsCount() const = 0;
    // Picks entry clamp(idx, 0, SkinsCount - 1); nothing without entries.
    virtual void Select(int idx) = 0;

protected:
    // The clamped index, or -1 for an empty list.
    static int ClampedIndex(int idx, int count);
};

class MeshSelector final : public IndexBasedSelector {
public:
    int SkinsCount() const override { return static_cast<int>(_meshes.size()); }

    void Select(int idx) override;

    void SetParts(Engine::Ref<Engine::MeshFilter> meshFilter,
                  std::vector<Engine::Ref<Engine::Mesh>> meshes) {
        _meshFilter = std::move(meshFilter);
        _meshes = std::move(meshes);
    }

    template <class Self = MeshSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_meshFilter", &Self::_meshFilter),
                          Field("_meshes", &Self::_meshes)};
    }

private:
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    std::vector<Engine::Ref<Engine::Mesh>> _meshes;
};

class SkinnedMeshSelector final : public IndexBasedSelector {
public:
    int SkinsCount() const override { return static_cast<int>(_meshes.size()); }

    void Select(int idx) override;

    void SetParts(Engine::Ref<Engine::SkinnedMeshRenderer> meshRenderer,
                  std::vector<Engine::Ref<Engine::Mesh>> meshes) {
        _meshRenderer = std::move(meshRenderer);
        _meshes = std::move(meshes);
    }

    template <class Self = SkinnedMeshSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_meshRenderer", &Self::_meshRenderer),
                          Field("_meshes", &Self::_meshes)};
    }

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> _meshRenderer;
    std::vector<Engine::Ref<Engine::Mesh>> _meshes;
};

class ObjectsSkinSelector final : public IndexBasedSelector {
public:
    int SkinsCount() const override { return static_cast<int>(_objects.size()); }

    // The chosen object shows, every other one hides.
    void Select(int idx) override;

    void SetObjects(std::vector<Engine::Ref<Engine::SceneObject>> objects) {
        _objects = std::move(objects);
    }

    template <class Self = ObjectsSkinSelector>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_objects", &Self::_objects)};
    }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _objects;
};

// A template copied once onto each of its points.
struct ResourceIconInfo {
    Engine::Ref<Engine::SceneObject> templateObject;
    std::vector<Engine::Ref<Engine::SceneObject>> points;

    template <class Self = ResourceIconInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("template", &Self::templateObject), Field("points", &Self::points)};
    }
};

class OfferIconResourceSelector final : public Engine::Behaviour {
public:
    // One entry of the slot: what it stands for and the content it shows.
    struct ResourceIcon {
        ResourceType resourceType = ResourceType::None;
        std::vector<ResourceType> resourceTypes;
        Engine::Ref<Engine::SceneObject> placement;
        std::vector<ResourceIconInfo> resourceIconInfos;
        bool showContainer = false;
        std::string titlePropName;

        bool StandsFor(ResourceType type) const;

        template <class Self = ResourceIcon>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("ResourceType", &Self::resourceType),
                              Field("ResourceTypes", &Self::resourceTypes),
                              Field("Placement", &Self::placement),
                              Field("resourceIconInfos", &Self::resourceIconInfos),
                              Field("ShowContainer", &Self::showContainer),
                              Field("TitlePropName", &Self::titlePropName)};
        }
    };

    // Shows the entries that stand for `resource` (a gem no entry names as its own shows as
    // Diamond), each filled with new copies of its templates in place of the last selection's.
    void Select(ResourceType resource);

    void SetParts(Engine::Ref<Engine::Renderer> container, std::vector<ResourceIcon> icons) {
        _container = std::move(container);
        _resourceIcons = std::move(icons);
    }

    // The copies made by the last selection.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Copies() const { return _copies; }

    template <class Self = OfferIconResourceSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_container", &Self::_container),
                          Field("_resourceIcons", &Self::_resourceIcons)};
    }

protected:
    void OnDestroy() override { DestroyCopies(); }

private:
    void DestroyCopies();

    Engine::Ref<Engine::Renderer> _container;
    std::vector<ResourceIcon> _resourceIcons;
    std::vector<Engine::Ref<Engine::SceneObject>> _copies;
};

class SmartOfferIcon final : public Engine::Behaviour {
public:
    // The resource types a slot can show, in their order.
    static std::span<const ResourceType> SupporterResources();

    // The slots from the supported reward types, then every active mesh selector below the icon
    // takes `chestSkinIdx`.
    void Init(std::span<const OfferResourceReward> rewards, int chestSkinIdx);

    // The slots from the types: padded with the last type (Money for none); a few gems, or only
    // gems, fill the slots backwards; three gems or more among other types collapse into one
    // Diamond ahead of the others (slots past that list keep what they showed).
    void Init(std::vector<ResourceType> types);

    void SetSelectors(std::vector<Engine::Ref<OfferIconResourceSelector>> selectors) {
        _selectors = std::move(selectors);
    }

    template <class Self = SmartOfferIcon>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_selectors", &Self::_selectors)};
    }

private:
    std::vector<Engine::Ref<OfferIconResourceSelector>> _selectors;
};

class SkinnedOfferIcon final : public Engine::Behaviour {
public:
    // Selector i takes entry i of `idx` (0 past its end); the gems show for a Gold reward, the
    // coins otherwise.
    void Init(std::span<const OfferResourceReward> rewards, std::span<const int> idx);

    void SetParts(std::vector<Engine::Ref<IndexBasedSelector>> skins,
                  Engine::Ref<Engine::SceneObject> gems, Engine::Ref<Engine::SceneObject> coins) {
        _skins = std::move(skins);
        _gems = std::move(gems);
        _coins = std::move(coins);
    }

    template <class Self = SkinnedOfferIcon>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_skins", &Self::_skins), Field("_gems", &Self::_gems),
                          Field("_coins", &Self::_coins)};
    }

private:
    std::vector<Engine::Ref<IndexBasedSelector>> _skins;
    Engine::Ref<Engine::SceneObject> _gems;
    Engine::Ref<Engine::SceneObject> _coins;
};

class TemplatesAndPointsCollector final : public Engine::Behaviour {
public:
    template <class Self = TemplatesAndPointsCollector>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("templateData", &Self::_templateData)};
    }

private:
    std::vector<ResourceIconInfo> _templateData;
};

RUNTIME_TYPE_NAME(IndexBasedSelector, "Game.IndexBasedSelector");
RUNTIME_TYPE_NAME(MeshSelector, "Game.MeshSelector");
RUNTIME_TYPE_NAME(SkinnedMeshSelector, "Game.SkinnedMeshSelector");
RUNTIME_TYPE_NAME(ObjectsSkinSelector, "Game.ObjectsSkinSelector");
RUNTIME_TYPE_NAME(OfferIconResourceSelector, "Game.OfferIconResourceSelector");
RUNTIME_TYPE_NAME(SmartOfferIcon, "Game.SmartOfferIcon");
RUNTIME_TYPE_NAME(SkinnedOfferIcon, "Game.SkinnedOfferIcon");
RUNTIME_TYPE_NAME(TemplatesAndPointsCollector, "Game.TemplatesAndPointsCollector");

// The conversions of these components' fields compile once, in offer_icon_selectors.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MeshSelector);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SkinnedMeshSelector);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ObjectsSkinSelector);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OfferIconResourceSelector);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SmartOfferIcon);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SkinnedOfferIcon);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TemplatesAndPointsCollector);

}  // namespace Game
