// The output buffers' link to the Data window: the window is found in the
// application's registry, or created there with its parts.
#pragma once

#include "output/outputbuffers.h"

namespace korventa {

class Application;
class DataWindow;

class DataWindowLink : public DataWindowPort {
public:
    explicit DataWindowLink(Application& app) : app_(app) {}
    void EnsureLoaded() override;
    void SetText(const std::string& text) override;
    void ShowWindow() override;
    void SetCaption(const std::string& caption) override;

private:
    DataWindow* Window();
    Application& app_;
};

}  // namespace korventa
