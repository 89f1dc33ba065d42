// The browser edition's entry point: the same two windows, rules and box as on the desktop, built
// on the page's front end. The program lives as long as the page.
#include "drill/Drill.h"
#include "frame/Application.h"
#include "web/Dom.h"
#include "web/WebFrontEnd.h"

namespace {

struct Program
{
    WebFrontEnd frontEnd;
    Application application{frontEnd};
    Drill drill{application};
};

} // namespace

int main()
{
    // Never destroyed: the page ends the program, not main.
    static Program* const program = new Program;
    program->drill.start();
    dom::setAttribute(dom::root(), "data-engine", "ready");
    return 0;
}
