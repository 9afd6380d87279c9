// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "canvas/color.h"
#include "core/loupe.h"
#include "core/pixel_math.h"
#include "core/rule_metrics.h"
#include "core/scale.h"
#include "core/scale_mode.h"

namespace rechenstab {

class RuleModel;

// A row of the paint box that moves with its size: Rows + BandHeights · h + HalfHeights · (H/2),
// with h the box's BandHeight and H its height.
struct BoxRow {
    std::int64_t Rows = 0;
    std::int64_t BandHeights = 0;
    std::int64_t HalfHeights = 0;

    std::int64_t On(const RuleMetrics& box) const {
        return Rows + BandHeights * box.BandHeight + HalfHeights * box.HalfHeight;
    }
};

// The rows y with Top < y < Bottom on a box.
struct BoxStrip {
    BoxRow Top;
    BoxRow Bottom;

    RowStrip On(const RuleMetrics& box) const { return {Top.On(box), Bottom.On(box)}; }
};

enum class RulePart { Stator, Slide };

// One band of the picture: which scale it carries, on which part, and where it stands.
struct BandDescription {
    // The band's scale in the rule's scale kind.
    const Scale& (*ScaleIn)(ScaleMode mode) = nullptr;
    RulePart Part = RulePart::Stator;
    Color Fill = 0;
    BoxRow Top;
    // A slide band drawn this many scale lengths aside of the slide's place: the lower copy.
    int ScaleLengthsAside = 0;
    // Drawn onto the body of the slide band before it, so that no outline parts the two.
    bool SkipBody = false;
    // A body as high as this many bands, for the bands drawn onto it after.
    int BodyBands = 1;
    // On the slide's back, shown only while the slide is turned over; the front's slide bands
    // are shown only while it is not.
    bool OnBack = false;
};

// How the cursor is drawn: a yellow frame around a window with a dotted grey hairline, over the
// bands; or a solid yellow body under them with a white window and a solid blue hairline.
enum class CursorShape { Framed, Solid };

struct CursorDescription {
    CursorShape Shape = CursorShape::Framed;
    // The lowest row the cursor reaches down to, less a margin of its shape's own.
    BoxRow Bottom;
};

// The names a user reads for the rule, as the catalogue's ids of them: its window's title, its
// launcher's, its web page's.
struct RuleNames {
    std::string_view Window;
    std::string_view Launcher;
    std::string_view Page;
};

// The loupe's magnifications on this rule: the mouse wheel's range and where it starts.
struct LoupeMagnifications {
    int Least = kLeastLoupeMagnification;
    int Default = kDefaultLoupeMagnification;
    int Greatest = kGreatestLoupeMagnification;
};

// Everything that makes one rule this rule and not another: what every front end reads to lay
// it out, draw it, drag it, magnify it and practise on it.
struct RuleDescription {
    // The rule's name in addresses, on command lines and in the module's calls: "sliderule".
    std::string_view Id;
    // Where one program offers several rules, the program's name and this rule's among them
    // ("schoolrule", "rietz"); none where the rule is its own program, named by its id.
    std::string_view Program = {};
    std::string_view System = {};
    RuleNames Names;
    // The paint box at the window's start size.
    int BoxWidth = 0;
    int BoxHeight = 0;
    // In the order they are painted.
    std::vector<BandDescription> Bands;
    // The band height h that every band's top and the slide strips are written in.
    BandDivision Division = {};
    // Whether its scales may be drawn linearly too, for sums, rather than logarithmically only.
    bool OffersLinear = false;
    // A slide band's body covers the slide band under it too, as one body for both scales.
    bool SlideBodySpansTwoBands = false;
    // Where a press grabs the slide.
    std::vector<BoxStrip> SlideStrips;
    // Whether a panel beside the picture shows the readings table and the task line.
    bool ReadingsPanel = false;
    CursorDescription Cursor;
    // A framed cursor's short side lines, this fraction of the scale length left and right of
    // the hairline, over each of these strips; none at 0.
    double SideLineFraction = 0;
    std::vector<BoxStrip> SideLineStrips = {};
    // The row where the slide meets the stator: the loupe magnifies about its crossing with
    // the hairline.
    BoxRow SlideMeetsStator;
    // The practice's kinds of task on this rule, by their short names ("mul", "pimul", ...),
    // in the order its chooser lists them, and the scale its reading tasks read.
    std::vector<std::string_view> PracticeKinds;
    std::string_view ReadScale;
    LoupeMagnifications Loupe = {};
    // Where activation puts the cursor.
    std::int32_t StartCursorX = kStartCursorX;
    // A model of the rule at its start size, with no window.
    std::unique_ptr<RuleModel> (*MakeModel)() = nullptr;

    std::string_view ProgramName() const { return Program.empty() ? Id : Program; }
    RuleMetrics StartBox() const { return {BoxWidth, BoxHeight, Division}; }
    RuleMetrics Box(int width, int height) const { return {width, height, Division}; }
    // Pixels from the hairline to each side line on this box: none on a cursor without.
    std::int64_t SideLineOffset(const RuleMetrics& box) const {
        return SideLineFraction > 0 ? RoundToPixel(SideLineFraction * double(box.ScaleLength)) : 0;
    }
};

}  // namespace rechenstab
