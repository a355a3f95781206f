#pragma once
// What the popup manager asks of a popup's behaviours.
//
// IPopupInit: every behaviour on a popup's root that implements it receives the popup's
// parameter map once the popup is made (behaviours that need no parameters ignore it).
// IPopup: a popup raises OnClose when it wants to be closed; the manager listens on the first
// behaviour of the root that implements it. Listeners have owners, as every engine event.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event.h"

namespace ui {

// A popup's parameters: text keys to values of any type. A key whose value is empty (no value)
// is present but none. The map is shared: a caller's map reaches the popup itself, not a copy.
using PopupParams = std::map<std::string, std::any, std::less<>>;
using PopupParamsRef = std::shared_ptr<PopupParams>;

// The value under `key` when present, not none and of type T.
template <class T>
std::optional<T> param(const PopupParams& parameters, std::string_view key) {
    auto it = parameters.find(key);
    if (it == parameters.end() || !it->second.has_value()) return std::nullopt;
    if (const T* value = std::any_cast<T>(&it->second)) return *value;
    return std::nullopt;
}
// A text value given either as std::string or as a none-able std::optional<std::string>.
std::optional<std::string> textParam(const PopupParams& parameters, std::string_view key);
// Whether `key` is present (none or not).
inline bool hasParam(const PopupParams& parameters, std::string_view key) {
    return parameters.find(key) != parameters.end();
}

using OnCloseDelegate = std::function<void()>;
using SimpleCallback = std::function<void()>;

class IPopup {
public:
    virtual ~IPopup() = default;
    engine::Event<> OnClose;
};

class IPopupInit {
public:
    virtual ~IPopupInit() = default;
    virtual void Init(PopupParams& parameters) = 0;
};

}  // namespace ui
