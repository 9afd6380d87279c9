// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/drag.h"
#include "core/rule_model.h"
#include "foldedrule/form_frstab.h"
#include "sliderule/form1.h"
#include "sliderule/memory_grid.h"
#include "tests/support/model_pictures.h"
#include "tests/support/offscreen_window.h"
#include "ui/paint_box.h"
#include "ui/rule_loupe.h"

namespace rechenstab {

// Which rule's window a test builds, by the rule's id.
using RuleId = std::string_view;

inline std::string ProgramName(RuleId program) {
    return std::string(program);
}

// Either program's window, so that one table of cases runs through both.
class RuleWindow {
public:
    explicit RuleWindow(RuleId program) {
        if (program == RuleId("sliderule")) {
            slideRule_ = std::make_unique<TForm1>();
            form = slideRule_.get();
            box = slideRule_->PB1;
            model = &slideRule_->Model;
        } else {
            foldedRule_ = std::make_unique<TFrstab>();
            form = foldedRule_.get();
            box = foldedRule_->PB1;
            model = &foldedRule_->Model;
        }
    }

    // The sliderule window, or null.
    TForm1* SlideRule() const { return slideRule_.get(); }
    ui::RuleLoupe& Loupe() const { return slideRule_ ? *slideRule_->Loupe1 : *foldedRule_->Loupe1; }

    // Shows and activates the window and lets it settle.
    ::testing::AssertionResult Open() {
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return ::testing::AssertionFailure() << "never exposed";
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            return ::testing::AssertionFailure() << "never active";
        return RunEventLoopDry();
    }

    // Puts slide and cursor where given and paints, as the handlers do.
    void Place(int slideOffset, int cursorX) {
        model->Place({slideOffset, cursorX});
        if (slideRule_)
            slideRule_->PB1Paint();
        else
            foldedRule_->PB1Paint();
    }

    // What the box should show for the model's positions now, painted by a model of its own;
    // for sliderule `readings` gets the table and task line that go with it.
    QImage Expected(MemoryReadingsGrid* readings = nullptr) const {
        DragState drag;
        drag.SlideOffset = model->Drag().SlideOffset;
        drag.CursorX = model->Drag().CursorX;
        if (slideRule_)
            return SlideRulePicture(drag, ScaleMode::Logarithmic, box->size(), box->logicalDpiY(),
                                    readings);
        return FoldedRulePicture(drag, box->size(), box->logicalDpiY());
    }

    // The setting in words a model of its own gives for the positions now.
    std::string ExpectedWords() const {
        MemoryReadingsGrid readings;
        std::unique_ptr<RuleModel> twin;
        if (slideRule_) {
            auto own = std::make_unique<SlideRuleModel>(readings);
            own->SetClientSize(slideRule_->Model.ClientWidth(), slideRule_->Model.ClientHeight());
            twin = std::move(own);
        } else {
            auto own = std::make_unique<FoldedRuleModel>();
            own->SetPaintBoxSize(box->width(), box->height());
            twin = std::move(own);
        }
        twin->SetPixelsPerInch(box->logicalDpiY());
        twin->FormActivate();
        twin->Place({model->Drag().SlideOffset, model->Drag().CursorX});
        twin->PB1Paint();
        return twin->SettingText();
    }

    // A point of the box in the window, for input through the platform window.
    QPoint InWindow(int x, int y) const { return box->mapTo(form, QPoint(x, y)); }
    QWindow* Handle() const { return form->windowHandle(); }

    // A point on the slide at the layout size: the upper C band, or the folded rule's slide.
    QPoint OnSlide() const { return slideRule_ ? QPoint(300, 100) : QPoint(400, 200); }

    QWidget* form = nullptr;
    ui::PaintBox* box = nullptr;
    RuleModel* model = nullptr;

private:
    std::unique_ptr<TForm1> slideRule_;
    std::unique_ptr<TFrstab> foldedRule_;
};

}  // namespace rechenstab
