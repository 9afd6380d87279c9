// SPDX-License-Identifier: MIT
#pragma once

#include <QBackingStore>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

#include "canvas/image.h"

namespace rechenstab {

inline QImage ToQImage(const Image& image) {
    QImage out(image.Width(), image.Height(), QImage::Format_RGB32);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            out.setPixel(x, y, 0xFF000000u | *image.Pixel(x, y));
    }
    return out;
}

// What the offscreen platform has put on the screen for `window`: its backing store.
inline QImage OnScreen(QWidget* window, const QRect& area) {
    QPaintDevice* device = window->backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return {};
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

// Runs the event loop until it has nothing left to do: every event posted so far is delivered,
// and whatever those post in turn. A paint asked for during a paint goes through more than one
// posted event, so a single pass is not enough. Each round posts a marker at the lowest
// priority, which arrives behind everything posted before it; the loop has run dry after a
// round that delivered nothing but the marker.
inline ::testing::AssertionResult RunEventLoopDry() {
    class Round : public QObject {
    public:
        bool markerArrived = false;
        int othersDelivered = 0;

    protected:
        bool event(QEvent* event) override {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            markerArrived = true;
            return true;
        }
        bool eventFilter(QObject* receiver, QEvent*) override {
            if (receiver != this)
                ++othersDelivered;
            return false;
        }
    } round;
    QCoreApplication::instance()->installEventFilter(&round);
    const QDeadlineTimer deadline(5000);
    bool dry = false;
    while (!dry && !deadline.hasExpired()) {
        round.markerArrived = false;
        round.othersDelivered = 0;
        QCoreApplication::postEvent(&round, new QEvent(QEvent::User),
                                    std::numeric_limits<int>::min());
        if (!QTest::qWaitFor([&] { return round.markerArrived; }, int(deadline.remainingTime()))) {
            break;
        }
        dry = round.othersDelivered == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&round);
    if (dry)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "events kept coming for 5 s";
}

}  // namespace rechenstab
