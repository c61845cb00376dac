#include "player/fish_set.h"

namespace Game {

void FishSet::Select(ResourceType type) {
    for (const FishSetElement& element : _elements) {
        if (element._gameObject) {
            element._gameObject->SetActive(element._resourceType == type);
        }
    }
}

}  // namespace Game
