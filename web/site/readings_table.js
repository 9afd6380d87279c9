// SPDX-License-Identifier: MIT
// A rule's readings panel as its model last wrote it: the C/D rule's grid with its task line,
// or a school rule's list of every scale shown with its reading.
var ReadingsTable = (function () {
    "use strict";

    // Fills `table`'s four rows of three cells and `taskLine` from `api` (a RuleBinding).
    function show(api, table, taskLine) {
        for (var row = 0; row < 4; row++) {
            for (var column = 0; column < 3; column++) {
                table.rows[row].cells[column].textContent = api.cell(column, row);
            }
        }
        taskLine.textContent = api.taskLine();
    }

    // Fills the body of `table`, under its header row, with one row per reading, the scale's
    // letters heading it. Rows are made or dropped only where the count changed: a drag
    // rewrites the texts alone.
    function list(api, table) {
        var body = table.tBodies[0];
        var count = api.rowCount();
        while (body.rows.length > count) body.deleteRow(-1);
        while (body.rows.length < count) {
            var row = body.insertRow(-1);
            var letters = document.createElement("th");
            letters.scope = "row";
            row.appendChild(letters);
            row.insertCell(-1);
        }
        for (var i = 0; i < count; i++) {
            body.rows[i].cells[0].textContent = api.cell(0, i);
            body.rows[i].cells[1].textContent = api.cell(1, i);
        }
    }

    return { show: show, list: list };
})();
