#pragma once
// The desktop stand-in for the app store's catalogue: products and prices from a local table.
// The default table lists the game's shop in US dollars.

#include <vector>

#include "sdk/store_catalogue.h"

namespace sdk {

class LocalStoreCatalogue final : public StoreCatalogue {
public:
    LocalStoreCatalogue() : LocalStoreCatalogue(defaultProducts()) {}
    explicit LocalStoreCatalogue(std::vector<Product> products) : products_(std::move(products)) {}

    std::optional<Product> product(std::string_view id) const override;

    // Adds the product, or replaces the one with its id.
    void put(Product product);

    static std::vector<Product> defaultProducts();

private:
    std::vector<Product> products_;
};

}  // namespace sdk
