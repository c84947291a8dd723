#pragma once
// Waiting in the tests for what real media devices do in real time: the
// condition is polled through the platform's media wait, up to a deadline.

#include <chrono>
#include <functional>

namespace tesk::prueba {

using namespace std::chrono_literals;

// True as soon as `condicion` holds; false when `plazo` passes first.
bool Llega(const std::function<bool()>& condicion, std::chrono::milliseconds plazo = 30s);

// Milliseconds that `accion` took.
long long MsQueTarda(const std::function<void()>& accion);

}  // namespace tesk::prueba
