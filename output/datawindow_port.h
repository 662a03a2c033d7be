// What the output buffers need from the Data window. The Qt window implements
// it; tests use the recorder below.
#pragma once

#include <string>
#include <vector>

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

// Records what the buffers did to the window.
class RecordingDataWindow : public DataWindowPort {
public:
    int loads = 0;  // EnsureLoaded calls
    int shows = 0;
    std::string text;
    std::string caption;
    std::vector<std::string> texts;  // every text set, in order

    void EnsureLoaded() override { ++loads; }
    void SetText(const std::string& t) override {
        text = t;
        texts.push_back(t);
    }
    void ShowWindow() override { ++shows; }
    void SetCaption(const std::string& c) override { caption = c; }
};

}  // namespace korventa
