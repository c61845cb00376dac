/*
 * Answers which asset keys belong to a content group, optionally narrowed by labels. Parse fills a
 * registry from JSON text, and LoadFromResources feeds it the built-in resource. Each lookup finds
 * its groups, lets GroupData add keys to one set, and turns that set into a list. Because the set
 * merges and sorts, results have no duplicates and come in key order, whatever the order of the
 * groups or labels asked for.
 */
#include "content/service/addressable_registry.h"

#include <string_view>

#include "platform/engine/resources.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::Addressable {

namespace {

Content::KeySequence ToSequence(const KeySet& keys) {
    return Content::MakeKeySequence(std::vector<std::string>(keys.begin(), keys.end()));
}

}  // namespace

// A label counts even with no keys: {"none": []} makes this true.
bool GroupData::HasAssetKeys() const {
    return (_keys.has_value() && !_keys->empty()) || (_labels.has_value() && !_labels->empty());
}

void GroupData::GetAssetKeys(KeySet& result) const {
    if (_keys) {
        result.insert(_keys->begin(), _keys->end());
    }
    if (_labels) {
        for (const auto& [label, keys] : *_labels) {
            result.insert(keys.begin(), keys.end());
        }
    }
}

// An unknown label is no error; it adds nothing, so only the whole-group keys come back.
void GroupData::GetAssetKeys(KeySet& result, const std::string& label) const {
    if (_keys) {
        result.insert(_keys->begin(), _keys->end());
    }
    if (_labels) {
        if (auto found = _labels->find(label); found != _labels->end()) {
            result.insert(found->second.begin(), found->second.end());
        }
    }
}

// Both divided modes file alike. A null label becomes the empty string, so such keys are found
// again under the label "".
void GroupData::AddAsset(const std::string& assetKey, const std::string* label) {
    switch (_packingMode) {
    case GroupPackingMode::Whole:
        AddRegularAsset(assetKey);
        return;
    case GroupPackingMode::DividedByLabel:
    case GroupPackingMode::DividedByAsset:
        AddAssetWithLabel(assetKey, label == nullptr ? std::string() : *label);
        return;
    }
    // Reached when the mode holds a number outside the enum, such as 7.
    throw Runtime::NotImplementedException(std::to_string(static_cast<int>(_packingMode)));
}

void GroupData::AddRegularAsset(const std::string& assetKey) {
    if (!_keys) {
        _keys.emplace();
    }
    _keys->insert(assetKey);
}

// Indexing creates the label's set on first use, and adding the same key again changes nothing.
void GroupData::AddAssetWithLabel(const std::string& assetKey, const std::string& label) {
    if (!_labels) {
        _labels.emplace();
    }
    (*_labels)[label].insert(assetKey);
}

void LabelData::AddAsset(const std::string& assetKey) {
    if (!_keys) {
        _keys.emplace();
    }
    _keys->insert(assetKey);
}

void LabelData::GetAssetKeys(KeySet& result) const {
    if (_keys) {
        result.insert(_keys->begin(), _keys->end());
    }
}

std::shared_ptr<AddressableRegistry> AddressableRegistry::LoadFromResources() {
    std::string_view fileName(RegistryFilename);
    // Resources are looked up without their extension, so "_AddressableRegistry.json" becomes
    // "_AddressableRegistry".
    const std::string name(fileName.substr(0, fileName.rfind('.')));
    std::optional<std::string> text = Engine::Resources::LoadText(name);
    if (!text) {
        return nullptr;
    }
    return Parse(*text, RegistryFilename);
}

std::shared_ptr<AddressableRegistry> AddressableRegistry::Parse(std::string_view text,
                                                                const std::string& source) {
    auto registry = std::make_shared<AddressableRegistry>();
    try {
        Runtime::PopulateFromJsonText(text, Runtime::RecordRef(*registry));
    } catch (const Runtime::InvalidDataException& error) {
        // Puts the source before the reader's message, giving for example
        // "_AddressableRegistry.json: Groups.A.Keys...". Other exception types pass through
        // unchanged.
        throw Runtime::InvalidDataException(source + ": " + error.Message());
    }
    return registry;
}

// The groups must be present: callers test HasGroups first, as dereferencing an empty optional is
// undefined. Names match exactly, including letter case.
const GroupData* AddressableRegistry::FindGroup(const std::string& group) const {
    auto found = _groups->find(group);
    return found == _groups->end() ? nullptr : &found->second;
}

Content::KeySequence AddressableRegistry::GetGroupAssetKeys(const std::string& group) const {
    const GroupData* data = HasGroups() ? FindGroup(group) : nullptr;
    if (data == nullptr) {
        return _emptyHashSet;
    }
    KeySet keys;
    data->GetAssetKeys(keys);
    return ToSequence(keys);
}

Content::KeySequence AddressableRegistry::GetGroupAssetKeys(const std::string& group,
                                                            const std::string& label) const {
    const GroupData* data = HasGroups() ? FindGroup(group) : nullptr;
    if (data == nullptr) {
        return _emptyHashSet;
    }
    KeySet keys;
    data->GetAssetKeys(keys, label);
    return ToSequence(keys);
}

// Whole-group keys are added only along with a label, so an empty label list gives an empty result
// even for a group that has such keys.
Content::KeySequence
AddressableRegistry::GetGroupAssetKeys(const std::string& group,
                                       const std::vector<std::string>& labels) const {
    const GroupData* data = HasGroups() ? FindGroup(group) : nullptr;
    if (data == nullptr) {
        return _emptyHashSet;
    }
    KeySet keys;
    for (const std::string& label : labels) {
        data->GetAssetKeys(keys, label);
    }
    return ToSequence(keys);
}

// Unknown groups are skipped. If none is found the result is a new empty list; the shared one is
// returned only when the registry has no groups at all.
Content::KeySequence
AddressableRegistry::GetGroupAssetKeys(const std::vector<std::string>& groups) const {
    if (!HasGroups()) {
        return _emptyHashSet;
    }
    KeySet keys;
    for (const std::string& group : groups) {
        if (const GroupData* data = FindGroup(group)) {
            data->GetAssetKeys(keys);
        }
    }
    return ToSequence(keys);
}

Content::KeySequence AddressableRegistry::GetGroupAssetKeys(const std::vector<std::string>& groups,
                                                            const std::string& label) const {
    return GetGroupAssetKeys(groups, std::vector<std::string>{label});
}

// The union over each pair of group and label. A label missing from one group still lets that
// group add its whole-group keys.
Content::KeySequence
AddressableRegistry::GetGroupAssetKeys(const std::vector<std::string>& groups,
                                       const std::vector<std::string>& labels) const {
    if (!HasGroups()) {
        return _emptyHashSet;
    }
    KeySet keys;
    for (const std::string& group : groups) {
        if (const GroupData* data = FindGroup(group)) {
            for (const std::string& label : labels) {
                data->GetAssetKeys(keys, label);
            }
        }
    }
    return ToSequence(keys);
}

// Must list the same members as the enum in the header, which leaves their definition to this
// place.
RUNTIME_ENUM_MEMBERS(GroupPackingMode, Whole, DividedByLabel, DividedByAsset)

}  // namespace Loomwork::Addressable
