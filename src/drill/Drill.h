#pragma once

#include "exercise/TFormcen.h"
#include "result/TFormcan.h"

class Application;

// The whole program without a toolkit: its two windows, built in the order
// the program starts them, the exercise window first. Every front end's
// entry point, the test drivers and the benchmarks build it this way.
class Drill
{
public:
    // Builds both windows, then shows each what it works with.
    explicit Drill(Application& application);

    Drill(const Drill&) = delete;
    Drill& operator=(const Drill&) = delete;

    // The exercise window on the screen, active: the program has started.
    void start();

    TFormcen Formcen;
    TFormcan Formcan;

private:
    Application& m_application;
};
