#pragma once

// What a receiver asks of the zone that shows its price canvas when the hero comes close (the
// canvas view trigger): whether the canvas is in view now, and word whenever that changes. A
// receiver with such a gate counts its price as shown only while the gate says so.

#include "platform/runtime/event.h"

namespace Game {

class PriceViewGate {
public:
    // Raised after the gate showed or hid the price canvas.
    Runtime::Event<> PriceViewChanged;

    virtual ~PriceViewGate() = default;

    virtual bool IsPriceInView() const = 0;
};

}  // namespace Game
