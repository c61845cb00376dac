#pragma once

// A grantable product: what a reward, a purchase or an offer card gives the player. `Give` hands
// it to the player's save under an analytics placement; the anchor is the scene object the
// reward is shown to come from (may be none), and `inGameSpawn` asks the kinds that can show
// their reward in the world to do so. `Give` may throw; reward giving reports it and goes on.

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Game {

class PurchaseJournalProductData;
struct ProductView;

class IProduct {
public:
    virtual ~IProduct() = default;

    // The kind's short name ("ResourceProduct"), as error reports name it.
    virtual std::string_view KindName() const = 0;

    // What the product shows; none for the kinds given without a view.
    const std::shared_ptr<const ProductView>& View() const { return _view; }

    virtual int Amount() const { return 1; }

    // The product as purchase journals and analytics name it ("Wood:50", "chest:island_chest").
    virtual std::string AnalyticsRepresentation() const = 0;

    virtual void Give(Engine::Transform* anchor, const std::string& placement,
                      bool inGameSpawn) = 0;

    // Adds what a purchase of it grants to the product's journal entry; most kinds add nothing.
    virtual void AddToPurchasesJournal(PurchaseJournalProductData& /*entry*/) const {}

protected:
    explicit IProduct(std::shared_ptr<const ProductView> view) : _view(std::move(view)) {}

private:
    std::shared_ptr<const ProductView> _view;
};

}  // namespace Game
