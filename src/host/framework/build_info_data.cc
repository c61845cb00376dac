/*
 * Joins the application's version text and the stored revision into a four-part version, kept
 * until the revision changes. OnEnable computes it strictly; a read that finds none computes it
 * again, reading negative parts as 0.
 */
#include "host/framework/build_info_data.h"

#include <algorithm>

#include "platform/engine/application_info.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"

namespace Loomwork {

Engine::Ref<BuildInfoData> BuildInfoData::LoadOrCreate() {
    Engine::Ref<BuildInfoData> data = Engine::Resources::Load<BuildInfoData>(DataAssetName);
    if (data) {
        return data;
    }
    return Engine::Ref<BuildInfoData>(Engine::ScriptableObject::CreateInstance<BuildInfoData>());
}

void BuildInfoData::SetRevision(int revision) {
    _revision = revision;
    _version.reset();
}

std::optional<Version> BuildInfoData::Version() {
    // A failed computation leaves this empty, so each further read parses and warns again.
    if (!_version) {
        _version = Compute(true);
    }
    return _version;
}

void BuildInfoData::OnEnable() {
    _version = Compute(false);
}

std::optional<Version> BuildInfoData::Compute(bool negativesAsZero) const {
    std::optional<VersionText> text = ParseVersionText(Engine::ApplicationInfo::Version());
    // For "1.52" the build part is negative: the strict pass warns, the lenient one gives build 0.
    if (text && (negativesAsZero || (text->build >= 0 && _revision >= 0))) {
        return Loomwork::Version{std::max(text->major, 0), std::max(text->minor, 0),
                                 std::max(text->build, 0), std::max(_revision, 0)};
    }
    Runtime::Console::LogWarning("Failed to parse the application version.");
    return std::nullopt;
}

}  // namespace Loomwork
