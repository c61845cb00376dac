/*
 * Runs the progress writers against one recording sink and compares the exact list of writes that
 * reach it. The steps build on each other: each starts from the values the step before left in the
 * sink, and a Take() in between empties the list so that setup writes stay out of the next
 * comparison.
 */
#include "content/service/operation_types.h"

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"

namespace Loomwork::Addressable {
namespace {

using Testing::RecordingProgress;
using Writes = std::vector<std::string>;

TEST(AsyncOperationStateExtensionsTest, EachFieldIsWrittenOnlyWhenItChangesInTheListedOrder) {
    RecordingProgress sink;
    AsyncOperationStateExtensions::SetProgress(sink, 0);  // unchanged: nothing
    EXPECT_EQ(sink.Take(), Writes{});

    AsyncOperationStateExtensions::SetProgress(sink, 0.5f);
    AsyncOperationStateExtensions::SetTotalSize(sink, 10);
    AsyncOperationStateExtensions::SetDownloadedSize(sink, 4);
    AsyncOperationStateExtensions::CompleteDownloading(sink, OperationStatus::Failed,
                                                       Testing::Error("lost"));
    sink.Take();

    // A new run after a failure.
    AsyncOperationStateExtensions::StartDownloading(sink);
    // No Stage entry, because the failed run already left the stage at Downloading.
    EXPECT_EQ(sink.Take(), (Writes{"Progress=0%", "DownloadedSize=0", "TotalSize=0",
                                   "Exception=none", "Status=Running"}));

    AsyncOperationStateExtensions::CompleteDownloading(sink, OperationStatus::Succeeded, nullptr);
    EXPECT_EQ(sink.Take(), Writes{"Status=Succeeded"});

    sink.SetException(Testing::Error("old"));
    sink.Take();
    AsyncOperationStateExtensions::CompleteLoading(sink, OperationStatus::Succeeded, nullptr);
    // Status was already Succeeded from the download, so only the stale exception and the stage
    // are written.
    EXPECT_EQ(sink.Take(), (Writes{"Exception=none", "Stage=Loading"}));

    AsyncOperationStateExtensions::StartUnloading(sink);
    EXPECT_EQ(sink.Take(), (Writes{"Stage=Unloading", "Status=Running"}));
}

}  // namespace
}  // namespace Loomwork::Addressable
