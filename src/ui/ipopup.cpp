/*
 * Reads a text parameter by trying the types it may be stored as in turn, since std::any_cast
 * matches only the exact type.
 */
#include "ui/ipopup.h"

namespace ui {

std::optional<std::string> textParam(const PopupParams& parameters, std::string_view key) {
    if (auto text = param<std::string>(parameters, key)) return text;
    // An optional stored without a value comes back as no value, so the caller's own default
    // applies.
    if (auto text = param<std::optional<std::string>>(parameters, key)) return *text;
    if (auto text = param<const char*>(parameters, key); text && *text != nullptr)
        return std::string(*text);
    return std::nullopt;
}

}  // namespace ui
