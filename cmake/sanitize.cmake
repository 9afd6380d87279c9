# SPDX-License-Identifier: MIT
# RECHENSTAB_SANITIZE builds every target with AddressSanitizer and UndefinedBehaviorSanitizer.
# Nothing is recovered from: the first report ends the process, so a test that trips one fails.
# GCC leaves float-to-int conversions out of "undefined"; pixel coordinates come from doubles,
# so they are checked too. Frame pointers keep the reports' stacks whole.
option(RECHENSTAB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(RECHENSTAB_SANITIZE)
    set(RECHENSTAB_SANITIZE_FLAGS
        -fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(${RECHENSTAB_SANITIZE_FLAGS})
    add_link_options(${RECHENSTAB_SANITIZE_FLAGS})
endif()
