// SPDX-License-Identifier: MIT
// The C functions of the worksheet page: a worksheet made from a series or from written tasks,
// its items' words and settings, and each item's rule drawn at the print size. Independent of
// the rule session the other pages drive. No call aborts the module: an index off the sheet, a
// null text or one too long gets an empty answer or a refusal.
#include <emscripten/emscripten.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "practice/school_setting.h"
#include "practice/series.h"
#include "practice/worksheet.h"
#include "practice/worksheet_texts.h"
#include "web/page_texts.h"
#include "web/rule_session.h"

// The page hands written tasks to the module whole, up to its one limit on texts.
static_assert(rechenstab::kMaxPageText >= rechenstab::kMaxWorksheetText);

namespace {

std::vector<rechenstab::WorksheetItem> items;
std::string error;
std::unique_ptr<rechenstab::RuleSession> picture;

// None for an index off the sheet: a page still drawing an older sheet may ask for one.
const rechenstab::WorksheetItem* Item(int index) {
    return index >= 0 && std::size_t(index) < items.size() ? &items[std::size_t(index)] : nullptr;
}

const char* Words(int index, std::string rechenstab::WorksheetItem::*words) {
    const rechenstab::WorksheetItem* item = Item(index);
    return item ? (item->*words).c_str() : "";
}

}  // namespace

extern "C" {

// The catalogue's sentence `name` (WorksheetTitle, WorksheetHelp, …), for as long as the module
// runs; null for a name there is none of.
EMSCRIPTEN_KEEPALIVE const char* ws_text(const char* name) {
    return name ? rechenstab::CatalogueSentence(name) : nullptr;
}

EMSCRIPTEN_KEEPALIVE int ws_max_tasks() {
    return rechenstab::kMaxWorksheetTasks;
}

// The first `count` tasks of a series, as the practice makes it; `scale` "CF" for reading on
// the folded rule. The number of items, or 0, keeping the sheet, for an unknown kind or a seed
// that is no 64-bit number in decimal digits.
EMSCRIPTEN_KEEPALIVE int ws_series(const char* kindName, int level, const char* seed, int count,
                                   const char* scale) {
    if (!kindName || !seed || !scale)
        return 0;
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
// with ws_error saying in German which task is wrong and why.
EMSCRIPTEN_KEEPALIVE int ws_written(const char* text) {
    rechenstab::WorksheetRefusal refusal;
    auto written = rechenstab::WrittenWorksheet(text ? text : "", refusal);
    if (!written) {
        error = rechenstab::RefusalWords(refusal);
        return 0;
    }
    items = std::move(*written);
    error.clear();
    return int(items.size());
}

EMSCRIPTEN_KEEPALIVE const char* ws_error() {
    return error.c_str();
}

// The task as the module reads it back, whatever the words around it: "Ablesen D 3,47"; empty
// for an index off the sheet, as are the words below.
EMSCRIPTEN_KEEPALIVE const char* ws_task_syntax(int index) {
    return Words(index, &rechenstab::WorksheetItem::syntax);
}

// The item's heading, the sheet's (solved 0) or the key's (solved 1): "Aufgabe 1: 2,3 · 3,4".
// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ws_heading(int index, int solved) {
    static std::string heading;
    const rechenstab::WorksheetItem* item = Item(index);
    heading = item ? rechenstab::ItemHeading(index + 1, *item, solved != 0) : "";
    return heading.c_str();
}

// The key's line under the item: "abgelesen 19,5 … 19,6 · genau 19,53". Valid until the next
// call.
EMSCRIPTEN_KEEPALIVE const char* ws_key_line(int index) {
    static std::string line;
    const rechenstab::WorksheetItem* item = Item(index);
    line = item ? rechenstab::KeyLine(*item) : "";
    return line.c_str();
}

// Draws the item's rule at the print size, kWorksheetPictureMm wide at kWorksheetDpi, set as the
// task starts (solved 0) or as its solution sets it (1); the picture's RGBA bytes and size
// follow. An index off the sheet draws nothing and leaves no picture.
EMSCRIPTEN_KEEPALIVE void ws_paint(int index, int solved) {
    const rechenstab::WorksheetItem* found = Item(index);
    if (!found) {
        picture.reset();
        return;
    }
    const rechenstab::WorksheetItem& item = *found;
    const rechenstab::PrintSize print = rechenstab::WorksheetPrintSize(*item.rule);
    picture.reset();
    picture = std::make_unique<rechenstab::RuleSession>(
        *item.rule,
        rechenstab::SessionStart{
            .Mode = item.mode, .DeviceScale = print.Scale, .LeastPenPixels = print.LeastPenPixels});
    rechenstab::RuleModel& model = picture->Model();
    const rechenstab::Setting& setting = solved ? item.solution : item.start;
    // A power is set and read on the slide's back.
    model.SetSlideTurned(rechenstab::NeedsTurnedSlide(item.task.kind));
    model.Place({setting.slide, setting.cursor});
    model.PB1Paint();
}

EMSCRIPTEN_KEEPALIVE const unsigned char* ws_pixels() {
    return picture ? picture->Rgba().data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int ws_width() {
    return picture ? picture->PictureWidth() : 0;
}

EMSCRIPTEN_KEEPALIVE int ws_height() {
    return picture ? picture->PictureHeight() : 0;
}

}  // extern "C"
