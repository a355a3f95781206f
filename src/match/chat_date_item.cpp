/*
 * Writes a time as an English long date and fits the row's height to it. The label is looked up
 * once in awake, and setTime needs it: without a label the time is stored, but nothing is written
 * or measured.
 */
#include "match/chat_date_item.h"

#include <fmt/format.h>

#include <chrono>

#include "core/config.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/text.h"

namespace match {

void ChatDateItem::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<ChatDateItem>();
}

void ChatDateItem::awake() {
    if (engine::Node* text = node().find("Text")) _text = text->get<engine::Text>();
    if (_text && core::Config::ReskinVersion() != core::ReskinVersion::Blue)
        _text->setColor(core::Config::BrightGreenColor);
}

std::string ChatDateItem::longDate(core::DateTime time) {
    static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    // Flooring goes to the earlier midnight even for times before 1970, where truncation towards
    // zero would give the following day.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::weekday weekday{day};
    // Weekdays count from 0 at Sunday and months from 1, hence the minus one: Tuesday, 29 December
    // reads kDays[2] and kMonths[11].
    return fmt::format(
        "{}, {} {} {}", kDays[weekday.c_encoding()], static_cast<unsigned>(date.day()),
        kMonths[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()));
}

void ChatDateItem::setTime(core::DateTime time) {
    _time = time;
    if (!_text) return;
    // The text goes in before measuring, because the height is taken from it.
    _text->setText(longDate(time));
    // The text's height at the row's width, in layout units.
    _height = _text->preferredHeight();
    engine::RectTransform& rect = node().rect();
    rect.setSize({rect.size().x, _height});
}

}  // namespace match
