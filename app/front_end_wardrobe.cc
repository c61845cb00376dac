#include <map>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "player/equipment/character_outfit.h"

namespace Game {

void WatchWardrobe(FrontEnd& frontEnd) {
    // What each outfitted character's colour pieces wear, as their material names.
    frontEnd.EachFrame([&frontEnd, shown = std::map<std::string, std::string>()]() mutable {
        for (const auto& set : Engine::FindObjectsByType<CharacterOutfitMaterialItemsSet>()) {
            std::map<const Engine::Renderer*, std::string> worn;
            for (const CharacterOutfitMaterialItem& item : set->MaterialItems()) {
                for (const Engine::Ref<Engine::Renderer>& renderer : item.Renderers()) {
                    if (renderer && !renderer->SharedMaterials().empty()
                        && renderer->SharedMaterials().front()) {
                        worn.try_emplace(renderer.Get(),
                                         renderer->SharedMaterials().front()->Name());
                    }
                }
            }
            std::string now;
            for (const auto& [renderer, material] : worn) {
                now += (now.empty() ? "" : ", ") + renderer->SceneObject()->Name() + " " + material;
            }
            const std::string owner = set->SceneObject()->Name();
            auto [entry, added] = shown.try_emplace(owner, now);
            if (added || entry->second != now) {
                entry->second = now;
                frontEnd.Show("Outfit", owner + " wears " + now + ".");
            }
        }
    });
}

}  // namespace Game
