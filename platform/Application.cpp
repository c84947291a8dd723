#include "platform/Application.h"

#include <QApplication>

#include <malloc.h>

namespace tesk::platform {

namespace {

char programName[] = "tesk";
int defaultArgc = 1;
char* defaultArgv[] = {programName, nullptr};

} // namespace

// One heap arena for the whole process, set before any thread starts. The
// media start and stop streaming threads for every tune, clip and sound; the
// C library would give each new thread an arena of its own and keep what is
// freed there, so a game would grow with every clip it plays.
void StartApplication(int& argc, char** argv) {
    if (QCoreApplication::instance()) return;
    mallopt(M_ARENA_MAX, 1);
    new QApplication(argc, argv);
}

void EnsureApplication() { StartApplication(defaultArgc, defaultArgv); }

} // namespace tesk::platform
