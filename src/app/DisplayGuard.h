#pragma once

// Stands by while Qt opens the display. Qt's messages, and whatever else
// is written to the error output, are held back meanwhile; if Qt cannot open
// one it would abort with a hint to reinstall, so the program says instead,
// in one line, which display it could not open and ends with status 1. Once
// the display is open the held messages go on as usual.
class DisplayGuard
{
public:
    explicit DisplayGuard(const char* programPath);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The display is open: Qt's messages take their usual way again.
    void release();

private:
    bool m_standing = true;
};
