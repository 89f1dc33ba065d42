#include "drill/Drill.h"

#include "frame/Application.h"

Drill::Drill(Application& application)
    : m_application(application), Formcen(application, m_resultWindow),
      Formcan(application, Formcen.view())
{
    m_resultWindow = &Formcan;
}

void Drill::start()
{
    m_application.showMainWindow(Formcen);
}
