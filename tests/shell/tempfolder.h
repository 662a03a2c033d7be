// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "common/paths.h"
#include "common/textfile.h"

namespace korventa {

// Gives a test its own directory under /tmp, with helpers that write, read and count the files in
// it. A derived fixture that overrides the set-up must call this one first, because the helpers
// build their paths on the folder made there.
class ShellTempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/korventa-shell-XXXXXX";
        // mkdtemp writes the final name over the X characters, so the template has to be a
        // writable array.
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir = templ;
    }
    void TearDown() override {
        std::error_code ec;
        // Owner rights come back first, so a folder a test has locked can still be emptied.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = JoinPath(dir, name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Read(const std::string& name) {
        auto b = ReadWholeFile(JoinPath(dir, name));
        // The marker keeps an absent file apart from an empty one.
        return b ? *b : std::string("<missing>");
    }
    int EntryCount() {
        int n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
        return n;
    }
    std::string dir;
};

}  // namespace korventa
