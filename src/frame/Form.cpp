#include "frame/Form.h"

#include "frame/Application.h"
#include "frame/FrontEnd.h"

#include <cstdio>
#include <cstdlib>

Form::Form(Application& application, const FormDesign& design)
    : m_application(application), m_design(design),
      m_window(application.frontEnd().createWindow(*this, design))
{
    m_application.registerForm(*this);
}

Form::~Form()
{
    m_application.unregisterForm(*this);
}

void Form::closeWindow()
{
    m_window->close();
}

void Form::missingElement(std::string_view name)
{
    // Written piece by piece: a format would bring the whole of printf into the browser's module.
    std::fputs("The window design has no element named ", stderr);
    std::fwrite(name.data(), 1, name.size(), stderr);
    std::fputc('\n', stderr);
    std::abort();
}
