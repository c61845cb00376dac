#pragma once

// A home product lying in the world as a pickup: the product itself, at half size and with no
// hold on the walkable area, carried by the pack. Collecting it flashes the home shortcut;
// its end gives the product back to its pool with it.

#include <tuple>

#include "cosmetics/home/home_products.h"
#include "level/objects/fake_resource.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class HomeProductPackResource final : public FakeResource {
public:
    // A pack from the scene's pickups at the product's position, carrying it; none without a
    // pack template (the product then stays where it is).
    static Engine::Ref<HomeProductPackResource> Create(HomeProduct& product);

    void Initialize(HomeProduct& product);

    using FakeResource::Initialize;

    const Engine::Ref<HomeProduct>& Product() const { return _homeProduct; }

    void Destroy() override;

    template <class Self = HomeProductPackResource>
    static constexpr auto Fields() {
        return Runtime::InheritedFields<FakeResource, Self>();
    }

protected:
    void OnCollected(Engine::Transform& target) override;

private:
    Engine::Ref<HomeProduct> _homeProduct;
};

RUNTIME_TYPE_NAME(HomeProductPackResource, "Game.HomeProductPackResource");

// The conversions of the fields compile once, in home_product_pack_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeProductPackResource);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeProductPackResource);

}  // namespace Game
