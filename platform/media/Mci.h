#pragma once
// The media control interface: one command message at a time to a device
// opened by file name, with parameter blocks, flags and error codes.
// Sequencer devices play MIDI tunes; digital-video devices play AVI clips and
// draw their frames into a host window. Positions are in milliseconds.

#include <cstdint>

namespace tesk::win {

using MCIDEVICEID = uint32_t;
using MCIERROR = uint32_t;

// Commands.
inline constexpr uint32_t MCI_OPEN = 0x0803;
inline constexpr uint32_t MCI_CLOSE = 0x0804;
inline constexpr uint32_t MCI_PLAY = 0x0806;
inline constexpr uint32_t MCI_SEEK = 0x0807;
inline constexpr uint32_t MCI_STOP = 0x0808;
inline constexpr uint32_t MCI_PAUSE = 0x0809;
inline constexpr uint32_t MCI_SET = 0x080D;
inline constexpr uint32_t MCI_STATUS = 0x0814;
inline constexpr uint32_t MCI_RESUME = 0x0855;

// Flags that every command takes. MCI_WAIT holds the caller until the
// command is done; for a play, until the media has played to its end.
inline constexpr uint32_t MCI_WAIT = 0x0002;
inline constexpr uint32_t MCI_FROM = 0x0004;
inline constexpr uint32_t MCI_TO = 0x0008;

inline constexpr uint32_t MCI_OPEN_ELEMENT = 0x0200;
inline constexpr uint32_t MCI_OPEN_TYPE = 0x2000;
inline constexpr uint32_t MCI_SEEK_TO_START = 0x0100;
inline constexpr uint32_t MCI_SET_TIME_FORMAT = 0x0400;
inline constexpr uint32_t MCI_STATUS_ITEM = 0x0100;

// Status items, time formats and modes.
inline constexpr uint32_t MCI_STATUS_POSITION = 2;
inline constexpr uint32_t MCI_STATUS_MODE = 4;
inline constexpr uint32_t MCI_FORMAT_MILLISECONDS = 0;
inline constexpr uint32_t MCI_MODE_NOT_READY = 524;
inline constexpr uint32_t MCI_MODE_STOP = 525;
inline constexpr uint32_t MCI_MODE_PLAY = 526;
inline constexpr uint32_t MCI_MODE_RECORD = 527;
inline constexpr uint32_t MCI_MODE_SEEK = 528;
inline constexpr uint32_t MCI_MODE_PAUSE = 529;
inline constexpr uint32_t MCI_MODE_OPEN = 530;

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
  uint32_t dwStyle = 0;
  void* hWndParent = nullptr;
};

struct MCI_PLAY_PARMS {
  uintptr_t dwCallback = 0;
  uint32_t dwFrom = 0;
  uint32_t dwTo = 0;
};

struct MCI_SEEK_PARMS {
  uintptr_t dwCallback = 0;
  uint32_t dwTo = 0;
};

struct MCI_SET_PARMS {
  uintptr_t dwCallback = 0;
  uint32_t dwTimeFormat = 0;
  uint32_t dwAudio = 0;
};

struct MCI_STATUS_PARMS {
  uintptr_t dwCallback = 0;
  uintptr_t dwReturn = 0;
  uint32_t dwItem = 0;
  uint32_t dwTrack = 0;
};

// Sends one command. MCI_OPEN goes to device 0 with an open block (the
// digital-video one serves every device) and writes the new device id into
// it; the device type comes from MCI_OPEN_TYPE or else from the file's
// extension (".MID" sequencer, ".AVI" digital video). Flags a command does
// not know are ignored. Returns 0 or an MCIERR_ code.
MCIERROR mciSendCommand(MCIDEVICEID dispositivo, uint32_t mensaje, uint32_t flags, void* parametros);

// Copies the text of an error code into `texto` (cut to fit, always ended by
// a zero when `tamaño` > 0). Returns non-zero when the code is known.
int32_t mciGetErrorString(MCIERROR error, char* texto, uint32_t tamaño);

}  // namespace tesk::win
