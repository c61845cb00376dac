#pragma once

// The lock record's content and its rule. A version is text of two to four dot-separated
// non-negative integers, major.minor[.build[.revision]]; a part left out counts as -1, so
// "1.2" is older than 1.2.0. Versions compare by major, minor and build; the revision is never
// compared.

#include <optional>
#include <string>

#include "host/framework/version.h"
#include "platform/runtime/raw_value.h"

namespace Loomwork {

struct DefaultClientData {
    // Required: a record without it (or with null) is rejected when read.
    std::optional<VersionText> ActualVersion;
    std::optional<VersionText> MinAcceptableVersion;

    // The record's "ActualVersion" and "MinAcceptableVersion"; an invalid-data error for a
    // missing actual version or a text that is not a version.
    static DefaultClientData Read(const Runtime::RawValue& record);

    // Its defined parts joined by points ("1.3", "1.3.0.2").
    static std::string ToText(const VersionText& version);
};

// Not locked when the running version is not older than the actual one, or than the minimum
// acceptable one when there is one; locked otherwise. No running version, or no actual one,
// is an error (the caller counts it as not locked).
bool IsLockedVersion(const DefaultClientData& data, const std::optional<Version>& running);

}  // namespace Loomwork
