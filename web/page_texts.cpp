// SPDX-License-Identifier: MIT
#include "web/page_texts.h"

#include "sliderule/readings.h"

namespace rechenstab {

const char* PageTextNamed(std::string_view name) {
    struct Named {
        std::string_view Name;
        const char* Text;
    };
    static constexpr Named kNamed[] = {
        {"PanelButton", kPanelButton},
        {"LoupeButton", kLoupeButton},
        {"ZoomInButton", kZoomInButton},
        {"ZoomOutButton", kZoomOutButton},
        {"ViewTools", kViewTools},
        {"MagnificationLabel", kMagnificationLabel},
        {"ReadingsTableName", kReadingsTableName},
        {"TextTooLong", kTextTooLong},
        {"TextControlRefused", kTextControlRefused},
        {"AddressSeedRefused", kAddressSeedRefused},
        {"AddressTaskRefused", kAddressTaskRefused},
        {"AddressControlRefused", kAddressControlRefused},
    };
    for (const Named& named : kNamed)
        if (named.Name == name)
            return named.Text;
    return nullptr;
}

}  // namespace rechenstab
