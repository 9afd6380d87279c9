// SPDX-License-Identifier: MIT
// The C/D rule's panel: its readings and task line as its model last wrote them.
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

    return { show: show };
})();
