#include "platform/Application.h"

#include <QApplication>

namespace tesk::platform {

namespace {

char programName[] = "tesk";
int defaultArgc = 1;
char* defaultArgv[] = {programName, nullptr};

} // namespace

void StartApplication(int& argc, char** argv) {
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

void EnsureApplication() { StartApplication(defaultArgc, defaultArgv); }

} // namespace tesk::platform
