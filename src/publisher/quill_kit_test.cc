#include "publisher/quill_kit.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/process_resets.h"

namespace QuillKitInternal {
namespace {

// Each event is told as it comes, also one that a listener tracks while it is told another (the
// list of events grows under the telling).
TEST(QuillKitTest, EachEventIsKeptAndToldAsItComes) {
    Runtime::ScopedProcessReset reset;
    std::vector<std::string> told;
    const Runtime::ScopedSubscription listener =
        QuillKit::EventTracked().Subscribe([&told](const TrackedEvent& event) {
            if (event.name == "build") {
                for (int i = 0; i < 64; ++i) {
                    QuillKit::trackEvent("echo", std::to_string(i));
                }
            }
            // Read after the list has grown.
            told.push_back(event.name + " " + event.extra);
        });

    QuillKit::trackEvent("build", "{Id: House}");

    ASSERT_EQ(told.size(), 65u);
    EXPECT_EQ(told.front(), "echo 0");
    EXPECT_EQ(told.back(), "build {Id: House}");
    EXPECT_EQ(QuillKit::TrackedEvents().size(), 65u);
    EXPECT_EQ(QuillKit::TrackedEvents().front().extra, "{Id: House}");
}

}  // namespace
}  // namespace QuillKitInternal
