#!/usr/bin/env python3
"""Checks the zones of the delivered sample data against the system's
time-zone database (/usr/share/zoneinfo, through python3's zoneinfo).

- Every person of data/NAMES.FIL: the zone field must be the offset of the
  clock at the birth's local time and place, daylight or summer time
  included (hours, west of Greenwich positive).
- Every daylight or summer zone of data/TZ.DAT: its offset, and its
  abbreviation where the database has a lettered one.

Usage: scripts/check-zones.py [program data folder]   (default: data/)
Exit status 0 when all agree, 1 on a mismatch, 77 when the database is
missing (the check is then skipped).
"""
import datetime
import os
import sys

try:
    import zoneinfo
except ImportError:
    zoneinfo = None

# The place of each delivered person, as a database zone.
PERSON_ZONES = {
    "Jane Doe": "America/New_York",            # Atlanta
    "Margaret Whitfield": "America/New_York",  # Boston
    "Harold Quinby": "America/New_York",       # Savannah
    "Isabel Marin": "Europe/Madrid",
    "Tomas Ekberg": "Europe/Stockholm",
    "Lucia Ferrante": "Europe/Rome",
    "Ana Ribeiro": "America/Sao_Paulo",
    "Kenji Aramaki": "Asia/Tokyo",
    "Priya Raman": "Asia/Kolkata",             # Chennai
    "Samuel Tucker": "America/Los_Angeles",    # San Francisco
    "Olivia Brandt": "Australia/Sydney",
}

# A database zone and a day on which each daylight or summer zone of TZ.DAT
# is in force.
DAYLIGHT_ZONES = {
    "Alaska Daylight": ("America/Anchorage", (2000, 7, 1)),
    "Argentina Summer": ("America/Argentina/Buenos_Aires", (2008, 1, 15)),
    "Atlantic Daylight": ("America/Halifax", (2000, 7, 1)),
    "Australian Central Daylight": ("Australia/Adelaide", (2000, 1, 15)),
    "Australian Eastern Daylight": ("Australia/Sydney", (2000, 1, 15)),
    "Australian Western Daylight": ("Australia/Perth", (2008, 1, 15)),
    "Brasilia Summer": ("America/Sao_Paulo", (2000, 1, 15)),
    "British Summer": ("Europe/London", (2000, 7, 1)),
    "Central Daylight": ("America/Chicago", (2000, 7, 1)),
    "Central European Summer": ("Europe/Paris", (2000, 7, 1)),
    "Chile Summer": ("America/Santiago", (2000, 1, 15)),
    "Eastern Daylight": ("America/New_York", (2000, 7, 1)),
    "Eastern European Summer": ("Europe/Athens", (2000, 7, 1)),
    "Hawaii Aleutian Daylight": ("America/Adak", (2000, 7, 1)),
    "Iran Daylight": ("Asia/Tehran", (2000, 7, 1)),
    "Israel Daylight": ("Asia/Jerusalem", (2000, 7, 1)),
    "Lord Howe Daylight": ("Australia/Lord_Howe", (2000, 1, 15)),
    "Moscow Summer": ("Europe/Moscow", (2000, 7, 1)),
    "Mountain Daylight": ("America/Denver", (2000, 7, 1)),
    "New Zealand Daylight": ("Pacific/Auckland", (2000, 1, 15)),
    "Newfoundland Daylight": ("America/St_Johns", (2000, 7, 1)),
    "Pacific Daylight": ("America/Los_Angeles", (2000, 7, 1)),
    "Paraguay Summer": ("America/Asuncion", (2000, 1, 15)),
    "Western European Summer": ("Europe/Lisbon", (2000, 7, 1)),
}

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def read_fields(path):
    raw = open(path, "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        text = raw.decode("cp1252")
    for line in text.splitlines():
        if line.strip():
            yield [f.strip() for f in line.split(",")]


def hours_west(zone, when):
    """The clock's offset at a local time, hours west of Greenwich positive."""
    offsets = {when.replace(tzinfo=zone, fold=f).utcoffset() for f in (0, 1)}
    if len(offsets) != 1:
        return None  # the hour repeats or is skipped at a change of the clocks
    return -offsets.pop().total_seconds() / 3600


def zone_text(hours):
    return ("%g" % hours) if hours != int(hours) else str(int(hours))


def check_people(folder, problems):
    for f in read_fields(os.path.join(folder, "NAMES.FIL")):
        name, date, time, ampm, zone = f[0], f[1], f[2], f[3], f[4]
        if name not in PERSON_ZONES:
            problems.append(f"{name}: no database zone is known for this person")
            continue
        day, month, year = date.split()
        hour, minute = time.split(".")
        hour = int(hour) % 12 + (12 if ampm.upper() == "P" else 0)
        when = datetime.datetime(int(year), MONTHS.index(month) + 1, int(day), hour, int(minute))
        want = hours_west(zoneinfo.ZoneInfo(PERSON_ZONES[name]), when)
        if want is None:
            problems.append(f"{name}: {when} is at a change of the clocks in {PERSON_ZONES[name]}")
        elif float(zone) != want:
            problems.append(f"{name}: zone {zone}, but {PERSON_ZONES[name]} at {when} gives {zone_text(want)}")
        else:
            print(f"ok  {name:20} {when}  {PERSON_ZONES[name]:22} {zone}")


def check_daylight_zones(folder, problems):
    seen = set()
    for name, abbrev, offset in read_fields(os.path.join(folder, "TZ.DAT")):
        if "Daylight" not in name and "Summer" not in name:
            continue
        seen.add(name)
        if name not in DAYLIGHT_ZONES:
            problems.append(f"TZ.DAT {name}: no database zone is known for this entry")
            continue
        key, (y, m, d) = DAYLIGHT_ZONES[name]
        zone = zoneinfo.ZoneInfo(key)
        when = datetime.datetime(y, m, d, 12, tzinfo=zone)
        want = -when.utcoffset().total_seconds() / 3600
        db_abbrev = when.tzname()
        if when.dst() == datetime.timedelta(0):
            problems.append(f"TZ.DAT {name}: {key} keeps no daylight time on {when.date()}")
        if float(offset) != want:
            problems.append(f"TZ.DAT {name}: offset {offset}, but {key} gives {zone_text(want)}")
        elif db_abbrev[0].isalpha() and db_abbrev != abbrev:
            problems.append(f"TZ.DAT {name}: abbreviation {abbrev}, but {key} gives {db_abbrev}")
        else:
            print(f"ok  {name:28} {key:30} {offset}")
    for name in sorted(set(DAYLIGHT_ZONES) - seen):
        problems.append(f"TZ.DAT has no entry {name}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    if zoneinfo is None or not os.path.isdir("/usr/share/zoneinfo"):
        print("check-zones: no time-zone database here; skipped")
        return 77
    problems = []
    check_people(folder, problems)
    check_daylight_zones(folder, problems)
    for p in problems:
        print("MISMATCH " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
