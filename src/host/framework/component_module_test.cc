/*
 * Follows one module from a failed binding to a successful one, on an object that gets its main
 * component late.
 */
#include "host/framework/component_module.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Loomwork {

class Label : public Engine::Behaviour {};
RUNTIME_TYPE_NAME(Label, "Loomwork.Tests.Label")

class LabelModule;
// Registered on a forward declaration, so the name is in place before the constructor below asks
// for the type.
RUNTIME_TYPE_NAME(LabelModule, "Loomwork.Tests.LabelModule")

class LabelModule : public ComponentModule<Label> {
public:
    LabelModule() : ComponentModule(Runtime::TypeOf<LabelModule>()) {}
};

namespace {

class ComponentModuleTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(ComponentModuleTest, BindsToTheMainComponentWhenEnabledAndLogsWhenThereIsNone) {
    Runtime::ConsoleCapture console;
    auto object = Engine::SceneObject::Create("Title");
    // Adding the module enables it at once, and with no Label on the object the binding fails and
    // logs.
    auto module = object->AddComponent<LabelModule>();
    EXPECT_FALSE(module->MainComponent().IsSet());
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"Loomwork.Tests.LabelModule requires a component of type "
                                        "'Loomwork.Tests.Label' to bind to."}));

    auto label = object->AddComponent<Label>();
    // Adding a Label does not bind the module by itself; enabling it again runs OnEnable, which
    // retries while unbound.
    module->SetEnabled(false);
    module->SetEnabled(true);
    EXPECT_EQ(module->MainComponent(), label);
    module->Reset();  // bound already: nothing
    EXPECT_EQ(console.Entries().size(), 1u);
}

}  // namespace
}  // namespace Loomwork
