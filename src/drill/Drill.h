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
    explicit Drill(Application& application);

    Drill(const Drill&) = delete;
    Drill& operator=(const Drill&) = delete;

    // The exercise window on the screen, active: the program has started.
    void start();

private:
    Application& m_application;
    // The window "VAI" shows, set as soon as it is built.
    Form* m_resultWindow = nullptr;

public:
    TFormcen Formcen;
    TFormcan Formcan;
};
