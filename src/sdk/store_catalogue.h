#pragma once
// The app store's product catalogue: what a product costs in the player's currency.

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

struct Product {
    std::string id;
    std::string currencyCode;  // ISO 4217, e.g. "EUR"
    double price = 0;          // localised price as a decimal number
    std::string title;
};

class StoreCatalogue {
public:
    virtual ~StoreCatalogue() = default;
    // Nothing when the store does not list the product.
    virtual std::optional<Product> product(std::string_view id) const = 0;
};

}  // namespace sdk
