#include "platform/engine/ui/layout_group.h"

#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"

namespace Engine::UI {

namespace {

struct Records {
    std::vector<Ref<RectTransform>> forced;
    std::vector<Ref<RectTransform>> marked;
};

Records& TheRecords() {
    static Records records;
    return records;
}

RUNTIME_PROCESS_RESET(Engine, [] { TheRecords() = {}; });

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    TheRecords().forced.push_back(Ref<RectTransform>::From(&rect));
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    TheRecords().marked.push_back(Ref<RectTransform>::From(&rect));
}

const std::vector<Ref<RectTransform>>& LayoutRebuilder::ForcedRebuilds() {
    return TheRecords().forced;
}

const std::vector<Ref<RectTransform>>& LayoutRebuilder::MarkedRebuilds() {
    return TheRecords().marked;
}

RUNTIME_RECORD_CONVERSIONS(LayoutGroup)

}  // namespace Engine::UI
