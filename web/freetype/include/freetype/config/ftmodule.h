// SPDX-License-Identifier: MIT
/*
 * The modules the web build compiles in: enough to open a TrueType face, run its hinting
 * instructions and render anti-aliased glyphs. Found ahead of FreeType's own list through the
 * include path.
 */

FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
