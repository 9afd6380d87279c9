#include "tools/rule_render/render_session.h"

#include "canvas/canvas.h"
#include "foldedrule/scene.h"
#include "sliderule/scene.h"

namespace rechenstab {
namespace {

constexpr int kSlideRuleWidth = 1164;
constexpr int kSlideRuleHeight = 539;
constexpr int kFoldedRuleWidth = 911;
constexpr int kFoldedRuleHeight = 428;

}  // namespace

RenderSession::RenderSession(const RenderOptions& options) : options_(options) {
    const bool slideRule = options_.program == Program::SlideRule;
    if (options_.width < 0) {
        options_.width = slideRule ? kSlideRuleWidth : kFoldedRuleWidth;
        options_.height = slideRule ? kSlideRuleHeight : kFoldedRuleHeight;
    }
}

RuleKind RenderSession::Rule() const {
    return options_.program == Program::SlideRule ? RuleKind::CD : RuleKind::Folded;
}

void RenderSession::Run() {
    if (options_.program == Program::SlideRule) WriteReadingsHeaders(readings_);
    ResetDrag(drag_);
    drag_.SlideOffset = options_.slide;
    drag_.CursorX = options_.cursor;
    PB1Paint();

    const int width = options_.width;
    auto paint = [this] { PB1Paint(); };
    for (const MouseEvent& event : options_.events) {
        switch (event.kind) {
            case MouseEvent::Kind::Down:
                PressMouse(drag_, Rule(), event.x, event.y, options_.height,
                           shown_.Pixel(event.x, event.y));
                break;
            case MouseEvent::Kind::Move:
                MoveMouse(drag_, event.x, width, paint);
                break;
            case MouseEvent::Kind::Up:
                ReleaseMouse(drag_, event.x, width, paint);
                break;
        }
    }
}

void RenderSession::PB1Paint() {
    Image image(options_.width, options_.height);
    Canvas canvas(image, options_.dpi);
    if (options_.program == Program::SlideRule) {
        const int itemIndex = options_.mode == ScaleMode::Logarithmic ? kLogarithmicItem : 0;
        PaintSlideRuleScene(canvas, drag_, itemIndex, readings_);
    } else {
        PaintFoldedRuleScene(canvas, drag_);
    }
    if (image.Width() > 0 && image.Height() > 0) shown_ = std::move(image);
}

std::string RenderSession::Report() const {
    std::string text = "slide " + std::to_string(drag_.SlideOffset) + " cursor " +
                       std::to_string(drag_.CursorX) + "\n";
    if (options_.program != Program::SlideRule) return text;
    for (int row = 0; row < MemoryReadingsGrid::kRows; ++row) {
        for (int column = 0; column < MemoryReadingsGrid::kColumns; ++column) {
            if (column > 0) text += '\t';
            text += readings_.Cell(column, row);
        }
        text += '\n';
    }
    return text + readings_.TaskLine() + "\n";
}

}  // namespace rechenstab
