/*
 * Defines one function pointer for each listed media function and fills them all on the first call
 * through any of them. Each pointer starts at a FirstCall stub, which runs Load and then calls
 * again through the same pointer, now aimed at the library. Load runs LoadAll once: it opens the
 * libraries in order, checks that every listed name exists, and only then overwrites the pointers.
 * If that fails, the reason stays in the shared error string and a stub ends the process.
 */
#include "engine/platform/MediaLibraries.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Until the libraries are loaded each pointer holds this: load them, then call the function that took its place.
template <class F>
struct FirstCall;
// Splits the pointer type into result and parameters, so that the stub has exactly the library
// function's signature. A C function with "..." parameters does not match this form and cannot be
// put in the list.
template <class R, class... A>
struct FirstCall<R (*)(A...)> {
    // Slot is the address of the pointer, not its value. That gives each function its own stub,
    // which can read the pointer again after loading.
    template <R (**Slot)(A...)>
    static R Call(A... args) {
        // The stub has no general way to report failure through an arbitrary R, so it prints the
        // reason and aborts. Code that wants to handle missing libraries must call Load itself
        // first.
        if (!engine::media::Load()) {
            std::fprintf(stderr, "%s\n", engine::media::LoadError().c_str());
            std::abort();
        }
        // Load has replaced *Slot by now. If it still held this stub, the call would recurse
        // without end.
        return (*Slot)(args...);
    }
};

}  // namespace

// The single list behind the definitions, the check and the binding. A name here also needs its
// GG_MEDIA_CALL line in the header, which supplies the declaration that the definition relies on.
#define GG_MEDIA_FUNCTIONS(X)             \
    X(SDL_GetError)                       \
    X(SDL_DestroyTexture)                 \
    X(SDL_RenderSetClipRect)              \
    X(SDL_FreeSurface)                    \
    X(SDL_SetRenderTarget)                \
    X(SDL_SetRenderDrawColor)             \
    X(SDL_SetRenderDrawBlendMode)         \
    X(SDL_RenderCopyF)                    \
    X(SDL_GetRendererOutputSize)          \
    X(SDL_ShowWindow)                     \
    X(SDL_SetTextureColorMod)             \
    X(SDL_SetTextureBlendMode)            \
    X(SDL_SetTextureAlphaMod)             \
    X(SDL_SetHintWithPriority)            \
    X(SDL_RenderPresent)                  \
    X(SDL_RenderCopyExF)                  \
    X(SDL_RenderClear)                    \
    X(SDL_QuitSubSystem)                  \
    X(SDL_InitSubSystem)                  \
    X(SDL_FreeWAV)                        \
    X(SDL_CreateTexture)                  \
    X(SDL_ConvertAudio)                   \
    X(SDL_BuildAudioCVT)                  \
    X(SDL_WasInit)                        \
    X(SDL_WaitEventTimeout)               \
    X(SDL_UpdateTexture)                  \
    X(SDL_UnlockAudioDevice)              \
    X(SDL_SetWindowSize)                  \
    X(SDL_SetWindowPosition)              \
    X(SDL_SetTextureScaleMode)            \
    X(SDL_SetHint)                        \
    X(SDL_ResetHint)                      \
    X(SDL_RenderReadPixels)               \
    X(SDL_RenderFillRects)                \
    X(SDL_PollEvent)                      \
    X(SDL_PauseAudioDevice)               \
    X(SDL_OpenAudioDevice)                \
    X(SDL_LockAudioDevice)                \
    X(SDL_LoadWAV_RW)                     \
    X(SDL_RWFromFile)                     \
    X(SDL_GetWindowSize)                  \
    X(SDL_GetWindowPixelFormat)           \
    X(SDL_GetWindowID)                    \
    X(SDL_GetWindowDisplayIndex)          \
    X(SDL_GetWindowBordersSize)           \
    X(SDL_GetTouchDeviceType)             \
    X(SDL_GetDisplayUsableBounds)         \
    X(SDL_GetCurrentVideoDriver)          \
    X(SDL_DestroyWindow)                  \
    X(SDL_DestroyRenderer)                \
    X(SDL_CreateWindow)                   \
    X(SDL_CreateTextureFromSurface)       \
    X(SDL_CreateRenderer)                 \
    X(SDL_CreateRGBSurfaceWithFormatFrom) \
    X(SDL_ConvertSurfaceFormat)           \
    X(SDL_CloseAudioDevice)               \
    X(SDL_memset)                         \
    X(TTF_CloseFont)                      \
    X(TTF_OpenFont)                       \
    X(TTF_Quit)                           \
    X(TTF_Init)                           \
    X(TTF_GlyphIsProvided32)              \
    X(TTF_SetFontHinting)                 \
    X(TTF_RenderUTF8_Blended)             \
    X(TTF_OpenFontDPI)                    \
    X(TTF_FontLineSkip)                   \
    X(IMG_SavePNG)                        \
    X(IMG_Load)                           \
    X(FT_Done_Face)                       \
    X(FT_Done_FreeType)                   \
    X(FT_Init_FreeType)                   \
    X(FT_Load_Glyph)                      \
    X(FT_New_Face)                        \
    X(FT_Render_Glyph)                    \
    X(FT_Select_Size)                     \
    X(hb_buffer_add_utf32)                \
    X(hb_buffer_create)                   \
    X(hb_buffer_destroy)                  \
    X(hb_buffer_get_glyph_infos)          \
    X(hb_buffer_guess_segment_properties) \
    X(hb_buffer_set_flags)                \
    X(hb_font_destroy)                    \
    X(hb_font_get_empty)                  \
    X(hb_ft_font_create_referenced)       \
    X(hb_shape)

// The header's macros turn the libraries' own prototypes into declarations of these pointers, and
// decltype picks the type up from there. The macros applied to the list must use name only with #
// or ##, since a plain use would expand to (*gg_media_...). The initial value is a constant
// address, so the stubs are in place before any dynamic initialisation runs.
#define GG_MEDIA_DEFINE(name) \
    decltype(gg_media_##name) gg_media_##name = &FirstCall<decltype(gg_media_##name)>::Call<&gg_media_##name>;
GG_MEDIA_FUNCTIONS(GG_MEDIA_DEFINE)

namespace engine::media {

namespace {

std::string& Error() {
    static std::string error;
    return error;
}

bool LoadAll() {
    // Each library's own dependencies come with it; the later ones need the earlier ones' symbols.
    static const char* const kLibraries[] = {"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0",
                                             "libfreetype.so.6", "libharfbuzz.so.0"};
    // On success the handles are never closed, because the bound pointers lead into these
    // libraries.
    void* handles[std::size(kLibraries)] = {};
    for (std::size_t i = 0; i < std::size(kLibraries); ++i) {
        // RTLD_NOW makes an unresolved function fail here rather than in the middle of a later
        // call, and RTLD_GLOBAL offers the symbols to the libraries opened next.
        handles[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_GLOBAL);
        if (!handles[i]) {
            // dlerror clears its message when read, so it is called once and kept.
            const char* why = dlerror();
            Error() = std::string("cannot load ") + kLibraries[i] + ": " + (why ? why : "unknown error");
            return false;
        }
    }
    // The first handle that knows the name wins. dlsym also searches a handle's dependencies, so a
    // function may be found through a library that merely uses it.
    auto find = [&](const char* name) -> void* {
        for (void* h : handles)
            if (void* f = dlsym(h, name)) return f;
        return nullptr;
    };
    // All or nothing: a pointer is replaced only once every function is found.
    bool ok = true;
// Testing ok first keeps the first missing name in the message and skips the remaining lookups.
#define GG_MEDIA_CHECK(name)                                     \
    if (ok && !find(#name)) {                                    \
        Error() = "the media libraries have no function " #name; \
        ok = false;                                              \
    }
    GG_MEDIA_FUNCTIONS(GG_MEDIA_CHECK)
    if (!ok) return false;
// The check has passed, so find returns a function here. The bytes are copied because standard C++
// does not guarantee a cast from void* to a function pointer.
#define GG_MEDIA_BIND(name)                          \
    {                                                \
        void* f = find(#name);                       \
        std::memcpy(&gg_media_##name, &f, sizeof f); \
    }
    GG_MEDIA_FUNCTIONS(GG_MEDIA_BIND)
    return true;
}

}  // namespace

bool Load() {
    static std::once_flag once;
    static bool loaded = false;
    // Concurrent callers wait until the one run ends. A failure counts as that run too, so later
    // calls return false without trying again.
    std::call_once(once, [] { loaded = LoadAll(); });
    return loaded;
}

const std::string& LoadError() {
    return Error();
}

}  // namespace engine::media
