#pragma once
// Plays a WAVE file held in memory, one sound at a time.

#include "platform/WinTypes.h"

namespace tesk::win {

inline constexpr DWORD SND_SYNC = 0x0000;       // return when the sound has ended
inline constexpr DWORD SND_ASYNC = 0x0001;      // return at once; the sound plays on
inline constexpr DWORD SND_NODEFAULT = 0x0002;  // no fallback sound when this one fails
inline constexpr DWORD SND_MEMORY = 0x0004;     // `sonido` points at a WAVE file in memory
inline constexpr DWORD SND_NOSTOP = 0x0010;     // do not cut a sound that is playing
inline constexpr DWORD SND_NOWAIT = 0x2000;     // do not wait for a busy output

// With SND_MEMORY, plays the complete RIFF WAVE image at `sonido`; the image
// must stay valid and unchanged until the sound has ended or been stopped.
// A null `sonido` stops the sound that is playing. Returns non-zero when the
// sound was started (SND_ASYNC) or played to its end, 0 when it was not:
// another sound still plays and SND_NOSTOP is given, the image is not PCM
// WAVE, or the output cannot be opened. There is no fallback sound, so
// nothing is heard on failure. Sound names (no SND_MEMORY) are not served.
// `modulo` is not used.
BOOL PlaySound(const void* sonido, const void* modulo, DWORD flags);

}  // namespace tesk::win
