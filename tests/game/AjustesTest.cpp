// The game's settings file when its user may not write it: the file is left
// as it was, and the error line names the file by its real path.

#include "game/Ajustes.h"
#include "kit/Modulo_Basico.h"
#include "tests/platform/TestFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tesk {
namespace {

namespace fs = std::filesystem;

// Root passes every permission check, so under root the setting is written
// as "nobody", who then owns the folder and the file.
struct Usuario {
    bool cambiar = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

Usuario UsuarioQueEscribe() {
    if (::geteuid() != 0) return {};
    const passwd* nadie = ::getpwnam("nobody");
    if (!nadie) return {};
    return {true, nadie->pw_uid, nadie->pw_gid};
}

// Writes one setting in a process of its own, as `usuario`, with the
// configuration folder `carpeta`; its standard error goes to `errores`.
// Gives the exit status.
int EscribirAjusteComo(const Usuario& usuario, const std::string& carpeta, const std::string& errores) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const int salida = ::open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (salida < 0 || ::dup2(salida, STDERR_FILENO) < 0) ::_exit(3);
        if (usuario.cambiar && (::setgroups(0, nullptr) != 0 || ::setresgid(usuario.gid, usuario.gid, usuario.gid) != 0 ||
                                ::setresuid(usuario.uid, usuario.uid, usuario.uid) != 0))
            ::_exit(4);
        ::setenv("XDG_CONFIG_HOME", carpeta.c_str(), 1);
        FijarArchivoIni("TeskGorte.INI", "");
        EscribirAjuste("AppPath", std::string("/games/tesk\\"));
        ::_exit(0);
    }
    int estado = 0;
    if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo) return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST(Ajustes, AWriteProtectedSettingsFileIsLeftAsItWasAndReportedByItsPath) {
    const test::TestFolder carpeta;
    const fs::path configuracion = carpeta.path() / "config";
    fs::create_directories(configuracion);
    const std::string ini = (configuracion / "TeskGorte.INI").string();
    const std::string antes = "[TESK - BROLAN]\nAppPath=/old/\nMusica=0\n";
    carpeta.Write("config/TeskGorte.INI", antes);
    fs::permissions(ini, fs::perms(0444));
    const Usuario usuario = UsuarioQueEscribe();
    if (usuario.cambiar) {
        ASSERT_EQ(::chown(configuracion.c_str(), usuario.uid, usuario.gid), 0);
        ASSERT_EQ(::chown(ini.c_str(), usuario.uid, usuario.gid), 0);
    }

    ASSERT_EQ(EscribirAjusteComo(usuario, configuracion.string(), carpeta.File("errores.txt")), 0);

    EXPECT_EQ(test::ReadFile(ini), antes);
    EXPECT_EQ(fs::status(ini).permissions(), fs::perms(0444));
    EXPECT_EQ(carpeta.Read("errores.txt"), "Teskplay: the settings file " + ini + " could not be written\n");
}

} // namespace
} // namespace tesk
