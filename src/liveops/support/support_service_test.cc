#include "liveops/support/support_service.h"

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

TEST(SupportServiceTest, FeedbackNeedsARunWithACompleteConfiguration) {
    Runtime::ScopedProcessReset reset;
    SupportService& service = *SupportService::Instance();
    EXPECT_FALSE(service.IsReady());
    EXPECT_THROW(
        {
            try {
                (void)service.SendFeedbackRequest();
            } catch (const Runtime::InvalidOperationException& error) {
                EXPECT_STREQ(error.what(), "Service is not ready.");
                throw;
            }
        },
        Runtime::InvalidOperationException);

    service.Run({true, "https://support.example", "island", "1.0", ""});
    EXPECT_FALSE(service.IsReady());
    service.Run({true, "https://support.example", "island", "1.0", "public-token"});
    EXPECT_TRUE(service.IsReady());
    EXPECT_EQ(service.SendFeedbackRequest().SetMessage("stuck").Message(), "stuck");
}

TEST(SupportServiceTest, TheTokenIsBlankedOutOfTextsToShow) {
    Runtime::ScopedProcessReset reset;
    SupportService& service = *SupportService::Instance();
    EXPECT_EQ(service.WithoutToken("no token yet"), "no token yet");
    service.Run({true, "https://support.example", "island", "1.0", "k3y-9"});
    EXPECT_EQ(service.WithoutToken("401 for app-token k3y-9 (k3y-9k3y-9)"),
              "401 for app-token *** (******)");
}

}  // namespace
}  // namespace Loomwork
