#pragma once

#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "canvas/image.h"

namespace rechenstab {

inline QImage ToQImage(const Image& image) {
    QImage out(image.Width(), image.Height(), QImage::Format_RGB32);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) out.setPixel(x, y, 0xFF000000u | *image.Pixel(x, y));
    }
    return out;
}

// What the offscreen platform has put on the screen for `window`: its backing store.
inline QImage OnScreen(QWidget* window, const QRect& area) {
    QPaintDevice* device = window->backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(device)->copy(area).convertToFormat(QImage::Format_RGB32);
}

inline void ShowAndWait(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

inline void ActivateAndWait(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace rechenstab
