#pragma once
// ChatDateItem: the date row between the messages of a day in the chat. Setting its time writes
// the date in the long form and gives the row the height of that text at the row's width.
// Nothing in the client creates one yet (the chat is hidden). Main thread only.

#include "core/date_time_nullable.h"
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Attributes;
class Node;
class Text;
}  // namespace engine

namespace match {

class ChatDateItem : public engine::Component {
public:
    const core::DateTime& time() const { return _time; }
    void setTime(core::DateTime time);
    float height() const { return _height; }

    // "Tuesday, 29 December 2026".
    static std::string longDate(core::DateTime time);

    // <ChatDateItem/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    const char* typeName() const override { return "ChatDateItem"; }

private:
    engine::Handle<engine::Text> _text;
    core::DateTime _time{};
    float _height = 0;
};

}  // namespace match
