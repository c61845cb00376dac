#pragma once

// The content groups: which asset keys make up each group, read once from the built-in text
// resource "_AddressableRegistry.json":
//
//     {"Groups": {"Islands": {"Mode": 1, "Labels": {"island2": ["Level2"]}}},
//      "Labels": {"islands": {"Keys": ["Level2"]}}}
//
// The lookups turn a group (or groups, with a label or labels) into a list of keys, which the
// service then treats like any other key list. A lookup that has nothing to look in returns the
// one shared empty list; every other lookup builds a new list.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/content/content_key.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Addressable {

enum class GroupPackingMode : std::int32_t {
    Whole = 0,
    DividedByLabel = 1,
    DividedByAsset = 2,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(GroupPackingMode);
RUNTIME_TYPE_NAME(GroupPackingMode, "Loomwork.Addressable.GroupPackingMode")

using KeySet = std::set<std::string>;

class GroupData {
public:
    GroupPackingMode PackingMode() const { return _packingMode; }

    void SetPackingMode(GroupPackingMode mode) { _packingMode = mode; }

    // Keys of the group as a whole, or any label (even one without keys).
    bool HasAssetKeys() const;

    // Adds every key of the group.
    void GetAssetKeys(KeySet& result) const;

    // Adds the whole-group keys and the keys of `label`.
    void GetAssetKeys(KeySet& result, const std::string& label) const;

    // Files the key by the packing mode: Whole among the group's keys (the label is ignored),
    // otherwise under its label (none: the empty label).
    void AddAsset(const std::string& assetKey, const std::string* label);

    void AddAsset(const std::string& assetKey) { AddAsset(assetKey, nullptr); }

    template <class Self = GroupData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Mode", &Self::_packingMode),
                          Runtime::Field("Keys", &Self::_keys),
                          Runtime::Field("Labels", &Self::_labels)};
    }

private:
    void AddRegularAsset(const std::string& assetKey);
    void AddAssetWithLabel(const std::string& assetKey, const std::string& label);

    GroupPackingMode _packingMode = GroupPackingMode::Whole;
    std::optional<KeySet> _keys;
    std::optional<std::map<std::string, KeySet>> _labels;
};

class LabelData {
public:
    void AddAsset(const std::string& assetKey);

    void GetAssetKeys(KeySet& result) const;

    template <class Self = LabelData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Keys", &Self::_keys)};
    }

private:
    std::optional<KeySet> _keys;
};

class AddressableRegistry {
public:
    static constexpr const char* ResourceAssetsRoot = "Assets/Project/Resources";
    static constexpr const char* RegistryFilename = "_AddressableRegistry.json";

    // The registry of the built-in resource, or none when there is no such resource. A text
    // that cannot be read fails with the reader's error, naming the resource and the field.
    static std::shared_ptr<AddressableRegistry> LoadFromResources();

    static std::shared_ptr<AddressableRegistry> Create() { return LoadFromResources(); }

    // Reads a registry from JSON text; `source` names it in errors.
    static std::shared_ptr<AddressableRegistry> Parse(std::string_view text,
                                                      const std::string& source);

    Content::KeySequence GetGroupAssetKeys(const std::string& group) const;
    Content::KeySequence GetGroupAssetKeys(const std::string& group,
                                           const std::string& label) const;
    Content::KeySequence GetGroupAssetKeys(const std::string& group,
                                           const std::vector<std::string>& labels) const;
    Content::KeySequence GetGroupAssetKeys(const std::vector<std::string>& groups) const;
    Content::KeySequence GetGroupAssetKeys(const std::vector<std::string>& groups,
                                           const std::string& label) const;
    Content::KeySequence GetGroupAssetKeys(const std::vector<std::string>& groups,
                                           const std::vector<std::string>& labels) const;

    template <class Self = AddressableRegistry>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Groups", &Self::_groups),
                          Runtime::Field("Labels", &Self::_labels)};
    }

    AddressableRegistry() = default;

private:
    bool HasGroups() const { return _groups.has_value() && !_groups->empty(); }

    const GroupData* FindGroup(const std::string& group) const;

    // One empty list that every lookup with nothing to look in returns.
    Content::KeySequence _emptyHashSet = Content::MakeKeySequence(std::vector<Content::Key>{});
    std::optional<std::map<std::string, GroupData>> _groups;
    std::optional<std::map<std::string, LabelData>> _labels;
};

}  // namespace Loomwork::Addressable
