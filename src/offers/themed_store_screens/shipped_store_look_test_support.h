#pragma once

// The village fair's shipped look template, copied inactive into the kept objects as the content
// keeps a loaded look, for the themed store screens' tests of the look's templates. Its pictures
// are the shipped ones.

#include "events/game_events_view_library_test_support.h"
#include "hud/resource_button_module.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "platform/engine/component_types.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "testing/source_tree.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// The copy's root, which carries the look; the caller destroys it.
inline Engine::Ref<Engine::SceneObject> ShippedVillageFairLook() {
    RegisterFacadeStoreServiceComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    Testing::RegisterShippedPictures();
    const Engine::Ref<Engine::SceneObject> root =
        Engine::SceneFile::Read(
            (SourceTree::Assets() / "prefabs" / "FacadeStoreLooks" / "village_fair_look.json")
                .string())
            ->Instantiate(Engine::SceneManager::KeptObjectsScene(), nullptr)
            .front();
    root->SetActive(false);
    return root;
}

}  // namespace Game
