#include "world/objects/world_object_component_types.h"

#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/resources.h"
#include "world/objects/curved_drop_resource_behaviour.h"
#include "world/objects/fake_resource.h"
#include "world/objects/fish_resource_behaviour.h"
#include "world/objects/resource.h"
#include "world/objects/resource_behaviour.h"
#include "world/objects/resource_storehouse.h"
#include "world/objects/sand.h"
#include "world/objects/tool_resource.h"
#include "world/objects/world_resource_counter.h"

namespace Game {

void RegisterWorldObjectComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Engine::MeshFilter>();
    ComponentTypes::Register<Engine::MeshRenderer>();
    ComponentTypes::Register<Resource>();
    ComponentTypes::Register<ResourceFactory>();
    ComponentTypes::Register<BounceResourceBehaviour>();
    ComponentTypes::Register<DropDownResourceBehaviour>();
    ComponentTypes::Register<CurvedDropResourceBehaviour>();
    ComponentTypes::Register<FishResourceBehaviour>();
    ComponentTypes::Register<ToolResource>();
    ComponentTypes::Register<FakeResourceFactory>();
    ComponentTypes::Register<XPResource>();
    ComponentTypes::Register<ToolResourceFactory>();
    ComponentTypes::Register<ResourceStorehouse>();
    ComponentTypes::Register<WorldResourceCounter>();
    ComponentTypes::Register<Sand>();
    // The built-in materials of the pickup templates.
    for (const char* name : {ResourceMaterial::kGoldMaterial, "Object_Stroke", "PickupMaterial"}) {
        if (!Engine::Resources::IsRegistered(name)) {
            Engine::Resources::Register(name,
                                        [name] { return Engine::Material::Create(name).Shared(); });
        }
    }
}

}  // namespace Game
