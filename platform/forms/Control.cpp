/*
 * Ties each control to its form's registry: construction registers it and destruction unregisters
 * it, so the form must outlive its controls.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"

namespace tesk::forms {

Control::Control(Form& form) : form_(form) { form.Register(this); }

Control::~Control() { form_.Unregister(this); }

} // namespace tesk::forms
