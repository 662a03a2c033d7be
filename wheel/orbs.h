// Orb files (*.ORB), one orb per line, taken from the line's first seven
// characters: line k is for aspect kind k + 1. Nothing after the first
// empty line is read. Also the orb-file editor's file work.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace korventa {

inline constexpr int OrbLineCount = 17;

// Orbs[k], degrees, is the orb of aspect kind k + 1; 1..17 used. Never
// cleared: a read replaces only the entries its file supplies.
struct OrbTable {
    std::array<float, OrbLineCount + 1> Orbs{};
};

struct OrbReadResult {
    bool ok = true;
    int linesRead = 0;      // entries replaced
    std::string message;    // what went wrong, naming the file; empty when ok
};

// Reads the orb file at `path` into `orbs`. A missing file, or lines beyond
// the 17th, are reported in the result; the table is never written past.
OrbReadResult LoadOrbFile(const std::string& path, OrbTable& orbs);

// The orb file of the program folder.
std::string DefaultOrbFilePath(const std::string& appDir);

// The OrbsEdit window's text and caption for the current orb file.
struct OrbEditorContent {
    bool fileRead = false;   // false when the file could not be read: empty text
    std::string text;        // every line followed by a line break
    std::string caption;     // "Edit: " + path
};
OrbEditorContent LoadOrbEditor(const std::string& orbFilePath);

// Saves the editor text to the orb file current at the moment of saving.
bool SaveOrbEditor(const std::string& orbFilePath, const std::string& text, std::string* error);

}  // namespace korventa
