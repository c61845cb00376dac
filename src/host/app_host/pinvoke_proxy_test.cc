/*
 * Drives the static entry points with good, unknown, mistyped and spent handles and checks what
 * reaches the callback, the handle table and the console. The handle counts are absolute, so they
 * hold only when a test starts with an empty table.
 */
#include "host/app_host/pinvoke_proxy.h"

#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "host/app_host/json_rpc_p_action.h"
#include "host/app_host/p_action.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Halden::InteropServices::PInvoke {
namespace {

struct Grant {
    std::string sku;

    // Ties the JSON member "sku" to the field, which is how the decoder fills a Grant by name.
    static constexpr auto Fields() { return std::tuple{Runtime::Field("sku", &Grant::sku)}; }
};

class PInvokeProxyTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    Runtime::ConsoleCapture _console;
};

TEST_F(PInvokeProxyTest, HandlesAreCheckedIdsNeverPointers) {
    int calls = 0;
    // The options are None because the default is transient, and the second call below would then
    // find nothing.
    std::intptr_t kept = PInvokeProxy::CreateHandle(
        std::make_shared<PAction>([&] { ++calls; }, PInvokeProxyOptions::None));
    PAction::Invoke(kept);
    PAction::Invoke(kept);
    EXPECT_EQ(calls, 2);

    // Unknown ids and the null handle are refused.
    PAction::Invoke(0);
    PAction::Invoke(kept + 1000);
    // An address is looked up like any other number and misses the table; it is not dereferenced.
    PAction::Invoke(reinterpret_cast<std::intptr_t>(&calls));
    EXPECT_EQ(calls, 2);

    // A handle given to the wrong entry point is refused and released.
    IntPAction::Invoke(kept, 5);
    // The stored PAction is not an IntPAction, so the cast in IntPtrToProxy fails and releases the
    // handle although the proxy is not transient. The matching call that follows then finds
    // nothing.
    EXPECT_EQ(PInvokeProxy::HandleCount(), 0u);
    PAction::Invoke(kept);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(_console.Entries().empty());
}

TEST_F(PInvokeProxyTest, ATransientProxyServesOneCall) {
    std::string seen;
    std::intptr_t handle = PInvokeProxy::CreateHandle(
        std::make_shared<StringPAction>([&](const std::string& text) { seen += text; }));
    StringPAction::Invoke(handle, "once");
    // The first call released the handle while resolving it, so this text is dropped.
    StringPAction::Invoke(handle, "twice");
    EXPECT_EQ(seen, "once");
    EXPECT_EQ(PInvokeProxy::HandleCount(), 0u);
}

class Recorder : public IntPActionProxy {
public:
    Recorder() : IntPActionProxy(PInvokeProxyOptions::None) {}

    int last = 0;

protected:
    void OnInvoke(int value) override {
        if (value < 0) {
            throw Runtime::ArgumentOutOfRangeException("value");
        }
        last = value;
    }
};

TEST_F(PInvokeProxyTest, FailuresStayOnThisSideOfTheEntryPoint) {
    auto recorder = std::make_shared<Recorder>();
    std::intptr_t handle = PInvokeProxy::CreateHandle(recorder);
    IntPActionProxy::Invoke(handle, 4);
    IntPActionProxy::Invoke(handle, -1);
    // The call with -1 throws before the assignment, so the 4 from the first call remains.
    EXPECT_EQ(recorder->last, 4);
    ASSERT_EQ(_console.Entries().size(), 1u);
    EXPECT_EQ(_console.Entries()[0].type, Runtime::LogType::Exception);
}

TEST_F(PInvokeProxyTest, JsonPayloadsAreDecodedBeforeTheHandleIsResolved) {
    std::shared_ptr<Grant> received;
    std::intptr_t handle = PInvokeProxy::CreateHandle(std::make_shared<JsonRpcPAction<Grant>>(
        [&](int, std::shared_ptr<Grant> grant) { received = std::move(grant); }));

    // Decoding fails before the lookup, so the transient handle is not spent: the count stays 1
    // and the same handle still works for the valid payload below.
    JsonRpcPAction<Grant>::Invoke(handle, 1, "{broken");
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(_console.Entries().size(), 1u);
    EXPECT_EQ(PInvokeProxy::HandleCount(), 1u);

    JsonRpcPAction<Grant>::Invoke(handle, 1, R"({"sku":"starter_pack"})");
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->sku, "starter_pack");
    EXPECT_EQ(PInvokeProxy::HandleCount(), 0u);
}

}  // namespace
}  // namespace Halden::InteropServices::PInvoke
