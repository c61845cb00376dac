/*
 * Activates the chosen element and deactivates the others in one pass.
 */
#include "ui/widgets/content_switcher.h"

#include <cstddef>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void ContentSwitcher::SwitchContent(int index) {
    for (std::size_t each = 0; each < _content.size(); ++each) {
        if (_content[each]) {
            // The sign is tested before the cast, which would turn a negative index into a huge
            // one. Empty slots keep their index.
            _content[each]->SetActive(index >= 0 && static_cast<std::size_t>(index) == each);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(ContentSwitcher)

}  // namespace Game
