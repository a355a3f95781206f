#pragma once
// Measures of a screen as a player meets it: whether its texts stand out from what is drawn
// behind them, and how tall a control is to a finger.

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace testing_support {

class Harness;

struct LowContrast {
    std::string path;
    std::string text;
    double ratio = 0;   // the text's colour against what is drawn behind its letters
    double needed = 0;  // 4.5, or 3 for large text
};

// The texts below `root` that stand out from what is drawn behind them by less than 4.5:1 (3:1
// for large text: 24 points, or 18.7 points bold, at the device's usual canvas scale). The ground
// is read from a frame drawn without the texts, under the pixels that the letters cover (found
// from the texts drawn once in black and once in white); a text passes when four in five of
// those pixels have the contrast. The labels of controls switched off for the moment, the
// previews that the design draws faint on purpose, and the few texts whose colour and ground the
// design both fixes, are not held to it.
std::vector<LowContrast> lowContrastTexts(Harness& h, engine::Node& root, bool tablet);

// The alpha of the groups at and above `node`: how much of it shows.
float groupAlpha(const engine::Node& node);

// The height in canvas units of the strip through the centre of `target` (a button's graphic)
// within which a press reaches its button, measured up to 200 units; the screen's edge and a
// neighbouring control, where the layout leaves no more room, count as reaching it.
float touchHeight(Harness& h, engine::Node& target);

}  // namespace testing_support
