// The output buffers' link to the Data window: the window is found or
// created through the window registry.
#pragma once

#include "output/outputbuffers.h"

namespace korventa {

class DataWindowLink : public DataWindowPort {
public:
    void EnsureLoaded() override;
    void SetText(const std::string& text) override;
    void ShowWindow() override;
    void SetCaption(const std::string& caption) override;
};

// The program's buffers, message box, Data window and caption prefix, as
// every writer of Data-window text uses them.
DataOutput ProgramDataOutput();

}  // namespace korventa
