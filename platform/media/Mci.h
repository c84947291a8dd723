#pragma once
// The media control interface: one command message at a time to a device
// opened by file name, with parameter blocks, flags and error codes.
// Sequencer devices play MIDI tunes; digital-video devices play AVI clips and
// draw their frames into a host window. Positions are in milliseconds.

#include <cstdint>

#include "platform/WinTypes.h"

namespace tesk::win {

using MCIDEVICEID = UINT;
using MCIERROR = DWORD;

// Commands.
inline constexpr DWORD MCI_OPEN = 0x0803;
inline constexpr DWORD MCI_CLOSE = 0x0804;
inline constexpr DWORD MCI_PLAY = 0x0806;
inline constexpr DWORD MCI_SEEK = 0x0807;
inline constexpr DWORD MCI_STOP = 0x0808;
inline constexpr DWORD MCI_PAUSE = 0x0809;
inline constexpr DWORD MCI_SET = 0x080D;
inline constexpr DWORD MCI_STATUS = 0x0814;
inline constexpr DWORD MCI_WINDOW = 0x0841;
inline constexpr DWORD MCI_PUT = 0x0842;
inline constexpr DWORD MCI_WHERE = 0x0843;
inline constexpr DWORD MCI_UPDATE = 0x0854;
inline constexpr DWORD MCI_RESUME = 0x0855;

// Flags that every command takes. MCI_WAIT holds the caller until the
// command is done; for a play, until the media has played to its end.
inline constexpr DWORD MCI_WAIT = 0x0002;
inline constexpr DWORD MCI_FROM = 0x0004;
inline constexpr DWORD MCI_TO = 0x0008;

inline constexpr DWORD MCI_OPEN_ELEMENT = 0x0200;
inline constexpr DWORD MCI_OPEN_TYPE = 0x2000;
inline constexpr DWORD MCI_SEEK_TO_START = 0x0100;
inline constexpr DWORD MCI_SET_TIME_FORMAT = 0x0400;
inline constexpr DWORD MCI_STATUS_ITEM = 0x0100;

// Flags of the digital-video commands.
inline constexpr DWORD MCI_DGV_RECT = 0x00010000;
inline constexpr DWORD MCI_DGV_WHERE_SOURCE = 0x00020000;
inline constexpr DWORD MCI_DGV_WHERE_DESTINATION = 0x00040000;
inline constexpr DWORD MCI_DGV_PUT_DESTINATION = 0x00040000;
inline constexpr DWORD MCI_DGV_WINDOW_HWND = 0x00010000;
inline constexpr DWORD MCI_DGV_WINDOW_ENABLE_STRETCH = 0x00100000;
inline constexpr DWORD MCI_DGV_WINDOW_DISABLE_STRETCH = 0x00200000;
inline constexpr DWORD MCI_DGV_UPDATE_HDC = 0x00020000;

// Status items, time formats and modes.
inline constexpr DWORD MCI_STATUS_POSITION = 2;
inline constexpr DWORD MCI_STATUS_MODE = 4;
inline constexpr DWORD MCI_FORMAT_MILLISECONDS = 0;
inline constexpr DWORD MCI_MODE_NOT_READY = 524;
inline constexpr DWORD MCI_MODE_STOP = 525;
inline constexpr DWORD MCI_MODE_PLAY = 526;
inline constexpr DWORD MCI_MODE_RECORD = 527;
inline constexpr DWORD MCI_MODE_SEEK = 528;
inline constexpr DWORD MCI_MODE_PAUSE = 529;
inline constexpr DWORD MCI_MODE_OPEN = 530;

// Error codes (0 is success).
inline constexpr MCIERROR MCIERR_INVALID_DEVICE_ID = 257;
inline constexpr MCIERROR MCIERR_UNRECOGNIZED_COMMAND = 261;
inline constexpr MCIERROR MCIERR_HARDWARE = 262;
inline constexpr MCIERROR MCIERR_INVALID_DEVICE_NAME = 263;
inline constexpr MCIERROR MCIERR_MISSING_PARAMETER = 273;
inline constexpr MCIERROR MCIERR_UNSUPPORTED_FUNCTION = 274;
inline constexpr MCIERROR MCIERR_FILE_NOT_FOUND = 275;
inline constexpr MCIERROR MCIERR_EXTENSION_NOT_FOUND = 281;
inline constexpr MCIERROR MCIERR_OUTOFRANGE = 282;
inline constexpr MCIERROR MCIERR_BAD_TIME_FORMAT = 293;
inline constexpr MCIERROR MCIERR_INVALID_FILE = 296;
inline constexpr MCIERROR MCIERR_NULL_PARAMETER_BLOCK = 297;

// Parameter blocks. The callback field is kept for layout; nothing calls back.
struct MCI_GENERIC_PARMS {
  uintptr_t dwCallback = 0;
};

struct MCI_DGV_OPEN_PARMS {
  uintptr_t dwCallback = 0;
  MCIDEVICEID wDeviceID = 0;
  const char* lpstrDeviceType = nullptr;
  const char* lpstrElementName = nullptr;
  const char* lpstrAlias = nullptr;
  DWORD dwStyle = 0;
  HWND hWndParent;
};

struct MCI_PLAY_PARMS {
  uintptr_t dwCallback = 0;
  DWORD dwFrom = 0;
  DWORD dwTo = 0;
};

struct MCI_SEEK_PARMS {
  uintptr_t dwCallback = 0;
  DWORD dwTo = 0;
};

struct MCI_SET_PARMS {
  uintptr_t dwCallback = 0;
  DWORD dwTimeFormat = 0;
  DWORD dwAudio = 0;
};

struct MCI_STATUS_PARMS {
  uintptr_t dwCallback = 0;
  uintptr_t dwReturn = 0;
  DWORD dwItem = 0;
  DWORD dwTrack = 0;
};

// The rectangles of the digital-video commands hold left, top, WIDTH and
// HEIGHT in the fields of a RECT (right holds the width, bottom the height).
struct MCI_DGV_RECT_PARMS {
  uintptr_t dwCallback = 0;
  RECT rc;
};
using MCI_DGV_WHERE_PARMS = MCI_DGV_RECT_PARMS;
using MCI_DGV_PUT_PARMS = MCI_DGV_RECT_PARMS;

// MCI_WINDOW with MCI_DGV_WINDOW_HWND: the device draws its frames into
// `hWnd` from then on, at the destination rectangle, over the window's own
// picture and under its child windows; a null `hWnd` stops the drawing. The
// last frame stays on the window until the window repaints that area. With
// stretching enabled a frame fills the destination; otherwise it keeps its
// own size there.
struct MCI_DGV_WINDOW_PARMS {
  uintptr_t dwCallback = 0;
  HWND hWnd;
  UINT nCmdShow = 0;
  const char* lpstrText = nullptr;
};

// MCI_UPDATE with MCI_DGV_UPDATE_HDC draws the current frame into `hDC` at
// `rc`, scaled to its size.
struct MCI_DGV_UPDATE_PARMS {
  uintptr_t dwCallback = 0;
  RECT rc;
  HDC hDC;
};

// Sends one command. MCI_OPEN goes to device 0 with an open block (the
// digital-video one serves every device) and writes the new device id into
// it; the device type comes from MCI_OPEN_TYPE or else from the file's
// extension (".MID" sequencer, ".AVI" digital video). Flags a command does
// not know are ignored. Returns 0 or an MCIERR_ code.
MCIERROR mciSendCommand(MCIDEVICEID dispositivo, UINT mensaje, DWORD flags, void* parametros);

// Copies the text of an error code into `texto` (cut to fit, always ended by
// a zero when `tamaño` > 0). Returns non-zero when the code is known.
BOOL mciGetErrorString(MCIERROR error, char* texto, UINT tamaño);

}  // namespace tesk::win
