/*
 * Wraps a home product in a collectable pickup and unwraps it when the pickup ends. Create spawns
 * the pack where the product stands and Initialize attaches the product to it; from then on the
 * pack holds the reference until Destroy, which resets the product's scale and ends it before the
 * pack itself.
 */
#include "cosmetics/home/home_product_pack_resource.h"

#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<HomeProductPackResource> HomeProductPackResource::Create(HomeProduct& product) {
    auto pack =
        FakeResource::Create(FakeResourceType::HomeProductPack, product.Transform().Position())
            .As<HomeProductPackResource>();
    // Without a pack the product is left untouched: its parent, scale and obstacle change only in
    // Initialize.
    if (pack) {
        pack->Initialize(product);
    }
    return pack;
}

void HomeProductPackResource::Initialize(HomeProduct& product) {
    _homeProduct = Engine::Ref<HomeProduct>::From(&product);
    product.Transform().SetParent(&Transform(), true);
    // Local scale is relative to the pack, so this comes after the parenting.
    product.Transform().SetLocalScale(Engine::Vector3::One() * 0.5f);
    if (const auto obstacle = product.SceneObject()->GetComponent<Engine::NavMeshObstacle>()) {
        obstacle->SetEnabled(false);
    }
}

void HomeProductPackResource::OnCollected(Engine::Transform& target) {
    FakeResource::OnCollected(target);
    if (const auto session = GameSession::Instance()) {
        session->OnNewHomeItemCountChange(true);
    }
}

void HomeProductPackResource::Destroy() {
    if (const Engine::Ref<HomeProduct> product = std::move(_homeProduct)) {
        // Undoes the half scale from Initialize first, or a reused product would come back at half
        // size.
        product->Transform().SetLocalScale(Engine::Vector3::One());
        product->Destroy();
    }
    FakeResource::Destroy();
}

RUNTIME_RECORD_CONVERSIONS(HomeProductPackResource)
ENGINE_COMPONENT_TYPE(HomeProductPackResource)

}  // namespace Game
