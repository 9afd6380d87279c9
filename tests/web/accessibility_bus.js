// SPDX-License-Identifier: MIT
// An X server and a D-Bus session of their own with the accessibility bus launched in it: a
// browser window there is read by an AT-SPI client as a screen reader on the desktop reads it.
"use strict";
const { spawn, spawnSync } = require("node:child_process");

const PATIENCE_MS = 20000;

// The first line of `stream` that `wanted` accepts.
function firstLine(stream, wanted, what) {
    return new Promise((resolve, reject) => {
        let text = "";
        const timer = setTimeout(() => reject(new Error(`${what} said nothing in time`)), PATIENCE_MS);
        stream.on("data", (chunk) => {
            text += chunk;
            const line = text.split("\n").find((l) => wanted(l.trim()));
            if (line === undefined) return;
            clearTimeout(timer);
            resolve(line.trim());
        });
    });
}

// Starts them all; `programs` names Xvfb, dbus-daemon, dbus-send and at-spi-bus-launcher.
// Resolves to the environment that puts a program there, and a stop().
async function startAccessibilityBus(programs) {
    const children = [];
    const stop = () => {
        for (const child of children.reverse()) child.kill("SIGTERM");
    };
    try {
        // Xvfb writes the display it found free to the descriptor it is given.
        const x = spawn(programs.xvfb, ["-displayfd", "3", "-screen", "0", "1280x1000x24", "-nolisten", "tcp"],
                        { stdio: ["ignore", "ignore", "ignore", "pipe"] });
        children.push(x);
        const display = await firstLine(x.stdio[3], (l) => /^\d+$/.test(l), "Xvfb");

        const session = spawn(programs.dbusDaemon, ["--session", "--nofork", "--print-address=1"],
                              { stdio: ["ignore", "pipe", "ignore"] });
        children.push(session);
        const address = await firstLine(session.stdout, (l) => l.startsWith("unix:"), "dbus-daemon");
        const env = { DISPLAY: `:${display}`, DBUS_SESSION_BUS_ADDRESS: address };

        children.push(spawn(programs.busLauncher, ["--launch-immediately"],
                            { stdio: "ignore", env: { ...process.env, ...env } }));
        // A client that comes before the bus is there gives up at once.
        const end = Date.now() + PATIENCE_MS;
        const answers = () => spawnSync(programs.dbusSend, ["--session", "--print-reply", "--dest=org.a11y.Bus",
                                                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                        { stdio: "ignore", env: { ...process.env, ...env } }).status === 0;
        while (!answers()) {
            if (Date.now() > end) throw new Error("the accessibility bus never answered");
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
        return { env, stop };
    } catch (e) {
        stop();
        throw e;
    }
}

module.exports = { startAccessibilityBus };
