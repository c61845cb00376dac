// The race screen's three lists under the player's pull: each list's object carries the pull
// gesture, as the race screen's scene places it, and the drags come through the UI's events.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/runtime/event.h"
#include "regatta/regatta_leaderboard_page.h"
#include "regatta/regatta_missions_grid.h"
#include "regatta/regatta_race_scroll_adapter.h"

namespace Game::Regatta {
namespace {

class RegattaListsPullTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    // A list of type `T` on an object with the gesture; the count of its refresh requests.
    template <class T>
    Engine::Ref<Engine::SceneObject> MakeList(int& requests,
                                              Runtime::ScopedSubscription& subscription) {
        auto object = Engine::SceneObject::Create("List");
        object->SetActive(false);
        object->AddComponent<Engine::UI::PullToRefresh>();
        const auto list = object->AddComponent<T>();
        object->SetActive(true);
        subscription = list->RefreshRequested.Subscribe([&requests] { ++requests; });
        return object;
    }

    static void Drag(Engine::SceneObject& object, float fingerMove) {
        using Engine::UI::PointerEvents;
        (void)PointerEvents::SendBeginDrag(object, {{}, {0, 500}, {}});
        (void)PointerEvents::SendDrag(object, {{}, {0, 500 + fingerMove}, {0, fingerMove}});
        (void)PointerEvents::SendEndDrag(object, {{}, {0, 500 + fingerMove}, {}});
    }
};

// Only a full pull down past the top asks for fresh data; a short one, or one up past the end,
// asks for nothing.
TEST_F(RegattaListsPullTest, EachListAsksForARefreshOnlyForAFullPullDownPastItsTop) {
    const struct {
        float fingerMove;
        int requests;
    } cases[] = {{-150, 1}, {-400, 1}, {-149, 0}, {150, 0}, {400, 0}, {0, 0}};

    using MakeFn =
        std::function<Engine::Ref<Engine::SceneObject>(int&, Runtime::ScopedSubscription&)>;

    const struct {
        const char* name;
        MakeFn make;
    } lists[] = {
        {"missions grid",
         [this](int& n, Runtime::ScopedSubscription& s) {
             return MakeList<RegattaMissionsGrid>(n, s);
         }},
        {"race list",
         [this](int& n, Runtime::ScopedSubscription& s) {
             return MakeList<RegattaRaceScrollAdapter>(n, s);
         }},
        {"clanmates list",
         [this](int& n, Runtime::ScopedSubscription& s) {
             return MakeList<RegattaLeaderboardScrollAdapter>(n, s);
         }},
    };

    for (const auto& list : lists) {
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(list.name) + " " + std::to_string(each.fingerMove));
            int requests = 0;
            Runtime::ScopedSubscription subscription;
            const auto object = list.make(requests, subscription);
            Drag(*object, each.fingerMove);
            EXPECT_EQ(requests, each.requests);
        }
    }
}

}  // namespace
}  // namespace Game::Regatta
