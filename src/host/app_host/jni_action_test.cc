/*
 * Checks the Java callback classes by calling Invoke directly with hand-made values in place of
 * calls from Java. One test covers plain arguments, subclassed proxies and the failure cases; the
 * other covers JSON payloads, with and without a callback.
 */
#include "host/app_host/jni_action.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/data_record.h"
#include "platform/runtime/exception.h"

namespace Halden::InteropServices {

// A payload type for the JSON test; Fields ties each JSON key to the member that the decoder
// fills.
struct Reward {
    std::string id;
    int amount = 0;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("id", &Reward::id),
                          Runtime::Field("amount", &Reward::amount)};
    }
};

namespace AndroidJni {
namespace {

// Keeps a running sum, so the test can see that both calls arrived with their own values: 2 and
// then 5 give 7.
class Counter : public IntJniActionProxy {
public:
    int total = 0;

protected:
    void OnInvoke(int value) override { total += value; }
};

TEST(JniActionTest, CallsFromTheJavaSideReachTheCallbacks) {
    int calls = 0;
    JniAction<> plain([&] { ++calls; });
    plain.Invoke("onInvoke", {});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(plain.JavaInterface(), "io.halden.foundation.interop.JniAction");

    std::string seen;
    StringJniAction text([&](std::string value) { seen = value; });
    text.Invoke("onInvoke", {std::string("hello")});
    EXPECT_EQ(seen, "hello");
    EXPECT_EQ(text.JavaInterface(), "io.halden.foundation.interop.StringJniAction");

    JniAction<int, std::string> pair("com.example.Pair", [&](int number, std::string word) {
        seen = word + std::to_string(number);
    });
    pair.Invoke("onInvoke", {3, std::string("x")});
    EXPECT_EQ(seen, "x3");

    Counter counter;
    counter.Invoke("onInvoke", {2});
    counter.Invoke("onInvoke", {5});
    EXPECT_EQ(counter.total, 7);
    EXPECT_EQ(counter.JavaInterface(), "io.halden.foundation.interop.IntJniAction");

    // An absent callback makes a valid `onInvoke` a no-op rather than a call of an empty
    // std::function, which would throw std::bad_function_call.
    IntJniAction absent(nullptr);
    absent.Invoke("onInvoke", {1});
    // The callback is present, but the name does not match, so the base proxy handles the call and
    // throws.
    EXPECT_THROW(plain.Invoke("onOther", {}), Engine::AndroidJavaException);
    EXPECT_THROW(counter.Invoke("onInvoke", {std::string("not a number")}),
                 Runtime::InvalidCastException);
}

TEST(JniActionTest, JsonCallsDecodeTheirPayloadWhenSomeoneListens) {
    std::shared_ptr<Reward> received;
    int code = -1;
    JsonRpcJniAction<Reward> action([&](int c, std::shared_ptr<Reward> data) {
        code = c;
        received = std::move(data);
    });
    action.Invoke("onInvoke", {7, std::string(R"({"id":"gems","amount":40})")});
    EXPECT_EQ(code, 7);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->id, "gems");
    EXPECT_EQ(received->amount, 40);

    // The monostate plays a Java null. `received` still holds the gems reward from the call
    // before, so finding it null proves that the callback ran and was handed no object.
    action.Invoke("onInvoke", {0, std::monostate{}});
    EXPECT_EQ(received, nullptr);
    EXPECT_THROW(action.Invoke("onInvoke", {1, std::string("{broken")}),
                 Runtime::InvalidDataException);

    JsonRpcJniAction<Reward> deaf(nullptr);
    // The same broken text threw above; here it passes because nothing is decoded without a
    // callback.
    deaf.Invoke("onInvoke", {1, std::string("{broken")});
}

}  // namespace
}  // namespace AndroidJni
}  // namespace Halden::InteropServices
