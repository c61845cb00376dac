#include "ui/widgets/localization/bidirectional_text_utils.h"

#include <iterator>
#include <memory>

#include <utf8.h>

#include "platform/runtime/process_resets.h"
#include "platform/runtime/utf8_validation.h"

namespace Loomwork::Localization::Unicode {

namespace {

std::unique_ptr<Unicode::UnicodeTable>& TableSlot() {
    static std::unique_ptr<Unicode::UnicodeTable> table;
    return table;
}

RUNTIME_PROCESS_RESET(Game, [] { TableSlot().reset(); });

}  // namespace

Unicode::UnicodeTable& BidirectionalTextUtils::UnicodeTable() {
    std::unique_ptr<Unicode::UnicodeTable>& table = TableSlot();
    if (table == nullptr) {
        table = std::make_unique<Unicode::UnicodeTable>();
    }
    return *table;
}

std::string BidirectionalTextUtils::ConvertToLtr(std::string_view text) {
    std::string repaired;
    if (!Runtime::IsValidUtf8(text)) {
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
        text = repaired;
    }
    Unicode::UnicodeTable& table = UnicodeTable();
    std::string result(text.size(), '\0');
    // Runs fill the result from its end; a right-to-left run also from its own end.
    std::size_t runEnd = text.size();  // where the current run ends in the result
    std::size_t rtlWrite = runEnd;     // next byte of a right-to-left run, written downwards
    bool inRtlRun = true;
    std::size_t runStart = 0;  // where the current run starts in the text
    auto position = text.begin();
    while (position != text.end()) {
        auto characterStart = position;
        auto code = static_cast<std::int32_t>(utf8::unchecked::next(position));
        std::size_t offset = static_cast<std::size_t>(characterStart - text.begin());
        std::size_t length = static_cast<std::size_t>(position - characterStart);
        bool isRtl = table.IsRtlChar(code);
        if (isRtl != inRtlRun) {
            // Close the run: a left-to-right run is copied as it stands into its mirrored place.
            if (!inRtlRun) {
                text.substr(runStart, offset - runStart)
                    .copy(result.data() + (runEnd - (offset - runStart)), offset - runStart);
            }
            runEnd -= offset - runStart;
            rtlWrite = runEnd;
            runStart = offset;
            inRtlRun = isRtl;
        }
        if (isRtl) {
            rtlWrite -= length;
            text.substr(offset, length).copy(result.data() + rtlWrite, length);
        }
    }
    if (!inRtlRun) {
        std::size_t length = text.size() - runStart;
        text.substr(runStart, length).copy(result.data() + (runEnd - length), length);
    }
    return result;
}

}  // namespace Loomwork::Localization::Unicode
