// SPDX-License-Identifier: MIT
#include "tools/rule_render/render_session.h"

#include <cstdio>

#include "core/print_size.h"
#include "foldedrule/model.h"
#include "practice/solution.h"
#include "sliderule/model.h"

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

std::unique_ptr<RuleModel> MakeModel(const RenderOptions& options, ReadingsGrid& readings) {
    const bool sizeGiven = options.width >= 0;
    if (options.program == Program::SlideRule) {
        auto model = std::make_unique<SlideRuleModel>(readings);
        model->SetScaleMode(options.mode);
        // The picture is the paint box's, above the bottom panel.
        if (sizeGiven)
            model->SetClientSize(options.width, options.height + SlideRuleModel::kPanelHeight);
        return model;
    }
    auto model = std::make_unique<FoldedRuleModel>();
    if (sizeGiven)
        model->SetPaintBoxSize(options.width, options.height);
    return model;
}

}  // namespace

RenderSession::RenderSession(const RenderOptions& options)
    : options_(options), model_(MakeModel(options_, readings_)) {
    model_->SetPixelsPerInch(options_.dpi);
    model_->SetLeastPenPixels(options_.leastPenPixels);
    if (options_.widthMm) {
        const PrintSize print = PrintSizeFor(model_->Width(), *options_.widthMm, options_.printDpi);
        options_.scale = print.Scale;
        model_->SetLeastPenPixels(print.LeastPenPixels);
    }
    model_->SetDeviceScale(options_.scale);
}

double RenderSession::PrintDpi() const {
    return options_.widthMm ? double(options_.printDpi) : options_.dpi * options_.scale;
}

std::string RenderSession::DeviceSize() const {
    return std::to_string(model_->DeviceWidth()) + "x" + std::to_string(model_->DeviceHeight());
}

std::optional<OptionError> RenderSession::Refusal() const {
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
    if (!options_.out.empty() && (width == 0 || height == 0))
        return OptionError{"a picture of " + DeviceSize() + " device pixels is too small to draw"};
    if (options_.task && model_->Metrics().ScaleLength <= 0)
        return OptionError{"a rule " + std::to_string(model_->Width()) +
                           " pixels wide has no scale to calculate on (more than 80 needed)"};
    return std::nullopt;
}

void RenderSession::Run() {
    model_->FormActivate();
    const Setting start = options_.solved
                              ? SolutionSetting(*options_.task, model_->Metrics(), options_.slide)
                              : Setting{options_.slide, options_.cursor};
    model_->Place({start.slide, start.cursor});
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
    if (options_.program != Program::SlideRule)
        return text;
    for (int row = 0; row < MemoryReadingsGrid::kRows; ++row) {
        for (int column = 0; column < MemoryReadingsGrid::kColumns; ++column) {
            if (column > 0)
                text += '\t';
            text += readings_.Cell(column, row);
        }
        text += '\n';
    }
    return text + readings_.TaskLine() + "\n";
}

}  // namespace rechenstab
