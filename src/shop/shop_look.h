#pragma once
// The small lookups and restyle steps the shop's panel, cells and VIP cards share: texts and
// images found below an object, the edition and device of the run, the edition font. Every
// function takes a missing object quietly. Main thread only.

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace shop::look {

bool green();
bool quillmoor();
// The phone layout (a tablet otherwise); a run without a platform counts as a phone.
bool phone();

// The first text on or below `node`.
engine::Text* textIn(engine::Node* node);
// The first object named `name` among the descendants of `root` (depth first), or nullptr.
engine::Node* findNamed(engine::Node& root, std::string_view name);
// The text on or below the object at `path` under `root` ("" is `root` itself).
engine::Text* textAt(engine::Node& root, std::string_view path);
void setTextAt(engine::Node& root, std::string_view path, const std::string& text);
void tintText(engine::Node& root, std::string_view path, engine::Color color);
// The image on the object at `path` (not below it).
engine::Image* imageAt(engine::Node& root, std::string_view path);
void tintImage(engine::Node& root, std::string_view path, engine::Color color);
void imageOff(engine::Node& root, std::string_view path);
// Puts the sprite into the image when the content has it; false (image kept) otherwise.
bool setSpriteIfExists(engine::Image* image, const std::string& sprite);
// The edition font on the text at `path`, when the hub gives one.
void editionFont(engine::Node& root, std::string_view path);

// Outside the Quillmoor edition a one-line header: line breaks become spaces.
std::string joinLines(std::string text);
// Every space a line break.
std::string spacesToBreaks(std::string text);
// The last space a line break.
std::string lastSpaceToBreak(std::string text);

}  // namespace shop::look
