/*
 * Maps media error codes to fixed sentences for the user, with 0 as success and no text for any
 * code not listed.
 */
#include "platform/media/TextosErrorMci.h"

#include <map>

namespace tesk::medios {

std::optional<std::string_view> TextoErrorMci(win::MCIERROR error) {
  using namespace win;
  // Built once, on the first call; the views point at string literals, so a returned view stays
  // valid for the whole process.
  static const std::map<MCIERROR, std::string_view> textos{
      {0, "The command was carried out."},
      {MCIERR_INVALID_DEVICE_ID, "No media device is open under this number."},
      {MCIERR_UNRECOGNIZED_COMMAND, "The media device does not know this command."},
      {MCIERR_HARDWARE, "The sound or video output could not be used."},
      {MCIERR_INVALID_DEVICE_NAME, "There is no media device of this type."},
      {MCIERR_MISSING_PARAMETER, "The command lacks a value it needs."},
      {MCIERR_UNSUPPORTED_FUNCTION, "This media device cannot do that."},
      {MCIERR_FILE_NOT_FOUND, "The media file was not found."},
      {MCIERR_EXTENSION_NOT_FOUND, "No media device plays files with this extension."},
      {MCIERR_OUTOFRANGE, "The position lies outside the media."},
      {MCIERR_BAD_TIME_FORMAT, "Positions can only be given in milliseconds."},
      {MCIERR_INVALID_FILE, "The media file is damaged or of an unknown kind."},
      {MCIERR_NULL_PARAMETER_BLOCK, "The command was sent without its parameters."},
  };
  const auto encontrado = textos.find(error);
  // Unlisted codes give nullopt, and the caller must choose its own wording.
  if (encontrado == textos.end()) return std::nullopt;
  return encontrado->second;
}

}  // namespace tesk::medios
