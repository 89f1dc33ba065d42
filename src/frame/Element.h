#pragma once

// What every element of a window does for the handlers, whatever the front
// end draws it with.
class Element
{
public:
    virtual ~Element() = default;

    virtual void setVisible(bool visible) = 0;

    void show()
    {
        setVisible(true);
        m_shown = true;
    }
    void hide()
    {
        setVisible(false);
        m_shown = false;
    }

    // Whether a handler has shown it since the frame last forgot: what has just appeared is what
    // the program says aloud.
    bool wasShown() const { return m_shown; }
    void forgetShown() { m_shown = false; }

private:
    bool m_shown = false;
};
