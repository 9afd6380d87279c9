// SPDX-License-Identifier: MIT
#include "sliderule/setting_words.h"

#include "core/catalogue.h"

namespace rechenstab {

std::string SettingInWords(const ReadingsGrid& readings, const std::string& taskLine) {
    // The slide's index (1 or 0) stands over the lower scale's reading at that index.
    const std::string index = readings.Cell(1, 1);
    const std::string indexOnD = readings.Cell(2, 1);
    const std::string onC = readings.Cell(1, 3);
    const std::string onD = readings.Cell(2, 3);
    if (taskLine.empty())
        return Text("SlideRuleSetting",
                    {{"index", index}, {"indexOnD", indexOnD}, {"onC", onC}, {"onD", onD}});
    return Text(
        "SlideRuleSettingWithTask",
        {{"index", index}, {"indexOnD", indexOnD}, {"onC", onC}, {"onD", onD}, {"task", taskLine}});
}

}  // namespace rechenstab
