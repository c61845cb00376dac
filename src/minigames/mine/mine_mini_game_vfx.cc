/*
 * Creates effects at grid cells and prepares the libraries they come from. Create asks the factory
 * for a product of the wanted type, then Initialize places it and starts its waits through Begin.
 * Templates authored per skin can be found only after SelectLibrarySet, which turns them into
 * libraries on its first call.
 */
#include "minigames/mine/mine_mini_game_vfx.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(MineMiniGameVfxType, None, GroundHit, StoneHit, NoDestroyHit,
                     DynamiteExplosion, UsePickaxe, UseDynamite, UseDrill, ExplodeDynamiteBox,
                     CollectChest, CollectAncientChest, CollectResource, HideAncientChest,
                     HideRoyalChest, UseEventPickaxe)

Engine::Ref<MineMiniGameVfx> MineMiniGameVfx::Create(MineMiniGameVfxType type, int x, int y,
                                                     Engine::Transform* field, Callback callback) {
    const Engine::Ref<MineMiniGameVfxFactory>& factory = MineMiniGameVfxFactory::Instance();
    Engine::Ref<MineMiniGameVfx> vfx = factory ? factory->Create(type, field) : nullptr;
    if (!vfx) {
        Runtime::Console::LogWarning("MineMiniGameVfx: no effect of type " + Runtime::EnumName(type)
                                     + ".");
        if (callback) {
            callback();
        }
        return nullptr;
    }
    vfx->Initialize(x, y, std::move(callback));
    return vfx;
}

void MineMiniGameVfx::Initialize(int x, int y, Callback callback) {
    // The position is local to the effect's parent: without an offset, cell (2, 3) lands at (2, 0,
    // -3).
    Transform().SetLocalPosition(Engine::Vector3{static_cast<float>(x), 0, static_cast<float>(-y)}
                                 + HeightOffset());
    Begin(std::move(callback));
}

void MineMiniGameVfxFactory::SelectLibrarySet(MineSkinType skin) {
    // The exchange sets the flag on the first call even when nothing is authored, so later calls
    // go straight to the selection.
    if (!std::exchange(_skinsBuilt, true) && !_skins.empty()) {
        std::vector<LibrarySet> sets;
        sets.reserve(_skins.size());
        for (SkinEffects& each : _skins) {
            auto library = Engine::ScriptableObject::CreateInstance<
                TypedLibrary<MineMiniGameVfx, MineMiniGameVfxType>>();
            // This empties the authored entry, which is why the list is cleared after the loop.
            library->SetTemplates(std::move(each.templates));
            sets.emplace_back(each.skin, std::move(library));
        }
        _skins.clear();
        SetLibrarySets(std::move(sets));
    }
    // The base has to be named here: an unqualified call would find this method again and recurse
    // without end.
    MultyLibraryTypedFactory::SelectLibrarySet(skin);
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameVfx)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameVfxFactory)
ENGINE_COMPONENT_TYPE(MineMiniGameVfxFactory)
ENGINE_COMPONENT_TYPE(MineMiniGameVfx)

}  // namespace Game
