#pragma once

// The one application object of the process. Every call that needs the
// window system makes sure it exists; a program creates it first with its own
// arguments through RunProgram (Forms.h), tests get it on first use.

namespace tesk::platform {

// Creates the application object when there is none yet.
void EnsureApplication();

// Creates it with the program's own arguments. Call once, first thing in main.
void StartApplication(int& argc, char** argv);

} // namespace tesk::platform
