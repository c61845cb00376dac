/*
 * Kills tweens by target and by id separately, as a product's two addresses may differ.
 */
#include "content/factories/base_factory_product.h"

#include "platform/engine/tween/tweens.h"

namespace FactoryProductDetail {

void KillTweens(const void* target, const void* identity) {
    Engine::Tweens::KillTarget(target);
    Engine::Tweens::Kill(Engine::TweenId(identity));
}

}  // namespace FactoryProductDetail
