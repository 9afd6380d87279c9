// SPDX-License-Identifier: MIT
// A page in another site's frame. With "embed=1" in its address it shows only the rule and what
// its task needs, the rule fitted to the frame's width and height. In any frame it tells the
// frame's page the setting and each verdict. It never listens to that page: a host page cannot
// move a learner's rule, so nothing it sends needs checking.
var RuleEmbed = (function () {
    "use strict";

    var framed = window.parent !== window;
    // Four settings a second at most: enough for a host to follow a drag, without a flood.
    var SETTING_INTERVAL = 250;

    function embedded() {
        return RuleAddress.fields(location.hash).embed === "1";
    }

    // Before the module's first picture, so that the rule's box has the frame's layout at once.
    function mark() {
        document.body.toggleAttribute("data-embed", embedded());
    }
    mark();
    window.addEventListener("hashchange", mark);

    function post(data) {
        if (framed) window.parent.postMessage(data, "*");
    }

    // Keeps the rule of `view` in `box` as wide as the frame's height leaves room for: what else
    // the page shows keeps its height, the rule takes the rest in its own proportions.
    function fit(view, box) {
        var main = document.querySelector("main");
        var cap = "";

        function refit() {
            var wanted = "";
            if (document.body.hasAttribute("data-embed")) {
                var rule = view.rule();
                var others = main.offsetHeight - box.offsetHeight;
                // A pixel less: the canvas is nudged onto the device pixels by up to one.
                var height = window.innerHeight - others - 1;
                wanted = Math.max(1, Math.floor(height * rule.width / rule.height)) + "px";
            }
            if (wanted === cap) return;
            cap = wanted;
            box.style.maxWidth = cap;
            view.rescale();
        }

        window.addEventListener("resize", refit);
        window.addEventListener("hashchange", refit);
        // A longer verdict, the panel or the loupe shown or hidden.
        if (typeof ResizeObserver === "function") new ResizeObserver(refit).observe(main);
        refit();
    }

    // A function for the page to call after each picture: it posts the setting `current` returns
    // where that changed, at once or, within an interval of the last, when the interval is up,
    // so that the last setting of a drag or a held key always follows.
    function settingPoster(current) {
        var sent = null;
        var send = Throttle.create(SETTING_INTERVAL, function () {
            var setting = current();
            var key = JSON.stringify(setting);
            if (key === sent) return false;
            sent = key;
            post(Object.assign({ type: "rechenstab-setting" }, setting));
            return true;
        });

        return function changed() {
            if (framed) send();
        };
    }

    function postVerdict(verdict) {
        post(Object.assign({ type: "rechenstab-verdict" }, verdict));
    }

    return { embedded: embedded, fit: fit, settingPoster: settingPoster, postVerdict: postVerdict };
})();
