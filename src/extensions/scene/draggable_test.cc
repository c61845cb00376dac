/*
 * Checks that drag handlers all run, that one veto is enough, and that a pause ends a running drag
 * once. Handlers log their tags to the fixture, and Probe opens the protected results to the
 * tests. The first test calls the drag methods directly, while the second sends messages through
 * the engine, so that every receiver on the object is reached.
 */
#include "extensions/scene/draggable.h"

#include <gtest/gtest.h>

#include "platform/engine/application_messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Loomwork {
namespace {

using Engine::UI::PointerEventData;

class DraggableTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // A handler that logs its tag and answers `cancel`.
    DragHandler Handler(const char* tag, bool cancel) {
        // Captures the fixture and the bare tag pointer, so both must outlive the handler; the
        // tags are string literals.
        return DragHandler([this, tag, cancel](const PointerEventData&) {
            _log.push_back(tag);
            return cancel;
        });
    }

    std::vector<std::string> _log;
};

// Exposes the results of the last notifications.
class Probe final : public Draggable {
public:
    bool Began() const { return IsDragBeganCancelled(); }

    bool Ended() const { return IsDragEndedCancelled(); }
};

RUNTIME_TYPE_NAME(Probe, "Loomwork.Tests.Probe")

TEST_F(DraggableTest, EveryHandlerRunsAndAnyOfThemCancels) {
    auto draggable = Engine::SceneObject::Create("card")->AddComponent<Probe>();
    // Kept in a variable because removal goes by identity: a second handler built with the same
    // tag and answer would not match.
    DragHandler cancelling = Handler("cancel", true);
    draggable->DragBegan().Add(cancelling);
    draggable->DragBegan().Add(Handler("pass", false));
    draggable->DragBegan().Add(cancelling);
    draggable->OnBeginDrag({});
    EXPECT_EQ(_log, (std::vector<std::string>{"cancel", "pass", "cancel"}));
    EXPECT_TRUE(draggable->Began());

    EXPECT_TRUE(draggable->DragBegan().Remove(cancelling));  // the first occurrence
    EXPECT_TRUE(draggable->DragBegan().Remove(cancelling));
    EXPECT_FALSE(draggable->DragBegan().Remove(cancelling));
    _log.clear();
    draggable->OnBeginDrag({});
    EXPECT_EQ(_log, std::vector<std::string>{"pass"});
    // The earlier true result is replaced, since the one handler left does not cancel.
    EXPECT_FALSE(draggable->Began());

    draggable->OnEndDrag({});  // no handlers
    EXPECT_FALSE(draggable->Ended());
}

TEST_F(DraggableTest, PausingInTheMiddleOfADragEndsItOnce) {
    auto object = Engine::SceneObject::Create("card");
    auto draggable = object->AddComponent<DraggableMobile>();
    auto other = object->AddComponent<Probe>();  // another end-drag receiver on the object
    int ended = 0;
    draggable->DragEnded().Add(DragHandler([&ended](const PointerEventData& eventData) {
        ++ended;
        return eventData.position.x == 7;
    }));
    // This component stores no drag, so its log entry shows that the pause reached the whole
    // object.
    other->DragEnded().Add(Handler("other", true));

    Engine::ApplicationMessages::SendPause(true);  // no drag yet
    PointerEventData drag;
    drag.position = {7, 3};
    Engine::UI::PointerEvents::SendBeginDrag(*object, drag);
    // A resume during the drag is ignored and leaves it active for the pause that follows.
    Engine::ApplicationMessages::SendPause(false);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(true);  // the drag is over already
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(_log, std::vector<std::string>{"other"});
    EXPECT_TRUE(other->Ended());
}

}  // namespace
}  // namespace Loomwork
