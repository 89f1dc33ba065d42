#pragma once

// What every element of a window does for the handlers, whatever the front
// end draws it with.
class Element
{
public:
    virtual ~Element() = default;

    virtual void setVisible(bool visible) = 0;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
};
