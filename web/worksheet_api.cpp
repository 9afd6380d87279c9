// SPDX-License-Identifier: MIT
// The C functions of the worksheet page: a worksheet made from a series or from written tasks,
// its items' words and settings, and each item's rule drawn at the print size. Independent of
// the rule session the other pages drive.
#include <emscripten/emscripten.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/series.h"
#include "practice/worksheet.h"
#include "practice/worksheet_texts.h"
#include "web/rule_session.h"

namespace {

std::vector<rechenstab::WorksheetItem> items;
std::string error;
std::unique_ptr<rechenstab::RuleSession> picture;

// index in 0 … ws_count() − 1: the module aborts on any other.
const rechenstab::WorksheetItem& Item(int index) {
    return items.at(std::size_t(index));
}

const rechenstab::Setting& SettingOf(const rechenstab::WorksheetItem& item, int solved) {
    return solved ? item.solution : item.start;
}

}  // namespace

extern "C" {

// The words of practice/worksheet_texts.h named by `name` (a constant's name without its k),
// for as long as the module runs; null for a name there is none of.
EMSCRIPTEN_KEEPALIVE const char* ws_text(const char* name) {
    return rechenstab::WorksheetTextNamed(name);
}

EMSCRIPTEN_KEEPALIVE int ws_max_tasks() {
    return rechenstab::kMaxWorksheetTasks;
}

// The first `count` tasks of a series, as the practice makes it; `scale` "CF" for reading on
// the folded rule. The number of items, or 0, keeping the sheet, for an unknown kind or a seed
// that is no 64-bit number in decimal digits.
EMSCRIPTEN_KEEPALIVE int ws_series(const char* kindName, int level, const char* seed, int count,
                                   const char* scale) {
    const auto kind = rechenstab::KindNamed(kindName);
    const std::string_view digits(seed);
    std::uint64_t value = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (!kind || digits.empty() || fault != std::errc() || end != digits.data() + digits.size())
        return 0;
    const auto readScale =
        std::string_view(scale) == "CF" ? rechenstab::ReadScale::CF : rechenstab::ReadScale::D;
    items = rechenstab::SeriesWorksheet(*kind, level, value, count, readScale);
    error.clear();
    return int(items.size());
}

// Tasks written as "2,3·3,4;7,2:2,4" (UTF-8). The number of items, or 0, keeping the sheet,
// with ws_error saying which task is wrong and why.
EMSCRIPTEN_KEEPALIVE int ws_written(const char* text) {
    auto written = rechenstab::WrittenWorksheet(text, error);
    if (!written)
        return 0;
    items = std::move(*written);
    error.clear();
    return int(items.size());
}

EMSCRIPTEN_KEEPALIVE const char* ws_error() {
    return error.c_str();
}

EMSCRIPTEN_KEEPALIVE int ws_count() {
    return int(items.size());
}

// An item's words, valid until the sheet is made anew.
EMSCRIPTEN_KEEPALIVE const char* ws_prompt(int index) {
    return Item(index).prompt.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ws_task_text(int index) {
    return Item(index).text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ws_read(int index) {
    return Item(index).read.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ws_exact(int index) {
    return Item(index).exact.c_str();
}

// 0 the C/D rule, 1 the folded rule; 1 for logarithmic scales, 0 for linear ones.
EMSCRIPTEN_KEEPALIVE int ws_program(int index) {
    return Item(index).program == rechenstab::Program::FoldedRule;
}

EMSCRIPTEN_KEEPALIVE int ws_logarithmic(int index) {
    return Item(index).mode == rechenstab::ScaleMode::Logarithmic;
}

// solved: 0 the picture to work on, 1 the solution's setting.
EMSCRIPTEN_KEEPALIVE int ws_slide(int index, int solved) {
    return SettingOf(Item(index), solved).slide;
}

EMSCRIPTEN_KEEPALIVE int ws_cursor(int index, int solved) {
    return SettingOf(Item(index), solved).cursor;
}

// Draws the item's rule at the print size, kWorksheetPictureMm wide at kWorksheetDpi; the
// picture's RGBA bytes and size follow.
EMSCRIPTEN_KEEPALIVE void ws_paint(int index, int solved) {
    const rechenstab::WorksheetItem& item = Item(index);
    picture = std::make_unique<rechenstab::RuleSession>(
        item.program == rechenstab::Program::FoldedRule ? rechenstab::WebProgram::FoldedRule
                                                        : rechenstab::WebProgram::SlideRule);
    picture->SetLogarithmic(item.mode == rechenstab::ScaleMode::Logarithmic);
    rechenstab::RuleModel& model = picture->Model();
    const rechenstab::PrintSize print = rechenstab::WorksheetPrintSize(item.program);
    model.SetDeviceScale(print.Scale);
    model.SetLeastPenPixels(print.LeastPenPixels);
    const rechenstab::Setting& setting = SettingOf(item, solved);
    model.Drag.SlideOffset = setting.slide;
    model.Drag.CursorX = setting.cursor;
    model.PB1Paint();
}

EMSCRIPTEN_KEEPALIVE const unsigned char* ws_pixels() {
    return picture->Rgba().data();
}

EMSCRIPTEN_KEEPALIVE int ws_width() {
    return picture->PictureWidth();
}

EMSCRIPTEN_KEEPALIVE int ws_height() {
    return picture->PictureHeight();
}

}  // extern "C"
