// Teskplay, the race board game.

#include "game/AzarPrograma.h"
#include "game/Programa.h"
#include "platform/forms/App.h"

int main(int argc, char** argv) {
    // Declared before programa, so azar is destroyed only after programa.
    tesk::AzarPrograma azar;
    tesk::Programa programa(azar, tesk::forms::App::Path());
    // The lambda captures programa by reference, which stays alive through the call; RunProgram's
    // result becomes the exit status.
    return tesk::forms::RunProgram(argc, argv, [&programa] { programa.Main(); });
}
