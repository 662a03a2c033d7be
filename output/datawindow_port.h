// What the output buffers need from the Data window. The Qt window implements
// it; tests use the recorder of tests/fixtures/recorders.h.
#pragma once

#include <string>

namespace korventa {

class DataWindowPort {
public:
    virtual ~DataWindowPort() = default;
    // Creates and loads the window, hidden, when no instance exists yet.
    virtual void EnsureLoaded() = 0;
    // Sets everything the window's text box shows, replacing what was there.
    virtual void SetText(const std::string& text) = 0;
    // Shows the window, not modal. A minimised window stays minimised.
    virtual void ShowWindow() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
};

}  // namespace korventa
