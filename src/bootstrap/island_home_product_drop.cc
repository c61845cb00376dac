/*
 * Forwards an id and a position to HomeProduct's drop creation and leaves the third argument at
 * its default value.
 */
#include "bootstrap/island_analytics_services.h"
#include "cosmetics/home/home_product_pack_resource.h"
#include "cosmetics/home/home_products.h"

namespace Game {

void IslandOfferPickupServices::CreateHomeProductDrop(const std::string& id,
                                                      const Engine::Vector3& position) {
    HomeProduct::CreateDrop(id, position, {});
}

}  // namespace Game
