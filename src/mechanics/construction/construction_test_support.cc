/*
 * Sets up the scene services that the construction tests share and builds the pieces they examine.
 * The constructor registers component types, loads the layers and installs the settings, all
 * before a test body creates objects. Record makes plain data, and Piece turns it into a wired and
 * initialised scene object.
 */
#include "mechanics/construction/construction_test_support.h"

#include "mechanics/construction/construction_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_object.h"
#include "production/construction_resource_emitter.h"
#include "production/production_component_types.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "world/object_layer.h"

namespace Game::Testing {

ConstructionTest::ConstructionTest() {
    RegisterConstructionComponentTypes();
    RegisterConstructionResourceEmitterComponentTypes();
    Engine::ComponentTypes::Register<Engine::MeshRenderer>();
    Engine::Physics::RegisterComponentTypes();
    Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
    // Both type groups offer red. A colour missing from a piece's group makes that piece log an
    // error and keep its template material, which one test relies on for blue.
    InstallSettings(R"({"_constructionSettings": {"_constructionColorSets": [
        {"_types": [0, 1], "_sets": [{"_color": 2, "_material": "Construction_Red"},
                                     {"_color": -1, "_material": "Construction_Unpainted"}]},
        {"_types": [2, 3, 4, 5, 6], "_sets": [{"_color": 2, "_material": "Construction_Red"}]}]}})");
}

ConstructionTest::~ConstructionTest() {
    Restart();
}

void ConstructionTest::Ground(float top) {
    auto ground = Engine::SceneObject::Create("Ground");
    ground->SetLayer(ObjectLayer::Default());
    // The box is 1 high and centred on its object, so the centre sits half a unit below the top: a
    // top of 0 gives a box from -1 to 0.
    ground->Transform().SetPosition({0, top - 0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
}

Engine::Ref<Construction> ConstructionTest::Piece(const ConstructionContainer& record) {
    auto object = Engine::SceneObject::Create("Piece " + record.id);
    // Inactive until the type and parts are set, so activation finds the piece fully wired.
    object->SetActive(false);
    auto piece = object->AddComponent<Construction>();
    piece->SetType(record.type);
    auto support = Engine::SceneObject::Create("Support", object->Transform());
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials(
        {Engine::Material::Create("Body"), Engine::Material::Create("Paint")});
    auto emitter = object->AddComponent<ConstructionResourceEmitter>();
    emitter->SetParts(piece, ResourceType::PipeRed, ResourceBehaviourType::Default);
    // A straight piece leaves at the far end of its cell, still facing forward.
    ConstructionPose output{{0, 0, Construction::Size}, Engine::Quaternion::Identity()};
    if (record.type == ConstructionType::LPipe) {
        // The elbow leaves through its cell's bottom face.
        output = {{0, -1, 1}, Engine::Quaternion::Euler(90, 0, 0)};
    }
    piece->SetParts(output, false, support, {renderer}, 1, emitter);
    object->SetActive(true);
    // The piece gets its own copy of the record, so later edits to the caller's record do not
    // reach it.
    piece->Initialize(std::make_shared<ConstructionContainer>(record));
    return piece;
}

ConstructionContainer ConstructionTest::Record(std::string id, const Engine::Vector3& position,
                                               std::string previousId, std::string nextId,
                                               ConstructionFunction function) {
    // Type and rotation keep the container's defaults; tests adjust the returned record before
    // passing it to Piece.
    ConstructionContainer record;
    record.id = std::move(id);
    record.color = ConstructionColor::Red;
    record.position = position;
    record.previousId = std::move(previousId);
    record.nextId = std::move(nextId);
    record.function = function;
    return record;
}

}  // namespace Game::Testing
