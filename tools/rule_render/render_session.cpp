// SPDX-License-Identifier: MIT
#include "tools/rule_render/render_session.h"

#include <cstdio>

#include "core/print_size.h"
#include "core/session_start.h"
#include "practice/school_setting.h"
#include "practice/solution.h"
#include "tools/rule_render/tick_listing.h"

namespace rechenstab {
namespace {

std::string MillimetreText(double millimetres) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", millimetres);
    return text;
}

std::string ScaleText(double scale) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", scale);
    return text;
}

// The options are taken by reference because --width-mm replaces their scale with the computed
// one, which Refusal later checks and quotes.
SessionStart StartFor(RenderOptions& options) {
    SessionStart start{.Width = options.width,
                       .Height = options.height,
                       .Mode = options.mode,
                       .PixelsPerInch = options.dpi,
                       .DeviceScale = options.scale,
                       .LeastPenPixels = options.leastPenPixels};
    if (options.widthMm) {
        // A width of -1 means none was given, so the rule's own box width is the one to be fitted
        // to the millimetres.
        const int width = options.width >= 0 ? options.width : options.rule->BoxWidth;
        const PrintSize print = PrintSizeFor(width, *options.widthMm, options.printDpi);
        options.scale = start.DeviceScale = print.Scale;
        start.LeastPenPixels = print.LeastPenPixels;
    }
    return start;
}

}  // namespace

RenderSession::RenderSession(const RenderOptions& options)
    : options_(options), model_(StartSession(*options_.rule, StartFor(options_))) {}

double RenderSession::PrintDpi() const {
    // Without --width-mm, 96 dpi at a scale of 2 records 192.
    return options_.widthMm ? double(options_.printDpi) : options_.dpi * options_.scale;
}

std::string RenderSession::DeviceSize() const {
    return std::to_string(model_->DeviceWidth()) + "x" + std::to_string(model_->DeviceHeight());
}

std::optional<OptionError> RenderSession::Refusal() const {
    // The scale is checked here and not while the arguments are read, because it is known only
    // once the rule's width is. Written as a negated range, the test also catches a scale that is
    // not a number.
    if (options_.widthMm && !(options_.scale >= kMinScale && options_.scale <= kMaxScale))
        return OptionError{"--width-mm " + MillimetreText(*options_.widthMm) + " at " +
                           std::to_string(options_.printDpi) + " dpi needs a scale of " +
                           ScaleText(options_.scale) + ", outside " + OptionNumberText(kMinScale) +
                           " to " + OptionNumberText(kMaxScale)};
    const int width = model_->DeviceWidth();
    const int height = model_->DeviceHeight();
    if (width > kMaxSide || height > kMaxSide)
        return OptionError{"the picture would be " + DeviceSize() + " device pixels, more than " +
                           std::to_string(kMaxSide) + " on a side"};
    // An empty picture matters only if it is to be written; a check without --out may pass with no
    // pixels.
    if (!options_.out.empty() && (width == 0 || height == 0))
        return OptionError{"a picture of " + DeviceSize() + " device pixels is too small to draw"};
    if (options_.task && model_->Metrics().ScaleLength <= 0)
        return OptionError{"a rule " + std::to_string(model_->Width()) +
                           " pixels wide has no scale to calculate on (more than 80 needed)"};
    return std::nullopt;
}

void RenderSession::Run() {
    // solved is set only along with a task, so the task can be dereferenced here. An unsolved
    // start takes slide and cursor as the options give them.
    const Setting start = options_.solved
                              ? SolutionSetting(*options_.task, model_->Metrics(), options_.slide)
                              : Setting{options_.slide, options_.cursor};
    // The setting and the slide's side are fixed before the first paint, and the events follow it.
    // They therefore act on the solved setting and can move the rule away from it, and Report
    // shows where it ended up.
    model_->Place({start.slide, start.cursor});
    // Options have refused --turn on a rule whose slide has no back; a task solved on the back
    // shows it.
    model_->SetSlideTurned(options_.turned ||
                           (options_.solved && NeedsTurnedSlide(options_.task->kind)));
    model_->PB1Paint();
    for (const InputEvent& event : options_.events) {
        switch (event.kind) {
            case InputEvent::Kind::Down:
                model_->PB1MouseDown(event.x, event.y);
                break;
            case InputEvent::Kind::Move:
                model_->PB1MouseMove(event.x, event.shift);
                break;
            case InputEvent::Kind::Up:
                model_->PB1MouseUp(event.x, event.shift);
                break;
            case InputEvent::Kind::Key:
                model_->PB1KeyDown(event.key);
                break;
        }
    }
}

std::string RenderSession::Report() const {
    const DragState& drag = model_->Drag();
    std::string text = "slide " + std::to_string(drag.SlideOffset) + " cursor " +
                       std::to_string(drag.CursorX) + "\n";
    // A rule that offers no rows adds nothing here, so its report can be the first line alone,
    // such as "slide 0 cursor 150".
    for (const std::vector<std::string>& row : model_->ReadingRows()) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += '\t';
            text += row[column];
        }
        text += '\n';
    }
    if (const std::optional<std::string> taskLine = model_->TaskLine())
        text += *taskLine + "\n";
    return text;
}

std::string RenderSession::Ticks() const {
    // The side now showing is passed along, so call this after Run, which sets it.
    return TickListing(*model_, model_->SlideTurned());
}

}  // namespace rechenstab
