#include "host/app_host/app_host_callback_action.h"

#include <gtest/gtest.h>

#include "host/app_host/app_host_action.h"
#include "host/app_host/app_host_action_async.h"
#include "platform/runtime/exception.h"

namespace Halden {
namespace {

// Stands for the callback of either action kind.
struct Noop {
    void operator()(IAppHost&) const {}

    Runtime::Task<> operator()(IAppHost&, Runtime::CancellationToken) const {
        return Runtime::Task<>::CompletedTask();
    }
};

template <class Action>
class AppHostCallbackActionTest : public ::testing::Test {};

using Actions = ::testing::Types<AppHostAction, AppHostActionAsync>;
TYPED_TEST_SUITE(AppHostCallbackActionTest, Actions);

TYPED_TEST(AppHostCallbackActionTest, DefaultsToTheMainQueueAndNoServiceAndShowsTheCallbackName) {
    const TypeParam action(AppHostLayer::Core,
                           typename TypeParam::Callback("Tests.Module.Run", Noop()));
    EXPECT_EQ(action.Layer(), AppHostLayer::Core);
    EXPECT_EQ(action.Queue(), AppHostQueue::Main);
    EXPECT_EQ(action.ServiceName(), "");
    EXPECT_EQ(action.ToString(), "Tests.Module.Run");
}

TYPED_TEST(AppHostCallbackActionTest, AMissingCallbackIsRefusedNamingTheAction) {
    try {
        TypeParam(AppHostLayer::Core, AppHostQueue::Backward, "Audio", nullptr);
        FAIL();
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "action");
    }
}

}  // namespace
}  // namespace Halden
