/*
 * Looks products up in a small in-memory list by exact id. Both lookup and replacement scan from
 * the front, so if the starting list holds an id twice, the first entry is the one found and
 * replaced.
 */
#include "sdk/local_store_catalogue.h"

#include <algorithm>

namespace sdk {

std::optional<Product> LocalStoreCatalogue::product(std::string_view id) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const Product& p) { return p.id == id; });
    if (it == products_.end()) return std::nullopt;
    // The caller gets a copy, which a later put() does not change.
    return *it;
}

// A replacement keeps its place in the list; a new id goes to the end.
void LocalStoreCatalogue::put(Product product) {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const Product& p) { return p.id == product.id; });
    if (it != products_.end())
        *it = std::move(product);
    else
        products_.push_back(std::move(product));
}

std::vector<Product> LocalStoreCatalogue::defaultProducts() {
    return {
        {"bonus_rolls_10", "USD", 0.99, "10 bonus rolls"},
        {"bonus_rolls_30", "USD", 2.49, "30 bonus rolls"},
        {"bonus_rolls_100", "USD", 6.99, "100 bonus rolls"},
        {"bonus_rolls_300", "USD", 17.99, "300 bonus rolls"},
        {"chips_5000", "USD", 1.99, "5,000 chips"},
        {"chips_25000", "USD", 7.99, "25,000 chips"},
        {"starter_pack", "USD", 1.99, "Starter pack"},
        {"vip_month", "USD", 4.99, "VIP for a month"},
        {"season_pass", "USD", 3.99, "Season pass"},
    };
}

}  // namespace sdk
