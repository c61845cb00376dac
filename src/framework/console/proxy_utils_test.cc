/*
 * Replaces the platform's Java method with canned answers and follows each one through the
 * address, the web proxy and the console window's text. The tests cover readable answers, failing
 * queries and the build configurations that may use the proxy.
 */
#include "framework/console/proxy_utils.h"

#include <gtest/gtest.h>

#include "framework/console/proxy_console_window.h"
#include "platform/engine/android_java.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"

namespace Loomwork::DevProxy {
namespace {

class ProxyUtilsTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The platform's Java side answers `answer` (none: a null text).
    static void Answer(std::optional<std::string> answer) {
        // The lambda keeps its own copy of the answer, since it is called after this function has
        // returned.
        Engine::AndroidJavaBridge::DefineStaticMethod(
            ProxyUtils::JavaClassName, "GetSystemProxy",
            [answer](const std::vector<Engine::JavaValue>&) -> Engine::JavaValue {
                if (!answer) {
                    return {};
                }
                return *answer;
            });
    }

    // What the proxy window shows after Update.
    static std::string WindowText() {
        ProxyConsoleWindow window;
        EXPECT_EQ(window.Caption(), "Proxy");
        // Relies on the order in which the window adds its widgets: the text area first, then the
        // button.
        auto info = std::dynamic_pointer_cast<Halden::DevConsole::TextArea>(window.Widgets()[0]);
        auto update =
            std::dynamic_pointer_cast<Halden::DevConsole::ConsoleButton>(window.Widgets()[1]);
        EXPECT_EQ(update->Text(), "Update");
        update->Press();
        return info->Text();
    }
};

TEST_F(ProxyUtilsTest, TheAnswerOfThePlatformBecomesAnAddressAndAWebProxy) {
    struct Case {
        std::optional<std::string> answer;
        std::optional<std::string> address;
        std::optional<WebProxy> proxy;
        std::string shown;
    };

    // A "null" port leaves the address without a port, but the web proxy falls back to 443. An
    // empty text, a null text and "null:null" all count as no proxy.
    const Case cases[] = {
        {"10.0.2.2:8888", "https://10.0.2.2:8888", WebProxy{"10.0.2.2", 8888},
         "https://10.0.2.2:8888"},
        {"proxy.lan:null", "https://proxy.lan", WebProxy{"proxy.lan", 443}, "https://proxy.lan"},
        {"null:null", std::nullopt, std::nullopt, "No proxy"},
        {"", std::nullopt, std::nullopt, "No proxy"},
        {std::nullopt, std::nullopt, std::nullopt, "No proxy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(null)"));
        Answer(c.answer);
        EXPECT_EQ(ProxyUtils::GetSystemProxyUri(), c.address);
        EXPECT_EQ(ProxyUtils::GetSystemProxy(), c.proxy);
        EXPECT_EQ(WindowText(), c.shown);
    }
}

TEST_F(ProxyUtilsTest, AQueryThatFailsIsShownInTheWindowAndLoggedByTheProxyLookup) {
    struct Case {
        const char* name;
        std::optional<std::string> answer;  // none: the class is missing
        std::string shown;
    };

    // The same failure is expected in two forms: "proxyhost" has no second part and "eighty" is no
    // number, and the window shows each message after its own prefix.
    const Case cases[] = {
        {"one part", "proxyhost",
         "Failed to get system proxy. Index was outside the bounds of the array."},
        {"no number", "proxyhost:eighty",
         "Failed to get system proxy. Invalid URI: Invalid port specified."},
        {"no platform", std::nullopt,
         "Failed to get system proxy. java.lang.ClassNotFoundException: "
         "com.brightwell.loomwork.proxy.ProxyUtils"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the Java method defined by the previous case, which the last case needs in order
        // to find the class missing.
        Restart();
        if (c.answer) {
            Answer(c.answer);
        }
        EXPECT_EQ(WindowText(), c.shown);
        // Capturing starts after the window's query, so the one entry counted below comes from
        // GetSystemProxy.
        Runtime::ConsoleCapture console;
        EXPECT_FALSE(ProxyUtils::GetSystemProxy().has_value());
        ASSERT_EQ(console.Entries().size(), 1u);
        EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
    }
}

TEST_F(ProxyUtilsTest, OnlyTheDevelopmentConfigurationHandsTheProxyToTheGameServer) {
    Answer("10.0.2.2:8888");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ProxyUtils::GetGameServerProxy(BuildConfiguration::Development),
              (WebProxy{"10.0.2.2", 8888}));
    // A proxy is on offer here as well, so an empty result comes from the configuration alone.
    EXPECT_FALSE(ProxyUtils::GetGameServerProxy(BuildConfiguration::Staging).has_value());
    EXPECT_FALSE(ProxyUtils::GetGameServerProxy(BuildConfiguration::Release).has_value());
}

}  // namespace
}  // namespace Loomwork::DevProxy
