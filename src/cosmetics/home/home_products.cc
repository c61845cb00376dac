/*
 * Builds floors, walls and collectable drops from a product id and hands each one over through a
 * callback. CreateDrop looks the id up in the home settings, picks the matching creator by screen
 * type and tag, and wraps what it yields in a pack. Failure is silent throughout: with a factory,
 * descriptor, product or pack missing, the callback is not called, so a caller must not count on
 * it.
 */
#include "cosmetics/home/home_products.h"

#include <utility>

#include "cosmetics/home/home_product_pack_resource.h"
#include "cosmetics/home/interior_object.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/home_settings.h"

namespace Game {

namespace {

// A floor product tagged as one of the pieces' kinds is a piece, not a covering.
bool IsPieceTag(const std::string& tag) {
    return tag == InteriorObjectPlacementType::Floor || tag == InteriorObjectPlacementType::Wall
           || tag == InteriorObjectPlacementType::Tabletop;
}

}  // namespace

void HomeFloor::Create(const std::string& id, const Engine::Vector3& position,
                       std::function<void(Engine::Ref<HomeFloor>)> result) {
    const auto set = HomeRoomFactorySet::Instance();
    if (!set || !set->FloorFactory()) {
        return;
    }
    // The lambda owns copies of the position and the callback, so it does not depend on this
    // call's arguments still being alive when the factory runs it.
    set->FloorFactory()->Create(
        id, nullptr, [position, result = std::move(result)](Engine::Ref<HomeFloor> floor) {
            if (!floor) {
                return;
            }
            // Placed before the callback runs, because CreateDrop's callback spawns the pack at
            // the product's current position.
            floor->Transform().SetPosition(position);
            if (result) {
                result(floor);
            }
        });
}

void HomeWall::Create(const std::string& id, const Engine::Vector3& position,
                      const Engine::Vector3& direction,
                      std::function<void(Engine::Ref<HomeWall>)> result) {
    const auto set = HomeRoomFactorySet::Instance();
    if (!set || !set->WallFactory()) {
        return;
    }
    set->WallFactory()->Create(
        id, nullptr, [position, direction, result = std::move(result)](Engine::Ref<HomeWall> wall) {
            if (!wall) {
                return;
            }
            wall->Transform().SetPosition(position);
            // Turns the wall's forward axis to the direction while keeping it upright; a zero or
            // vertical direction would leave the rotation undefined.
            wall->Transform().SetRotation(
                Engine::Quaternion::LookRotation(direction, Engine::Vector3::Up()));
            if (result) {
                result(wall);
            }
        });
}

void HomeProduct::CreateDrop(const std::string& id, const Engine::Vector3& position,
                             std::function<void(Engine::Ref<HomeProductPackResource>)> result) {
    if (!HomeRoomFactorySet::Instance() || !GameSettings::IsReady()) {
        return;
    }
    const GameSettings::HomePartContentDescriptor* descriptor =
        GameSettings::Get().GetHomeSettings().GetHomePartContentDescriptor(id);
    if (descriptor == nullptr) {
        return;
    }
    // One handler serves all three creators: it takes the base product type, and each typed
    // callback below holds its own copy.
    auto pack = [result = std::move(result)](const Engine::Ref<HomeProduct>& product) {
        if (!product) {
            return;
        }
        const Engine::Ref<HomeProductPackResource> created =
            HomeProductPackResource::Create(*product);
        if (created && result) {
            result(created);
        }
    };
    const HomeScreenType screen = descriptor->ScreenType();
    // The tag matters only on the Floor screen: a Floor entry tagged Tabletop becomes an
    // InteriorObject, while one with a tag outside the three kinds goes on to HomeFloor. Testing
    // for a piece first keeps such entries out of the Floor branch below.
    const bool piece = screen == HomeScreenType::Interior || screen == HomeScreenType::Decor
                       || (screen == HomeScreenType::Floor && IsPieceTag(descriptor->Tag()));
    if (piece) {
        InteriorObject::Create(descriptor->Id(), position, Engine::Quaternion::Identity(), nullptr,
                               [pack](Engine::Ref<InteriorObject> object) { pack(object); });
    } else if (screen == HomeScreenType::Floor) {
        HomeFloor::Create(id, position, [pack](Engine::Ref<HomeFloor> floor) { pack(floor); });
    } else if (screen == HomeScreenType::Wall) {
        // A drop has no direction of its own to pass, so it gets a fixed horizontal one. Any other
        // screen type matches no branch and creates nothing.
        HomeWall::Create(id, position, {1, 0, 0},
                         [pack](Engine::Ref<HomeWall> wall) { pack(wall); });
    }
}

RUNTIME_RECORD_CONVERSIONS(HomeRoomFactorySet)
ENGINE_COMPONENT_TYPE(HomeRoomFactorySet)

}  // namespace Game
