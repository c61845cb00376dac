#pragma once

// A blueprint lying in the world: collecting it records the blueprint of its product in the
// save once (which opens that product's receivers). It credits no storage, never times out, and
// a collector that started on it waits for it when it leaves the collector's reach.

#include <cstdint>
#include <string>
#include <tuple>

#include "level/objects/base_resource.h"
#include "level/objects/pickup_factory.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BlueprintResource final : public BaseResource<std::string> {
public:
    // The generic template names.
    static constexpr const char* Default = "Default";
    static constexpr const char* Quest = "Quest";
    static constexpr const char* Event = "Event";
    static constexpr const char* MineMiniGame = "MineMiniGame";

    // The look of the pickup.
    enum class ResourceType : std::int32_t {
        Default = 0,
        Quest = 1,
        Event = 2,
        MineMiniGame = 3,
    };

    static constexpr ResourceBehaviourType kBehaviour =
        ResourceBehaviourType::DontDestroy | ResourceBehaviourType::DontWaste;

    // A pickup of the product `id` at `position`: the template of the look (a Default look uses
    // the product's own template when the factory has one); none without a factory or template.
    static Engine::Ref<BlueprintResource> Create(const std::string& id,
                                                 const Engine::Vector3& position,
                                                 ResourceType look = ResourceType::Default);

    // The template name of the look for the product `id`.
    static std::string TemplateName(const std::string& id, ResourceType look);

    void Initialize(const std::string& id, const Engine::Vector3& position);

    using BaseResource::Initialize;

    const std::string& ProductId() const { return _id; }

    template <class Self = BlueprintResource>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<BaseResource, Self>(),
                              std::tuple{Runtime::Field("_id", &Self::_id)});
    }

protected:
    void OnCollected(Engine::Transform& target) override;

private:
    std::string _id;
};

RUNTIME_TYPE_NAME(BlueprintResource, "Game.BlueprintResource")

class BlueprintResourceFactory final
    : public PickupFactory<BlueprintResourceFactory, BlueprintResource, std::string> {};

RUNTIME_TYPE_NAME(BlueprintResourceFactory, "Game.BlueprintResourceFactory")

// The conversions of these components' fields compile once, in blueprint_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BlueprintResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BlueprintResourceFactory);

}  // namespace Game
