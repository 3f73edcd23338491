#pragma once
// The window, sound, picture and font libraries, loaded on first use: a headless run draws nothing and plays through
// the null backend, and loading some seventy shared libraries at every start cost more than a scripted day's frames.
// Include this in place of the libraries' own headers; each of their functions used here becomes a call through a
// pointer that loads the libraries on the first call and then points at the library's own function.
// A function newly used must be named here too (the program does not link the libraries, so a missing one fails to
// link). Macros that stand for functions (SDL_LoadWAV, SDL_zero, TTF_GetError) need the functions they expand to.
#include <string>

#define GG_MEDIA_CALL(name) (*gg_media_##name)
#define SDL_GetError GG_MEDIA_CALL(SDL_GetError)
#define SDL_DestroyTexture GG_MEDIA_CALL(SDL_DestroyTexture)
#define SDL_RenderSetClipRect GG_MEDIA_CALL(SDL_RenderSetClipRect)
#define SDL_FreeSurface GG_MEDIA_CALL(SDL_FreeSurface)
#define SDL_SetRenderTarget GG_MEDIA_CALL(SDL_SetRenderTarget)
#define SDL_SetRenderDrawColor GG_MEDIA_CALL(SDL_SetRenderDrawColor)
#define SDL_SetRenderDrawBlendMode GG_MEDIA_CALL(SDL_SetRenderDrawBlendMode)
#define SDL_RenderCopyF GG_MEDIA_CALL(SDL_RenderCopyF)
#define SDL_GetRendererOutputSize GG_MEDIA_CALL(SDL_GetRendererOutputSize)
#define SDL_ShowWindow GG_MEDIA_CALL(SDL_ShowWindow)
#define SDL_SetTextureColorMod GG_MEDIA_CALL(SDL_SetTextureColorMod)
#define SDL_SetTextureBlendMode GG_MEDIA_CALL(SDL_SetTextureBlendMode)
#define SDL_SetTextureAlphaMod GG_MEDIA_CALL(SDL_SetTextureAlphaMod)
#define SDL_SetHintWithPriority GG_MEDIA_CALL(SDL_SetHintWithPriority)
#define SDL_RenderPresent GG_MEDIA_CALL(SDL_RenderPresent)
#define SDL_RenderCopyExF GG_MEDIA_CALL(SDL_RenderCopyExF)
#define SDL_RenderClear GG_MEDIA_CALL(SDL_RenderClear)
#define SDL_QuitSubSystem GG_MEDIA_CALL(SDL_QuitSubSystem)
#define SDL_InitSubSystem GG_MEDIA_CALL(SDL_InitSubSystem)
#define SDL_FreeWAV GG_MEDIA_CALL(SDL_FreeWAV)
#define SDL_CreateTexture GG_MEDIA_CALL(SDL_CreateTexture)
#define SDL_ConvertAudio GG_MEDIA_CALL(SDL_ConvertAudio)
#define SDL_BuildAudioCVT GG_MEDIA_CALL(SDL_BuildAudioCVT)
#define SDL_WasInit GG_MEDIA_CALL(SDL_WasInit)
#define SDL_WaitEventTimeout GG_MEDIA_CALL(SDL_WaitEventTimeout)
#define SDL_UpdateTexture GG_MEDIA_CALL(SDL_UpdateTexture)
#define SDL_UnlockAudioDevice GG_MEDIA_CALL(SDL_UnlockAudioDevice)
#define SDL_SetWindowSize GG_MEDIA_CALL(SDL_SetWindowSize)
#define SDL_SetWindowPosition GG_MEDIA_CALL(SDL_SetWindowPosition)
#define SDL_SetTextureScaleMode GG_MEDIA_CALL(SDL_SetTextureScaleMode)
#define SDL_SetHint GG_MEDIA_CALL(SDL_SetHint)
#define SDL_ResetHint GG_MEDIA_CALL(SDL_ResetHint)
#define SDL_RenderReadPixels GG_MEDIA_CALL(SDL_RenderReadPixels)
#define SDL_RenderFillRects GG_MEDIA_CALL(SDL_RenderFillRects)
#define SDL_PollEvent GG_MEDIA_CALL(SDL_PollEvent)
#define SDL_PauseAudioDevice GG_MEDIA_CALL(SDL_PauseAudioDevice)
#define SDL_OpenAudioDevice GG_MEDIA_CALL(SDL_OpenAudioDevice)
#define SDL_LockAudioDevice GG_MEDIA_CALL(SDL_LockAudioDevice)
#define SDL_LoadWAV_RW GG_MEDIA_CALL(SDL_LoadWAV_RW)
#define SDL_RWFromFile GG_MEDIA_CALL(SDL_RWFromFile)
#define SDL_GetWindowSize GG_MEDIA_CALL(SDL_GetWindowSize)
#define SDL_GetWindowPixelFormat GG_MEDIA_CALL(SDL_GetWindowPixelFormat)
#define SDL_GetWindowID GG_MEDIA_CALL(SDL_GetWindowID)
#define SDL_GetWindowDisplayIndex GG_MEDIA_CALL(SDL_GetWindowDisplayIndex)
#define SDL_GetWindowBordersSize GG_MEDIA_CALL(SDL_GetWindowBordersSize)
#define SDL_GetTouchDeviceType GG_MEDIA_CALL(SDL_GetTouchDeviceType)
#define SDL_GetDisplayUsableBounds GG_MEDIA_CALL(SDL_GetDisplayUsableBounds)
#define SDL_GetCurrentVideoDriver GG_MEDIA_CALL(SDL_GetCurrentVideoDriver)
#define SDL_DestroyWindow GG_MEDIA_CALL(SDL_DestroyWindow)
#define SDL_DestroyRenderer GG_MEDIA_CALL(SDL_DestroyRenderer)
#define SDL_CreateWindow GG_MEDIA_CALL(SDL_CreateWindow)
#define SDL_CreateTextureFromSurface GG_MEDIA_CALL(SDL_CreateTextureFromSurface)
#define SDL_CreateRenderer GG_MEDIA_CALL(SDL_CreateRenderer)
#define SDL_CreateRGBSurfaceWithFormatFrom GG_MEDIA_CALL(SDL_CreateRGBSurfaceWithFormatFrom)
#define SDL_ConvertSurfaceFormat GG_MEDIA_CALL(SDL_ConvertSurfaceFormat)
#define SDL_CloseAudioDevice GG_MEDIA_CALL(SDL_CloseAudioDevice)
#define SDL_memset GG_MEDIA_CALL(SDL_memset)
#define TTF_CloseFont GG_MEDIA_CALL(TTF_CloseFont)
#define TTF_OpenFont GG_MEDIA_CALL(TTF_OpenFont)
#define TTF_Quit GG_MEDIA_CALL(TTF_Quit)
#define TTF_Init GG_MEDIA_CALL(TTF_Init)
#define TTF_GlyphIsProvided32 GG_MEDIA_CALL(TTF_GlyphIsProvided32)
#define TTF_SetFontHinting GG_MEDIA_CALL(TTF_SetFontHinting)
#define TTF_RenderUTF8_Blended GG_MEDIA_CALL(TTF_RenderUTF8_Blended)
#define TTF_OpenFontDPI GG_MEDIA_CALL(TTF_OpenFontDPI)
#define TTF_FontLineSkip GG_MEDIA_CALL(TTF_FontLineSkip)
#define IMG_SavePNG GG_MEDIA_CALL(IMG_SavePNG)
#define IMG_Load GG_MEDIA_CALL(IMG_Load)
#define FT_Done_Face GG_MEDIA_CALL(FT_Done_Face)
#define FT_Done_FreeType GG_MEDIA_CALL(FT_Done_FreeType)
#define FT_Init_FreeType GG_MEDIA_CALL(FT_Init_FreeType)
#define FT_Load_Glyph GG_MEDIA_CALL(FT_Load_Glyph)
#define FT_New_Face GG_MEDIA_CALL(FT_New_Face)
#define FT_Render_Glyph GG_MEDIA_CALL(FT_Render_Glyph)
#define FT_Select_Size GG_MEDIA_CALL(FT_Select_Size)
#define hb_buffer_add_utf32 GG_MEDIA_CALL(hb_buffer_add_utf32)
#define hb_buffer_create GG_MEDIA_CALL(hb_buffer_create)
#define hb_buffer_destroy GG_MEDIA_CALL(hb_buffer_destroy)
#define hb_buffer_get_glyph_infos GG_MEDIA_CALL(hb_buffer_get_glyph_infos)
#define hb_buffer_guess_segment_properties GG_MEDIA_CALL(hb_buffer_guess_segment_properties)
#define hb_buffer_set_flags GG_MEDIA_CALL(hb_buffer_set_flags)
#define hb_font_destroy GG_MEDIA_CALL(hb_font_destroy)
#define hb_font_get_empty GG_MEDIA_CALL(hb_font_get_empty)
#define hb_ft_font_create_referenced GG_MEDIA_CALL(hb_ft_font_create_referenced)
#define hb_shape GG_MEDIA_CALL(hb_shape)

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace engine::media {

/// Loads the libraries (once); false, with the reason in `LoadError()`, when one of them or a function is missing.
bool Load();
const std::string& LoadError();

}  // namespace engine::media
