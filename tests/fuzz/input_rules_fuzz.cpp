// The input window's fields as typed or pasted: the control-character
// filter, the hour conversion, the east/west zone rule, the birth-data
// checks with the collection, and the names save's checks with the record
// line, which must read back into the fields it was made from.
#include <string>
#include <vector>

#include "calc/natalinput.h"
#include "shell/inputwindow.h"
#include "shell/listinput.h"
#include "shell/namesfile.h"
#include "tests/fixtures/recorders.h"
#include "tests/fuzz/fuzz_file.h"

using namespace korventa;

namespace {

// Splits the input into eleven field texts at bytes 0x01.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> f(1);
    for (char c : text) {
        if (c == '\x01' && f.size() < 11)
            f.emplace_back();
        else
            f.back() += c;
    }
    f.resize(11);
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const unsigned choices = data[0];
    const std::vector<std::string> raw = Fields(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::vector<std::string> f;
    for (const std::string& r : raw) {
        std::string clean = WithoutControlCharacters(r);
        for (char c : clean) FUZZ_REQUIRE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
        f.push_back(clean);
    }
    HourConversion hour = ConvertBirthHour(f[4]);
    if (hour.kind == HourConversion::Replace) {
        FUZZ_REQUIRE(ConvertBirthHour(hour.text).kind == HourConversion::Keep);
        f[4] = hour.text;
    }
    f[6] = ZoneTextForSide(f[6], (choices & 2) != 0);

    // The texts in the window's order: name, month, day, year, hour, minute,
    // zone, longitude and latitude degrees and minutes.
    InputForm in;
    in.Name = f[0];
    in.Month = f[1];
    in.Day = f[2];
    in.Year = f[3];
    in.Hour = f[4];
    in.Minute = f[5];
    in.Zone = f[6];
    in.LongDeg = f[7];
    in.LongMin = f[8];
    in.LatDeg = f[9];
    in.LatMin = f[10];
    in.PM = (choices & 1) == 0;
    in.East = (choices & 2) != 0;
    in.South = (choices & 4) != 0;
    RecordingMessages messages;
    if (CheckNatalInput(in, (choices & 8) != 0, messages)) {
        BirthData birth;
        CollectNatalInput(in, birth);
        FUZZ_REQUIRE(birth.BirthMonth >= 1 && birth.BirthMonth <= 12);
    }

    if (!CheckPersonForSave(in)) {
        const std::string line = FormatNameRecord(in);
        FUZZ_REQUIRE(line.find_first_of("\r\n") == std::string::npos);
        std::vector<std::string> fields = SplitListFields(line);
        FUZZ_REQUIRE(fields.size() == 7);
        NameRecord r{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
        FUZZ_REQUIRE(FillFromNameRecord(r).has_value());
    }
    return 0;
}
