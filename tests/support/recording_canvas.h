// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas.h"

namespace rechenstab {

struct TextCall {
    int x;
    int y;
    std::string text;
};

// A canvas that also notes where each text was placed, so tests check the cell position
// instead of guessing it from glyph ink.
class RecordingCanvas : public Canvas {
public:
    using Canvas::Canvas;

    void TextOut(int x, int y, std::string_view text) override {
        texts.push_back({x, y, std::string(text)});
        Canvas::TextOut(x, y, text);
    }

    const TextCall* Find(std::string_view text) const {
        for (const TextCall& call : texts)
            if (call.text == text)
                return &call;
        return nullptr;
    }

    std::vector<TextCall> texts;
};

}  // namespace rechenstab
