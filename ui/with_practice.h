// SPDX-License-Identifier: MIT
#pragma once

namespace rechenstab::ui {

// Whether a rule's window opens with the practice panel, as --practice asks.
enum class WithPractice : bool { No, Yes };

}  // namespace rechenstab::ui
