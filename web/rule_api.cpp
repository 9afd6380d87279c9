// The C functions the web pages call. One session at a time, replaced by each rs_create, which
// must come before any other call.
#include <emscripten/emscripten.h>

#include <memory>

#include "web/rule_session.h"

namespace {

std::unique_ptr<rechenstab::RuleSession> session;

rechenstab::RuleModel& Model() {
    return session->Model();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void rs_create(int program) {
    session.reset();
    session = std::make_unique<rechenstab::RuleSession>(
        program == 1 ? rechenstab::WebProgram::FoldedRule : rechenstab::WebProgram::SlideRule);
}

EMSCRIPTEN_KEEPALIVE void rs_set_scale(double r) {
    Model().SetDeviceScale(r);
}

EMSCRIPTEN_KEEPALIVE void rs_set_mode(int logarithmic) {
    session->SetLogarithmic(logarithmic != 0);
}

EMSCRIPTEN_KEEPALIVE void rs_set_position(int slide, int cursor) {
    Model().Drag.SlideOffset = slide;
    Model().Drag.CursorX = cursor;
}

EMSCRIPTEN_KEEPALIVE void rs_paint() {
    Model().PB1Paint();
}

EMSCRIPTEN_KEEPALIVE int rs_paint_count() {
    return Model().RenderCount();
}

EMSCRIPTEN_KEEPALIVE void rs_mouse_down(int x, int y) {
    Model().PB1MouseDown(x, y);
}

EMSCRIPTEN_KEEPALIVE void rs_mouse_move(int x) {
    Model().PB1MouseMove(x);
}

EMSCRIPTEN_KEEPALIVE void rs_mouse_up(int x) {
    Model().PB1MouseUp(x);
}

EMSCRIPTEN_KEEPALIVE const unsigned char* rs_pixels() {
    return session->Rgba().data();
}

EMSCRIPTEN_KEEPALIVE int rs_width() {
    return session->PictureWidth();
}

EMSCRIPTEN_KEEPALIVE int rs_height() {
    return session->PictureHeight();
}

EMSCRIPTEN_KEEPALIVE int rs_slide() {
    return Model().Drag.SlideOffset;
}

EMSCRIPTEN_KEEPALIVE int rs_cursor() {
    return Model().Drag.CursorX;
}

EMSCRIPTEN_KEEPALIVE int rs_dragging() {
    return Model().Drag.SlideDragging || Model().Drag.CursorDragging;
}

EMSCRIPTEN_KEEPALIVE const char* rs_cell(int column, int row) {
    return session->Cell(column, row).c_str();
}

EMSCRIPTEN_KEEPALIVE const char* rs_task_line() {
    return session->TaskLine().c_str();
}

}  // extern "C"
