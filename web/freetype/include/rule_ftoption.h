// SPDX-License-Identifier: MIT
/*
 * FreeType's options as Debian builds them, less what a TrueType file from our own file system
 * never needs: zlib, which only WOFF fonts would use.
 */
#include <freetype/config/ftoption.h>

#undef FT_CONFIG_OPTION_USE_ZLIB
