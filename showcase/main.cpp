// The showcase program About.
#include "VentanaPrincipal.h"
#include "platform/Application.h"

// StartApplication receives the real command line; WinMain is then called with no instances, an
// empty command line and 0.
int main(int argc, char** argv)
{
    // The platform layer is started before any window code runs.
    tesk::platform::StartApplication(argc, argv);
    return tesk::showcase::WinMain(0, 0, "", 0);
}
