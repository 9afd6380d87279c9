// SPDX-License-Identifier: MIT
// A canvas shown one canvas pixel to one device pixel, so that the browser has nothing to
// resample: the module's pixels put on it, its CSS size and corner fitted to the screen's grid.
var DevicePixels = (function () {
    "use strict";

    // The device pixels to a CSS pixel.
    function ratio() {
        return window.devicePixelRatio || 1;
    }

    // Puts the w x h RGBA pixels at `start` in the module's heap on `canvas`, sized to them.
    function put(module, canvas, start, w, h) {
        if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
        }
        if (w > 0 && h > 0) {
            // A copy: the heap may move when the module grows its memory.
            var bytes = new Uint8ClampedArray(module.HEAPU8.subarray(start, start + w * h * 4));
            canvas.getContext("2d").putImageData(new ImageData(bytes, w, h), 0, 0);
        }
    }

    // The fitting of `canvas`: fit(w, h) after each picture of w x h device pixels put on it.
    function fitter(canvas) {
        // The device size the canvas was last given, its CSS size and its nudge onto the grid.
        var sized = {};

        // Sets the canvas's CSS size to w x h device pixels and puts its corner on a device
        // pixel. Only then is one canvas pixel one screen pixel: at a ratio like 1.1 or 2.625 the
        // layout's own rounding of w / dpr and of the corner's place may take or add one.
        function fit(w, h) {
            var dpr = ratio();
            if (sized.w !== w || sized.h !== h || sized.dpr !== dpr) {
                sized = { w: w, h: h, dpr: dpr, cssW: w / dpr, cssH: h / dpr, dx: 0, dy: 0 };
                canvas.style.width = sized.cssW + "px";
                canvas.style.height = sized.cssH + "px";
            }
            // In page coordinates, which scrolling leaves as they are.
            var rect = canvas.getBoundingClientRect();
            var left = (rect.left + window.scrollX - sized.dx) * dpr;
            var top = (rect.top + window.scrollY - sized.dy) * dpr;
            var dx = (Math.round(left) - left) / dpr;
            var dy = (Math.round(top) - top) / dpr;
            if (dx !== sized.dx || dy !== sized.dy) {
                sized.dx = dx;
                sized.dy = dy;
                canvas.style.left = dx + "px";
                canvas.style.top = dy + "px";
            }
        }

        // Where the browser reports the device pixels it gave the canvas, a size it laid out one
        // off is corrected by that pixel.
        function watch() {
            if (typeof ResizeObserver !== "function") return;
            var observer = new ResizeObserver(function (entries) {
                var box = entries[entries.length - 1].devicePixelContentBoxSize;
                if (!box || !box[0] || !sized.w) return;
                var dw = sized.w - box[0].inlineSize;
                var dh = sized.h - box[0].blockSize;
                // A correction that did not take is not repeated: the observer would loop. More
                // than a pixel off is no rounding but a box in other units, as under emulation.
                if ((dw === 0 && dh === 0) || sized.corrected || Math.abs(dw) > 1 || Math.abs(dh) > 1) return;
                sized.corrected = true;
                sized.cssW += dw / sized.dpr;
                sized.cssH += dh / sized.dpr;
                canvas.style.width = sized.cssW + "px";
                canvas.style.height = sized.cssH + "px";
            });
            try {
                observer.observe(canvas, { box: "device-pixel-content-box" });
            } catch (e) {
                // A browser without that box: the rounding above has to do.
            }
        }

        watch();
        return { fit: fit };
    }

    // Runs `change` whenever the window moves to a screen with another pixel ratio, which need
    // not resize it.
    function watchRatio(change) {
        if (!window.matchMedia) return;
        var query = window.matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
        query.addEventListener("change", function () {
            change();
            watchRatio(change);
        }, { once: true });
    }

    return { ratio: ratio, put: put, fitter: fitter, watchRatio: watchRatio };
})();
