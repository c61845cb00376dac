/*
 * Loads a small two-object scene from JSON text and checks that wired calls run, stop and fail as
 * the file says. The fixture registers a bell with an event and a lamp that logs what is called on
 * it, so the order and arguments of calls can be read from the log. One test drives a valid list
 * through raising, disabling and destroying; the other feeds in one mistake at a time and compares
 * the complete error text.
 */
#include "platform/engine/scene_calls.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

class Bell : public Behaviour {
public:
    // The int shows that an event with arguments can still drive calls, which receive none of it.
    Runtime::Event<int> Rung;
};
RUNTIME_TYPE_NAME(Bell, "Test.Bell")

class Lamp : public Component {
public:
    std::vector<std::string> log;
};
RUNTIME_TYPE_NAME(Lamp, "Test.Lamp")

class SceneCallsTest : public ::testing::Test, public Testing::SceneTest {
protected:
    // The event and method tables are static and outlive a test, so building the fixture again
    // replaces the same entries.
    SceneCallsTest() {
        ComponentTypes::Register<Bell>();
        ComponentTypes::Register<Lamp>();
        ComponentTypes::Register<SceneCalls>();
        SceneCalls::RegisterEvent<Bell>("Rung", &Bell::Rung);
        SceneCalls::RegisterMethod<Lamp>(
            "Light", std::function<void(Lamp&)>([](Lamp& lamp) { lamp.log.push_back("lit"); }));
        SceneCalls::RegisterMethod<Lamp>(
            "Dim", std::function<void(Lamp&, float)>([](Lamp& lamp, float level) {
                // The cast keeps the log short: the argument "40" arrives as 40.0f and is logged
                // as "dim 40".
                lamp.log.push_back("dim " + std::to_string(static_cast<int>(level)));
            }));
        SceneCalls::RegisterMethod<Lamp>(
            "Say", std::function<void(Lamp&, const std::string&)>(
                       [](Lamp& lamp, const std::string& text) { lamp.log.push_back(text); }));
    }

    // A bell (component 2) and a lamp (component 4) with `calls` on the bell's object.
    static std::string File(const std::string& event, const std::string& calls) {
        // The calls component comes second on Tower, which is why the expected errors say
        // components[1]. It points at the bell by component id 2, while the calls point at objects
        // by id.
        return R"({"objects": [
            {"id": 1, "name": "Tower", "components": [{"id": 2, "type": "Test.Bell"},
                {"id": 5, "type": "Engine.SceneCalls", "fields": {"_source": 2, "_event": ")"
               + event + R"(", "_calls": [)" + calls + R"(]}}]},
            {"id": 3, "name": "Porch", "components": [{"id": 4, "type": "Test.Lamp"}]}]})";
    }

    static std::string Call(const std::string& target, const std::string& type,
                            const std::string& method, const std::string& argument) {
        // The target goes in without quotes because ids are JSON numbers; the argument is quoted
        // even when it stands for a number.
        return R"({"_target": )" + target + R"(, "_type": ")" + type + R"(", "_method": ")" + method
               + R"(", "_argument": ")" + argument + R"("})";
    }
};

TEST_F(SceneCallsTest, TheSourcesEventRunsEachCallInOrderWhileEnabled) {
    const auto roots =
        SceneFile::Parse("Yard.json", File("Rung", Call("3", "Test.Lamp", "Light", "") + ", "
                                                       + Call("3", "Test.Lamp", "Dim", "40") + ", "
                                                       + Call("3", "Test.Lamp", "Say", "hello")))
            ->Instantiate(SceneManager::GetActiveScene(), nullptr);
    // Roots come back in file order: Tower first, then Porch.
    ASSERT_EQ(roots.size(), 2u);
    auto bell = roots[0]->GetComponent<Bell>();
    auto lamp = roots[1]->GetComponent<Lamp>();
    auto calls = roots[0]->GetComponent<SceneCalls>();
    bell->Rung.Raise(7);
    EXPECT_THAT(lamp->log, ElementsAre("lit", "dim 40", "hello"));

    lamp->log.clear();
    calls->SetEnabled(false);
    bell->Rung.Raise(7);
    EXPECT_TRUE(lamp->log.empty()) << "a disabled list does not listen";
    calls->SetEnabled(true);
    bell->Rung.Raise(7);
    EXPECT_EQ(lamp->log.size(), 3u);

    Object::Destroy(roots[1].Get());
    StepFrame();
    bell->Rung.Raise(7);
    // The log still holds the three lines of the previous raise, so an unchanged size means that
    // nothing ran.
    EXPECT_EQ(lamp->log.size(), 3u) << "a destroyed target is skipped";
}

TEST_F(SceneCallsTest, AMisusedNameFailsTheLoadNamingIt) {
    // Id 9 fails while the reference itself is read, before CheckFields runs, so its message has
    // the form "_calls[0]._target". Target 1 exists but is Tower, which has no lamp. Test.Lantern
    // is reported as a missing method because the method table is searched before the target's
    // components.
    const struct {
        std::string event;
        std::string call;
        std::string message;
    } cases[] = {
        {"Rang", "", "_event: Test.Bell has no event 'Rang' that calls can follow"},
        {"Rung", Call("9", "Test.Lamp", "Light", ""),
         "_calls[0]._target: no object or component of the file has id 9"},
        {"Rung", Call("1", "Test.Lamp", "Light", ""),
         "_calls[0]: _type: object 'Tower' has no Test.Lamp"},
        {"Rung", Call("3", "Test.Lantern", "Light", ""),
         "_calls[0]: _method: Test.Lantern has no callable method 'Light'"},
        {"Rung", Call("3", "Test.Lamp", "Blink", ""),
         "_calls[0]: _method: Test.Lamp has no callable method 'Blink'"},
        {"Rung", Call("3", "Test.Lamp", "Light", "2"),
         "_calls[0]: _argument: Light takes no argument"},
        {"Rung", Call("3", "Test.Lamp", "Dim", "nan"),
         "_calls[0]: _argument: Dim takes a finite number, not 'nan'"},
        {"Rung", Call("3", "Test.Lamp", "Dim", "1e99"),
         "_calls[0]: _argument: Dim takes a finite number, not '1e99'"},
    };

    for (const auto& each : cases) {
        try {
            SceneFile::Parse("Yard.json", File(each.event, each.call))
                ->Instantiate(SceneManager::GetActiveScene(), nullptr);
            // Reached only when the load did not throw; the expected message then tells which case
            // it was.
            ADD_FAILURE() << each.message;
        } catch (const Runtime::InvalidDataException& error) {
            // The prefix is put together while the fields are read: file name, object, component
            // index and type, then the reason.
            EXPECT_EQ(error.Message(), "Yard.json: object 'Tower' (id 1): components[1] "
                                       "Engine.SceneCalls: "
                                           + each.message);
        }
    }
}

}  // namespace
}  // namespace Engine
