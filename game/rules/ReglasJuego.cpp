/*
 * Runs the turn flow: throwing the die, choosing a token and how many tokens to move, moving them
 * on the square tables, and deferring the changes to the records until the film ends. Control goes
 * back and forth with VistaJuego. AnimarDado is answered with TerminarAnimacion(1), whose corner
 * die leads to ProcesarTirada. MoverFicha hands a walk to ArmarPelicula, and TerminarAnimacion(2)
 * applies the events MoverFicha noted in Movimientos and plays the clips noted in ColaVideos;
 * ContinuarJuego then passes the turn. A person's turn stops at a prompt until SeleccionarFicha or
 * boton_Click resumes it, and the computer's choices come from auto_.DecidirJugada.
 */
#include "ReglasJuego.h"
#include "SinSalto.h"

#include <algorithm>
#include <bit>

namespace tesk {

namespace {
constexpr int kTextoSeguirJugando = 52;
// Clip kinds, stored as the Param of an EntradaVideo whose Tipo is the player.
constexpr int kVideoCapturado = 0;
constexpr int kVideoSalidaOMeta = 1;
constexpr int kVideoMuralla = 2;
constexpr int kVideoTerminado = 3;
constexpr int kVideoCaptor = 4;
} // namespace

ReglasJuego::ReglasJuego(EstadoJuego& juego, VistaJuego& vista, Azar& azar)
    : juego_(juego), vista_(vista), azar_(azar), registro_(juego, vista), auto_(juego) {}

void ReglasJuego::NuevaPartida() {
    if (juego_.TableroListo) LimpiarTablero();
    juego_.TableroListo = true;
    for (int p = 1; p <= kJugadores; ++p) {
        if (juego_.TipoJugador[p] == kTipoNoJuega) continue;
        for (int t = PrimeraFicha(p); t < PrimeraFicha(p) + 4; ++t) {
            // A seated team's token t starts alone on nest square t + 101; for example, token 5
            // starts on square 106.
            const int casa = t + 101;
            juego_.Casillas[casa] = {1, p};
            DatosFicha& f = juego_.Fichas[t];
            f.Casilla = casa;
            f.Cuadro = kCuadroEnCasa;
            f.Posicion = CalcularPosicionCasa(casa, p);
            vista_.RedibujarZona(f.Posicion, kTamFicha[p], true);
        }
    }
    // PasarTurno goes on from player 4 when it looks for the next seat.
    juego_.JugadorActual = 4;
}

void ReglasJuego::LimpiarTablero() {
    OcultarMensaje(false);
    vista_.LimpiarVista();
    // The value 5 is neither 6 nor 1, so the first PasarTurno of the game grants no extra throw
    // because of it.
    juego_.ValorDado = 5;
    juego_.Ganadores = 0;
    juego_.PartidaModificada = false;
    juego_.JugadorTerminado = false;
    juego_.Casillas.fill({});
    for (DatosFicha& f : juego_.Fichas) f.Casilla = 0;
    // Only the wall owners are cleared; the squares in Barreras[k][0] stay as the fixed tables set
    // them.
    for (int k = 1; k <= kSlotsMuralla; ++k) juego_.Barreras[k][1] = 0;
}

int ReglasJuego::JugadoresEnJuego() const {
    return static_cast<int>(std::count_if(juego_.TipoJugador.begin() + 1, juego_.TipoJugador.end(),
                                          [](int tipo) { return tipo != kTipoNoJuega; }));
}

void ReglasJuego::PasarTurno() {
    int& j = juego_.JugadorActual;
    juego_.TiradasFallidas = 0;
    // A team whose fourth token reached the goal loses its seat first, so it gets no extra throw
    // and is left out of the rotation.
    if (juego_.JugadorTerminado) juego_.TipoJugador[j] = kTipoNoJuega;

    const bool otraTirada = (juego_.ValorDado == 6) | (juego_.ValorDado == 1) | juego_.TurnoExtra;
    // A 6, a 1 or a capture keeps the same player, but only while that player is seated. Otherwise
    // the game ends when one seat is left, or the next seated player takes the turn, with at most
    // three seats tried.
    if (!(juego_.TipoJugador[j] != kTipoNoJuega && otraTirada)) {
        if (JugadoresEnJuego() == 1) {
            vista_.MostrarFinJuego();
            return;
        }
        if (juego_.JugadorTerminado) {
            juego_.JugadorTerminado = false;
            // After a team finishes, a person is asked whether to keep playing; demo games always
            // go on.
            if (!juego_.ModoDemo && !vista_.PreguntarSiNo(kTextoSeguirJugando)) {
                vista_.MostrarFinJuego();
                return;
            }
        }
        for (int i = 0; i < 3; ++i) {
            j = j % kJugadores + 1;
            if (juego_.TipoJugador[j] != kTipoNoJuega) break;
        }
        vista_.SolicitarCambioTema(j);
    }

    juego_.TurnoExtra = false;
    PedirTirada();
}

// A person is asked to throw; the computer throws at once.
void ReglasJuego::PedirTirada() {
    const int j = juego_.JugadorActual;
    if (EsHumano(j)) {
        MostrarMensaje(kModoTirar);
    } else if (juego_.TipoJugador[j] == kTipoComputadora) {
        TirarDado();
    }
}

void ReglasJuego::ContinuarJuego() { PasarTurno(); }

void ReglasJuego::TirarDado() {
    if (EsHumano(juego_.JugadorActual)) vista_.SonarTirada();
    OcultarMensaje(false);
    SortearDado();
    vista_.AnimarDado();
}

void ReglasJuego::SortearDado() {
    // A value forced by boton_Click wins and leaves the history as it is.
    if (juego_.DadoForzadoPendiente) {
        juego_.DadoForzadoPendiente = false;
        juego_.ValorDado = juego_.DadoForzado;
        return;
    }
    auto& historial = juego_.HistorialDado[juego_.JugadorActual];
    // A face equal to one of the last three is thrown again.
    auto bit = [](int v) { return v >= 1 && v <= 6 ? 1u << v : 0u; };
    // Faces outside 1 to 6, such as the zeros of an empty history, add no bit. A history of {6, 3,
    // 0} gives bits 6 and 3, which is mask 72.
    const int v = azar_.DadoFueraDe(bit(historial[0]) | bit(historial[1]) | bit(historial[2]));
    historial[2] = historial[1];
    historial[1] = historial[0];
    // The history takes the die value that stood before this throw.
    historial[0] = juego_.ValorDado;
    juego_.ValorDado = v;
}

void ReglasJuego::ProcesarTirada() {
    const int j = juego_.JugadorActual;
    // Where the tokens stand is as good as random, so each token is noted
    // without a branch, one bit each, and the last of each kind read from
    // the highest bit.
    unsigned enCasa = 0;
    unsigned enJuego = 0;
    int enTablero = 0;
    for (int k = 0; k < 4; ++k) {
        const int s = juego_.Fichas[PrimeraFicha(j) + k].Casilla;
        const bool casa = EsCasa(s);
        const bool juega = !casa && s >= 1;
        enCasa |= static_cast<unsigned>(casa) << k;
        enJuego |= static_cast<unsigned>(juega) << k;
        enTablero += juega ? 1 : 0;
    }
    auto ultima = [&](unsigned fichas) {
        // The highest set bit gives the last such token: enJuego 0b0110 has bit width 3, so the
        // token is PrimeraFicha(j) + 2. A record that is not drawn (square 0) counts as neither
        // kind.
        return ElegirSinSalto(fichas != 0, PrimeraFicha(j) + std::bit_width(fichas) - 1, -1);
    };
    juego_.FichaUnica = ultima(enJuego);
    juego_.FichaEnCasa = ultima(enCasa);
    juego_.FichasEnTablero = enTablero;

    // A 6 or a 1 may take a nest token out. With no token on the board this happens at once;
    // otherwise a person is asked, and the computer takes the token out when DecidirJugada returns
    // 1.
    const bool puedeSacar = (juego_.ValorDado == 6 || juego_.ValorDado == 1) && juego_.FichaEnCasa >= 0;
    if (puedeSacar) {
        if (juego_.FichasEnTablero == 0) {
            juego_.FichaActual = juego_.FichaEnCasa;
            MoverFicha();
            return;
        }
        if (EsHumano(j)) {
            MostrarMensaje(kModoSacar);
            return;
        }
        if (auto_.DecidirJugada(j, kModoSacar, 0) == 1) {
            juego_.FichaActual = juego_.FichaEnCasa;
            MoverFicha();
            return;
        }
    }
    if (juego_.FichasEnTablero > 0) {
        ElegirFicha();
        return;
    }
    // No token can move, so the throw counts as failed.
    TiradaFallida();
}

void ReglasJuego::TiradaFallida() {
    // After three failed throws the turn passes; PasarTurno resets the count.
    if (++juego_.TiradasFallidas >= 3) {
        PasarTurno();
    } else {
        PedirTirada();
    }
}

void ReglasJuego::ElegirFicha() {
    const int j = juego_.JugadorActual;
    // A single token on the board needs no choice; FichaUnica is that token.
    if (juego_.FichasEnTablero == 1) {
        juego_.FichaActual = juego_.FichaUnica;
    } else if (EsHumano(j)) {
        MostrarMensaje(kModoElegir);
        return;
    } else {
        juego_.FichaActual = auto_.DecidirJugada(j, kModoElegir, 0);
    }
    DecidirCantidad();
}

void ReglasJuego::DecidirCantidad() {
    const int j = juego_.JugadorActual;
    const int casilla = juego_.Fichas[juego_.FichaActual].Casilla;
    // A lone token moves by itself. For a stack, the computer picks how many; a person is
    // prompted, with CantidadMover set to 0 until the answer comes.
    if (juego_.Casillas[casilla].Cantidad <= 1) {
        juego_.CantidadMover = 1;
        MoverFicha();
    } else if (juego_.TipoJugador[j] == kTipoComputadora) {
        juego_.CantidadMover = auto_.DecidirJugada(j, kModoCuantas, juego_.FichaActual);
        MoverFicha();
    } else {
        juego_.CantidadMover = 0;
        MostrarMensaje(kModoCuantas);
    }
}

void ReglasJuego::SeleccionarFicha(int ficha) {
    // Clicks are ignored when no prompt is shown and on another player's tokens.
    if (!juego_.MensajeVisible || ficha < 0 || ficha >= kFichas) return;
    if (JugadorDeFicha(ficha) != juego_.JugadorActual) return;
    const bool enCasa = EsCasa(juego_.Fichas[ficha].Casilla);
    switch (juego_.ModoMensaje) {
    case kModoSacar:
        juego_.FichaActual = ficha;
        OcultarMensaje(false);
        // In the take-out prompt, a nest token leaves the nest, and a board token goes on to the
        // question of how many.
        if (enCasa) MoverFicha();
        else DecidirCantidad();
        break;
    case kModoElegir:
        if (enCasa) return;
        juego_.FichaActual = ficha;
        OcultarMensaje(false);
        DecidirCantidad();
        break;
    case kModoCuantas:
        if (enCasa) return;
        juego_.FichaActual = ficha;
        OcultarMensaje(false);
        // Answering the how-many prompt by clicking moves the whole stack on that square.
        juego_.CantidadMover = juego_.Casillas[juego_.Fichas[ficha].Casilla].Cantidad;
        MoverFicha();
        break;
    default:
        break;
    }
}

void ReglasJuego::AgregarMovimiento(int jugador, int casilla, int clase) {
    // A full list drops later events; nothing reports it.
    if (juego_.CantidadMovimientos >= kMaxMovimientos) return;
    juego_.Movimientos[juego_.CantidadMovimientos++] = {jugador, casilla, clase};
}

void ReglasJuego::EncolarVideo(int tipo, int param) {
    if (juego_.CantidadVideos >= kMaxVideos) return;
    juego_.ColaVideos[juego_.CantidadVideos++] = {tipo, param};
}

// The captured tokens on `casilla` fill the victim's first free nest squares.
void ReglasJuego::EnviarACasa(int victima, int casilla) {
    const int primera = PrimeraCasillaCasa(victima);
    // Each free nest square takes one token. The loop stops when the square has no captured tokens
    // left or all four nest squares have been tried, and each token placed notes an event to place
    // its record.
    for (int s = primera; s < primera + 4 && juego_.Casillas[casilla].Cantidad > 0; ++s) {
        if (juego_.Casillas[s].Cantidad != 0) continue;
        juego_.Casillas[s] = {1, victima};
        AgregarMovimiento(victima, s, 0);
        --juego_.Casillas[casilla].Cantidad;
    }
}

void ReglasJuego::MoverFicha() {
    const int j = juego_.JugadorActual;
    const int t = juego_.FichaActual;
    // The event and clip lists hold only the current move's entries.
    juego_.CantidadMovimientos = 0;
    juego_.CantidadVideos = 0;
    juego_.SiguienteVideo = 0;
    if (!juego_.ModoDemo) juego_.PartidaModificada = true;
    vista_.DetenerVideoPersonaje();
    // The film starts from the record's place plus the offset for its player and frame, taken
    // before the record changes.
    juego_.Ancla = juego_.Fichas[t].Posicion + kPuntoApoyo[JugadorDeFicha(t)][juego_.Fichas[t].Cuadro];
    const int inicio = juego_.Fichas[t].Casilla;

    std::array<PuntoRecorrido, kMaxPuntos> puntos{};
    int numPuntos = 0;
    const bool salioDeCasa = EsCasa(inicio);
    int destino = 0;
    if (salioDeCasa) {
        destino = CasillaSalida(j);
        juego_.CantidadMover = 1;
        EncolarVideo(j, kVideoSalidaOMeta);
    } else {
        bool bloqueado = false;
        bool entraColumna = false;
        destino = CalcularRecorrido(juego_, j, inicio, puntos, numPuntos, bloqueado, entraColumna);
    }

    const int cantidad = juego_.CantidadMover;
    // When the walk ends where it began, the record is lifted and placed again only when the whole
    // stack moves, so it shows where the film leaves it.
    if (destino == inicio) {
        if (juego_.Casillas[inicio].Cantidad == cantidad) {
            registro_.QuitarFicha(j, inicio);
            AgregarMovimiento(j, inicio, 0);
        }
    } else {
        DatosCasilla& llegada = juego_.Casillas[destino];
        // An empty square is taken with a place event, but not on the goal, which shows no record,
        // and with a wall check on the track. On the player's own square the stack grows and keeps
        // its record.
        if (llegada.Dueño == 0) {
            llegada = {cantidad, j};
            if (destino != CasillaMeta(j)) AgregarMovimiento(j, destino, 0);
            if (EsPista(destino)) AgregarMovimiento(j, destino, 1);
        } else if (llegada.Dueño == j) {
            llegada.Cantidad += cantidad;
        } else {
            // A capture lifts the victim's record, sends the victim's tokens home, grants another
            // throw and takes the square.
            const int victima = llegada.Dueño;
            EncolarVideo(j, kVideoCaptor);
            EncolarVideo(victima, kVideoCapturado);
            AgregarMovimiento(victima, destino, 2);
            EnviarACasa(victima, destino);
            juego_.TurnoExtra = true;
            llegada = {cantidad, j};
            AgregarMovimiento(j, destino, 0);
            AgregarMovimiento(j, destino, 1);
        }

        DatosCasilla& salida = juego_.Casillas[inicio];
        salida.Cantidad -= cantidad;
        // The square left behind loses its record when it empties. A wall check on the start
        // square lets a wall fall when the square empties or one track token remains.
        if (salida.Cantidad == 0) {
            salida.Dueño = 0;
            registro_.QuitarFicha(j, inicio);
            AgregarMovimiento(j, inicio, 1);
        } else if (salida.Cantidad == 1 && EsPista(inicio)) {
            AgregarMovimiento(j, inicio, 1);
        }
    }

    if (destino == CasillaMeta(j)) {
        AgregarPunto(puntos, numPuntos, static_cast<float>(destino), 2);
        const int enMeta = juego_.Casillas[destino].Cantidad;
        vista_.MostrarContadorMeta(j, enMeta);
        if (enMeta == 4) {
            EncolarVideo(j, kVideoTerminado);
            juego_.JugadorTerminado = true;
        } else {
            EncolarVideo(j, kVideoSalidaOMeta);
        }
    } else if (EsColumna(destino)) {
        AgregarPunto(puntos, numPuntos, static_cast<float>(destino), 2);
    } else if (!salioDeCasa) {
        // This can note the landing square's wall check a second time; AplicarMovimientos queues
        // each wall's clip once.
        AgregarMovimiento(j, destino, 1);
        AgregarPunto(puntos, numPuntos, static_cast<float>(destino), 5);
    }

    vista_.ArmarPelicula(inicio, std::span<const PuntoRecorrido>(puntos.data(), static_cast<std::size_t>(numPuntos)),
                         salioDeCasa);
}

void ReglasJuego::TerminarAnimacion(int codigo) {
    // Code 1 is the die settling and code 2 is the end of the film; other codes do nothing.
    if (codigo == 1) {
        vista_.MostrarDadoEsquina();
    } else if (codigo == 2) {
        vista_.BorrarSpriteMovil();
        AplicarMovimientos();
        vista_.ReproducirSiguienteVideo();
    }
}

void ReglasJuego::AplicarMovimientos() {
    const int n = juego_.CantidadMovimientos;
    if (n <= 0) return;
    // Each token is noted once, in the order first noted; at most all sixteen.
    std::array<int, kFichas> anotadas;
    int numAnotadas = 0;
    unsigned yaAnotadas = 0;
    auto anotar = [&](int t) {
        // A bit per token marks tokens already noted; kFichas must stay within 32 bits.
        if (t < 0 || t >= kFichas || (yaAnotadas >> t & 1u) != 0) return;
        yaAnotadas |= 1u << t;
        anotadas[numAnotadas++] = t;
    };
    // The events of each class, bit i for event i: the classes are as good
    // as random, so they are sorted out without a branch, each class into a
    // field of its own of one word, and each class is then gone through in
    // its order.
    static_assert(3 * kMaxMovimientos <= 32);
    unsigned porClase = 0;
    // Event i of class c sets bit c × 9 + i; for example, event 3 of class 1 sets bit 12.
    for (int i = 0; i < n; ++i) porClase |= 1u << (juego_.Movimientos[i].Clase * kMaxMovimientos + i);
    constexpr unsigned kUnaClase = (1u << kMaxMovimientos) - 1;
    const unsigned colocar = porClase & kUnaClase;
    const unsigned murallas = porClase >> kMaxMovimientos & kUnaClase;
    const unsigned capturas = porClase >> 2 * kMaxMovimientos;
    auto cadaUno = [&](unsigned eventos, auto hacer) {
        for (; eventos != 0; eventos &= eventos - 1) hacer(juego_.Movimientos[std::countr_zero(eventos)]);
    };

    // Captures go first, so each lifted record is free before placement: ColocarFicha takes a
    // record already on the square or one that is not drawn.
    cadaUno(capturas, [&](const EventoMovimiento& e) { registro_.QuitarFicha(e.Jugador, e.Casilla); });
    cadaUno(colocar, [&](const EventoMovimiento& e) { anotar(registro_.ColocarFicha(e.Jugador, e.Casilla)); });
    unsigned murallasConVideo = 0;
    // Wall checks come after placements, so the record they mark is already on its square.
    cadaUno(murallas, [&](const EventoMovimiento& e) {
        const int k = SlotMuralla(e.Casilla);
        if (k == 0) return;
        // Fewer than two tokens pull the wall down and take the record out of the wall pose; two
        // or more raise the wall for that player.
        if (juego_.Casillas[e.Casilla].Cantidad < 2) {
            juego_.Barreras[k][1] = 0;
            anotar(registro_.MarcarFicha(e.Jugador, e.Casilla, false));
        } else {
            juego_.Barreras[k][1] = e.Jugador;
            anotar(registro_.MarcarFicha(e.Jugador, e.Casilla, true));
            // One wall queues its clip once, however many checks name it.
            if ((murallasConVideo >> k & 1u) == 0) {
                murallasConVideo |= 1u << k;
                EncolarVideo(e.Jugador, kVideoMuralla);
            }
        }
    });
    // Each touched record is invalidated once, after all changes.
    for (int i = 0; i < numAnotadas; ++i) registro_.InvalidarFicha(anotadas[i]);
}

void ReglasJuego::boton_Click(int index) {
    // The die can be forced only while a person is asked to throw; the index becomes the value of
    // the next throw.
    if (!(juego_.MensajeVisible && juego_.ModoMensaje == kModoTirar)) return;
    juego_.DadoForzado = index;
    juego_.DadoForzadoPendiente = true;
    TirarDado();
}

void ReglasJuego::MostrarMensaje(int modo) {
    // The prompt is kept in the state, so SeleccionarFicha and boton_Click can check which answer
    // is awaited.
    juego_.MensajeVisible = true;
    juego_.ModoMensaje = modo;
    vista_.MostrarMensaje(modo);
}

void ReglasJuego::OcultarMensaje(bool refrescar) {
    // Hiding a prompt that is not shown does nothing, so callers may hide one without checking
    // first.
    if (!juego_.MensajeVisible) return;
    const int modo = juego_.ModoMensaje;
    juego_.MensajeVisible = false;
    juego_.ModoMensaje = 0;
    vista_.OcultarMensaje(modo, refrescar);
}

} // namespace tesk
