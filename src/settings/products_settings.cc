/*
 * Answers questions about products by string id. One-off prices come from an index built over all
 * loaded price pages on first use, with the override list searched ahead of it when the caller
 * allows; the other kinds of descriptor are found by scanning their own lists. The index holds
 * plain pointers into the pages, so it has to be cleared or updated when a page's descriptors
 * change. Most lookups report an unknown id as null, while blueprint prices fall back to a
 * default.
 */
#include "settings/products_settings.h"

#include <algorithm>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/exception.h"
#include "settings/first_match.h"
#include "settings/game_settings_fwd.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// Scans from the front, so when an id is repeated the earlier entry wins.
template <class Descriptor>
const Descriptor* FirstProductWithId(const std::vector<Descriptor>& descriptors,
                                     std::string_view id) {
    return FirstMatch(descriptors,
                      [id](const Descriptor& descriptor) { return descriptor.Id() == id; });
}

}  // namespace

const ProductsSettings::Index& ProductsSettings::PriceIndex() const {
    if (!_productPriceDescriptorsIndex) {
        std::size_t capacity = 0;
        // This first pass only counts, so that the map can reserve its space once and need not
        // rehash while it fills.
        for (const AssetReference<PriceDescriptorsPage>& page : _productPriceDescriptorsPages) {
            capacity += page.Asset() ? page.Asset()->PriceDescriptors().size() : 0;
        }
        Index index;
        index.reserve(capacity);
        int skipped = 0;
        for (const AssetReference<PriceDescriptorsPage>& page : _productPriceDescriptorsPages) {
            // A page without a loaded asset is passed over, and its products stay unknown until
            // the index is cleared and built again.
            if (!page.Asset()) {
                continue;
            }
            for (const SettingsRecords::ProductEconomyDescriptor& descriptor :
                 page.Asset()->PriceDescriptors()) {
                // An empty id or one already indexed is counted and left out. If two pages both
                // price "bridge", the page listed first supplies the descriptor.
                if (descriptor.Id().empty()
                    || !index.try_emplace(descriptor.Id(), &descriptor, page.Asset().get())
                            .second) {
                    ++skipped;
                }
            }
        }
        if (skipped > 0) {
            // Despite the wording, the index is still stored and used with the entries that were
            // accepted.
            Runtime::Console::LogError(
                "Failed to create ProductEconomyDescriptor index due to " + std::to_string(skipped)
                + " errors. Select menu 'Tools/Remove Empty Prices And Duplicates' to fix it.");
        }
        // Stamped on each build in whole seconds, so two builds within the same second share a
        // fingerprint.
        _indexFingerprint = Runtime::ToUnixTimeSeconds(Runtime::DateTime::UtcNow());
        _productPriceDescriptorsIndex = std::move(index);
    }
    return *_productPriceDescriptorsIndex;
}

const SettingsRecords::ProductEconomyDescriptor*
ProductsSettings::GetProductPriceDescriptor(std::string_view id, bool allowOverride) const {
    if (allowOverride) {
        // An override replaces the page's descriptor as a whole, without merging: a field it
        // leaves out reads as its default, not as the page's value. A match here also returns
        // before the index is built.
        if (const auto* descriptor = FirstProductWithId(_priceDescriptorsOverrides, id)) {
            return descriptor;
        }
    }
    const Index& index = PriceIndex();
    auto found = index.find(id);
    return found == index.end() ? nullptr : &found->second.Descriptor();
}

const std::vector<ResourceSet>* ProductsSettings::GetProductPrice(std::string_view id,
                                                                  bool allowOverride) const {
    const auto* descriptor = GetProductPriceDescriptor(id, allowOverride);
    // Null means the id is unknown; a known product without a price gives an empty list.
    return descriptor == nullptr ? nullptr : &descriptor->Price();
}

const std::vector<std::string>* ProductsSettings::GetLockedProducts(std::string_view id) const {
    // Overrides are always allowed here, so an override that names no locked products hides those
    // of the page.
    const auto* descriptor = GetProductPriceDescriptor(id, true);
    return descriptor == nullptr ? nullptr : &descriptor->LockedProducts();
}

const std::vector<std::string>* ProductsSettings::GetParentProducts(std::string_view id) const {
    const auto* descriptor = GetProductPriceDescriptor(id, true);
    return descriptor == nullptr ? nullptr : &descriptor->ParentProducts();
}

bool ProductsSettings::IsBlueprintRequiredForProduct(std::string_view id) const {
    const auto* descriptor = GetProductPriceDescriptor(id, true);
    // An unknown product counts as needing no blueprint.
    return descriptor != nullptr && descriptor->BlueprintRequired();
}

bool ProductsSettings::ContainsProductPriceDescriptor(std::string_view id,
                                                      bool allowOverride) const {
    return GetProductPriceDescriptor(id, allowOverride) != nullptr;
}

const SettingsRecords::ProductContentDescriptor*
ProductsSettings::GetProductContentDescriptor(std::string_view id) const {
    return FirstProductWithId(_productContentDescriptors, id);
}

const SpriteReference* ProductsSettings::GetProductIcon(std::string_view id) const {
    const auto* descriptor = GetProductContentDescriptor(id);
    return descriptor == nullptr ? nullptr : &descriptor->Icon();
}

const SettingsRecords::ProductTextDescriptor*
ProductsSettings::GetProductTextDescriptor(std::string_view id) const {
    return FirstProductWithId(_productTextDescriptors, id);
}

const std::string* ProductsSettings::GetProductPurchaseMessage(std::string_view id) const {
    const auto* descriptor = GetProductTextDescriptor(id);
    return descriptor == nullptr ? nullptr : &descriptor->PurchaseMessage();
}

const SettingsRecords::EndlessProductEconomyDescriptor*
ProductsSettings::GetEndlessProductPriceDescriptor(std::string_view id) const {
    return FirstProductWithId(_endlessPriceDescriptors, id);
}

// Returned by value because the list is computed for the requested level; nullopt stands for an
// unknown id, not for a free product.
std::optional<std::vector<ResourceSet>>
ProductsSettings::GetEndlessProductPrice(std::string_view id, int productLevel) const {
    const auto* descriptor = GetEndlessProductPriceDescriptor(id);
    if (descriptor == nullptr) {
        return std::nullopt;
    }
    return descriptor->GetPrice(productLevel);
}

bool ProductsSettings::IsBlueprintRequiredForEndlessProduct(std::string_view id) const {
    const auto* descriptor = GetEndlessProductPriceDescriptor(id);
    return descriptor != nullptr && descriptor->BlueprintRequired();
}

const SettingsRecords::MultyStageProductEconomyDescriptor*
ProductsSettings::GetMultyStageProductPriceDescriptor(std::string_view id) const {
    return FirstProductWithId(_multyStagePriceDescriptors, id);
}

const std::vector<ResourceSet>*
ProductsSettings::GetMultyStageProductPrice(std::string_view id, int productLevel) const {
    const auto* descriptor = GetMultyStageProductPriceDescriptor(id);
    // Null has two meanings: the id is unknown, or productLevel is past the last stage. A caller
    // that must tell them apart has to look up the descriptor itself.
    return descriptor == nullptr ? nullptr : descriptor->GetPrice(productLevel);
}

const SettingsRecords::BlueprintContentDescriptor*
ProductsSettings::GetBlueprintContentDescriptor(std::string_view id) const {
    return FirstProductWithId(_blueprintContentDescriptors, id);
}

const SpriteReference* ProductsSettings::GetBlueprintIcon(std::string_view id) const {
    const auto* descriptor = GetBlueprintContentDescriptor(id);
    return descriptor == nullptr ? nullptr : &descriptor->Icon();
}

ResourceSet ProductsSettings::GetBlueprintPrice(int index) const {
    // Has to come before the clamp: with an empty list the upper bound would be -1, below the
    // lower bound 0, which std::clamp does not allow.
    if (_blueprintPrices.empty()) {
        Runtime::Console::LogWarning(
            "_productsSettings._blueprintPrices is empty; the blueprint costs Money 0.");
        return ResourceSet::Create(ResourceType::Money, 0);
    }
    const int last = static_cast<int>(_blueprintPrices.size()) - 1;
    // With three prices, index -1 gives the first and index 7 the last, so the price stops
    // changing once the list runs out.
    return _blueprintPrices[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

const ResourceSet& ProductsSettings::GetBlueprintCraftPrice(std::string_view id) const {
    const auto* entry = FirstProductWithId(_blueprintCraftPrices, id);
    // An entry that exists but names no price is treated like a missing one, and both cost the
    // default of Gold 10.
    if (entry != nullptr && entry->Price()) {
        return *entry->Price();
    }
    // The method returns a reference, so the default has to live in a member; a local value would
    // be gone on return.
    if (!_blueprintCraftDefaultPrice) {
        _blueprintCraftDefaultPrice = ResourceSet::Create(ResourceType::Gold, 10);
    }
    return *_blueprintCraftDefaultPrice;
}

// Gathered from the page index alone, so the override list has no say here, unlike in
// IsBlueprintRequiredForProduct. The set is built once and then kept.
const std::unordered_set<std::string>& ProductsSettings::BlueprintIds() const {
    if (!_blueprintIds) {
        std::unordered_set<std::string> ids;
        for (const auto& [id, record] : PriceIndex()) {
            if (record.Descriptor().BlueprintRequired()) {
                ids.insert(id);
            }
        }
        _blueprintIds = std::move(ids);
    }
    return *_blueprintIds;
}

const PriceDescriptorsPage* ProductsSettings::GetPricePageById(std::string_view pageId) const {
    for (const AssetReference<PriceDescriptorsPage>& page : _productPriceDescriptorsPages) {
        if (page.Asset() && page.Asset()->Id() == pageId) {
            return page.Asset().get();
        }
    }
    return nullptr;
}

// The index stores the descriptor's address, so the caller must keep the object alive and in place
// while it is indexed. A repeated id throws here, whereas the bulk build only counts it. If the
// descriptor already sits in a loaded page and this call triggers the build, the build takes it in
// first and the insertion throws.
void ProductsSettings::AddPriceDescriptorToIndex(
    const SettingsRecords::ProductEconomyDescriptor& descriptor, const PriceDescriptorsPage* page) {
    // Called for its side effect: it fills the optional, which must not be dereferenced while
    // empty.
    PriceIndex();
    Index& index = *_productPriceDescriptorsIndex;
    if (!index.try_emplace(descriptor.Id(), &descriptor, page).second) {
        throw Runtime::ArgumentException("An item with the same key has already been added. Key: "
                                         + descriptor.Id());
    }
}

void ProductsSettings::RemovePriceDescriptorFromIndex(
    const SettingsRecords::ProductEconomyDescriptor& descriptor) {
    PriceIndex();
    Index& index = *_productPriceDescriptorsIndex;
    auto found = index.find(descriptor.Id());
    // Compares addresses as well as ids. A duplicate that was left out of the index shares its id
    // with the indexed descriptor, and removing it must not evict the other one.
    if (found != index.end() && &found->second.Descriptor() == &descriptor) {
        index.erase(found);
    }
}

void ProductsSettings::ClearPriceDescriptorsIndex() {
    // The next lookup rebuilds from the pages, so entries added by hand are lost unless their
    // descriptors are in a page by then. Descriptor pointers handed out earlier refer to the
    // pages, not to the index, and are unaffected.
    _productPriceDescriptorsIndex.reset();
}

// Reports in one go the two data gaps that the price getters otherwise only log when they are hit:
// no blueprint prices, and an endless product without progress rows. Findings are appended, so
// entries already in the list remain.
void ProductsSettings::CollectDataProblems(std::vector<std::string>& problems) const {
    if (_blueprintPrices.empty()) {
        problems.emplace_back("_productsSettings._blueprintPrices is empty");
    }
    for (const auto& descriptor : _endlessPriceDescriptors) {
        if (descriptor.PriceProgress().empty()) {
            problems.push_back("_productsSettings._endlessPriceDescriptors: \"" + descriptor.Id()
                               + "\" has no _priceProgress");
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(ProductsSettings)

}  // namespace Game
