/*
 * Builds both windows, links each to the other, and starts by showing the exercise window as the
 * main window.
 */
#include "drill/Drill.h"

#include "frame/Application.h"

Drill::Drill(Application& application)
    : Formcen(application), Formcan(application), m_application(application)
{
    Formcen.setResultWindow(Formcan);
    Formcan.setExercise(Formcen.view());
}

void Drill::start()
{
    m_application.showMainWindow(Formcen);
}
