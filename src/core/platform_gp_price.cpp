// Shop prices from the store's catalogue.

#include <fmt/format.h>

#include <cmath>

#include "core/platform_gp.h"
#include "core/utils_format.h"
#include "sdk/services.h"
#include "sdk/store_catalogue.h"

namespace core {
namespace {

// Characters as the UI counts them: UTF-16 code units.
std::size_t utf16Length(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++n;  // a lead byte or ASCII
        if ((c & 0xF8) == 0xF0) ++n;  // four bytes: a surrogate pair
    }
    return n;
}

std::string trim(std::string s) {
    auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && blank(s[start])) ++start;
    return s.substr(start);
}

std::string currencySymbol(const std::string& code) {
    std::optional<std::string> symbol;
    if (QX::Utils::TryGetCurrencySymbol(code, symbol) && symbol) return *symbol;
    return code;
}

}  // namespace

std::string catalogPriceText(const engine::Json& item, const std::string& fieldName) {
    auto product = sdk::services().store().product(item.getText("id"));
    if (!product) return {};
    double factor = 1;
    if (fieldName == "old_price") {
        double price = item.getDouble("price");
        // Without a price there is no ratio: the configured text stands instead.
        if (price == 0) return {};
        factor = std::nearbyint(item.getDouble("old_price") / price * 10) / 10;
    }
    double amount = factor * product->price;
    std::string symbol = currencySymbol(product->currencyCode);
    std::string number = amount == std::floor(amount) && std::fabs(amount) < 1e15
                             ? fmt::format("{}", static_cast<long long>(amount))
                             : fmt::format("{:.2f}", amount);
    std::string text = symbol + (utf16Length(symbol) > 1 ? " " : "") + number;
    for (std::size_t at = text.find("₽"); at != std::string::npos; at = text.find("₽", at))
        text.replace(at, std::string("₽").size(), "руб.");
    return trim(text);
}

}  // namespace core
