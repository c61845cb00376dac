/*
 * Runs OpenWebLink over a table of URLs and checks both its result and the application's list of
 * opened ones.
 */
#include "meta_screens/settings/web_link.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"

namespace Game {
namespace {

TEST(WebLinkTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };

    // The uppercase entry shows that the scheme check ignores case; the last has a leading space,
    // which is not trimmed, so the prefix does not match.
    for (const Case& each : std::vector<Case>{{"https://a.test/page", true},
                                              {"http://a.test/", true},
                                              {"HTTPS://A.TEST/", true},
                                              {"", false},
                                              {"javascript:alert(1)", false},
                                              {"file:///etc/passwd", false},
                                              {"intent://a.test#Intent;end", false},
                                              {"a.test/page", false},
                                              {" https://a.test/", false}}) {
        // The list is shared by the cases, so each compares growth: one more entry when opened,
        // none when refused.
        const std::size_t before = Engine::Application::OpenedUrls().size();
        EXPECT_EQ(OpenWebLink(each.url), each.opened) << each.url;
        EXPECT_EQ(Engine::Application::OpenedUrls().size(), before + (each.opened ? 1 : 0))
            << each.url;
    }
}

}  // namespace
}  // namespace Game
