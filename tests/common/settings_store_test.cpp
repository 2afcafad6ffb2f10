// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include "core/common/date_texts.h"
#include "core/common/removal_totals.h"
#include "core/common/window_placement.h"
#include "platform/xdg_paths.h"
#include "support/temp_tree.h"

using namespace tessaly;

// Checks the INI-backed settings the program keeps under the XDG config home, with TempXdg
// pointing the XDG directories at a temporary tree for each test. IniView reads strings, integers
// and numbered lists, falling back to defaults. Window placements go through format, parse, write
// and read routines. Removal totals add counts and byte sums in sixty-four bits and stamp a start
// day once. The last case checks where hiveFilePath and foldersListPath point.
TEST(SettingsStore, ReadsDefaultsAndStoredValues) {
  testkit::TempXdg xdg;
  const IniView store = programSettings();
  EXPECT_EQ(store.readString(QStringLiteral("ZipFile"), QStringLiteral("Path"), QStringLiteral("/")),
            QStringLiteral("/"));
  store.writeString(QStringLiteral("ZipFile"), QStringLiteral("Path"), QStringLiteral("/home/me/Archives"));
  EXPECT_EQ(store.readString(QStringLiteral("ZipFile"), QStringLiteral("Path"), QStringLiteral("/")),
            QStringLiteral("/home/me/Archives"));
  // Writing creates the file "tessaly/registry.ini" under the temporary config home.
  EXPECT_TRUE(QFile::exists(xdg.configHome() + QStringLiteral("/tessaly/registry.ini")));
}

TEST(SettingsStore, ReadsIntegersInDecimalOrAfterZeroX) {
  testkit::TempXdg xdg;
  const IniView store = programSettings();
  // Integers read as decimal, or as hexadecimal after "0x" or "0X". An empty value, a bare "0x" or
  // trailing letters such as "12a" give the default 7.
  const std::pair<const char*, qint64> cases[] = {{"42", 42}, {"-1", -1}, {"0x10", 16}, {"0X1f", 31},
                                                  {"0x", 7},  {"12a", 7}, {"", 7}};
  for (const auto& [text, expected] : cases) {
    store.writeString(QStringLiteral("S"), QStringLiteral("K"), QString::fromLatin1(text));
    EXPECT_EQ(store.readInteger(QStringLiteral("S"), QStringLiteral("K"), 7), expected) << text;
  }
  store.writeInteger(QStringLiteral("S"), QStringLiteral("Big"), 3'000'000'000LL);
  // 3,000,000,000 is past the 32-bit range and must read back unchanged.
  EXPECT_EQ(store.readInteger(QStringLiteral("S"), QStringLiteral("Big"), 0), 3'000'000'000LL);
}

TEST(StoredLists, FollowTheNumberConvention) {
  testkit::TempXdg xdg;
  const IniView store = programSettings();
  const QStringList defaults{QStringLiteral("*.doc"), QStringLiteral("*.exe")};
  // With nothing stored yet, the defaults come back.
  EXPECT_EQ(store.readList(QStringLiteral("Include"), defaults), defaults);

  // Entries go under File1, File2 and so on, with their count under Number, as the reads below
  // show.
  store.writeList(QStringLiteral("Include"), {"a", "b", "c", "d", "e"});
  store.writeList(QStringLiteral("Include"), {"x", "y", "z"});
  EXPECT_EQ(store.readList(QStringLiteral("Include"), defaults), (QStringList{"x", "y", "z"}));
  // The entries of the longer list stay behind, unread.
  EXPECT_EQ(store.readString(QStringLiteral("Include"), QStringLiteral("File5"), QString()), QStringLiteral("e"));

  store.writeList(QStringLiteral("Include"), {});
  // An empty written list reads back empty, not as the defaults.
  EXPECT_TRUE(store.readList(QStringLiteral("Include"), defaults).isEmpty());

  store.writeString(QStringLiteral("Exclude"), QStringLiteral("Number"), QStringLiteral("0x10"));
  store.writeString(QStringLiteral("Exclude"), QStringLiteral("File3"), QStringLiteral("*.tmp"));
  store.writeString(QStringLiteral("Exclude"), QStringLiteral("File16"), QStringLiteral("*.bak"));
  // Number "0x10" reads as 16. Of File1 to File16 only File3 and File16 exist, and the missing
  // ones are skipped rather than read as empty entries.
  EXPECT_EQ(store.readList(QStringLiteral("Exclude"), defaults), (QStringList{"*.tmp", "*.bak"}));
}

TEST(WindowPlacement, RoundTripsAndIgnoresDamagedValues) {
  testkit::TempXdg xdg;
  WindowPlacement placement;
  placement.left = 10;
  placement.top = 20;
  placement.right = 610;
  placement.bottom = 420;
  // A default placement writes "0 1" and four zeros before left, top, right and bottom, each
  // number followed by a space.
  EXPECT_EQ(formatPlacement(placement), QStringLiteral("0 1 0 0 0 0 10 20 610 420 "));
  const PlacementKey key{QStringLiteral("tessaly.ini"), QStringLiteral("frmDups"), QStringLiteral("frmMods")};
  writePlacement(key, placement);
  // Whatever writePlacement stored under the key, readPlacement must return with its rectangle
  // intact.
  const WindowPlacement back = readPlacement(key);
  EXPECT_TRUE(back.applicable());
  EXPECT_EQ(back.right, 610);

  EXPECT_FALSE(parsePlacement(QString()).applicable());
  EXPECT_EQ(parsePlacement(QString()).showCommand, 1);
  // Left 500 lies beyond right 100, so the placement is not applicable.
  EXPECT_FALSE(parsePlacement(QStringLiteral("0 1 0 0 0 0 500 20 100 420 ")).applicable());
  // Fields that are not numbers read as their defaults: showCommand stays 1 and top becomes 0. The
  // remaining numbers still give an applicable placement.
  const WindowPlacement damaged = parsePlacement(QStringLiteral("x y 0 0 0 0 10 zz 610 420"));
  EXPECT_EQ(damaged.showCommand, 1);
  EXPECT_EQ(damaged.top, 0);
  EXPECT_TRUE(damaged.applicable());
}

TEST(RemovalTotals, AccumulateInSixtyFourBitsAndStampTheStartDayOnce) {
  testkit::TempXdg xdg;
  const QDate first(2024, 5, 15);
  // The first recording stamps the deletion start day; the later one, three days on, must leave
  // it.
  recordDeletions(RemovalKind::Deleted, 3, 1000, first);
  recordDeletions(RemovalKind::Deleted, 2, 500, first.addDays(3));
  RemovalTotals totals = readRemovalTotals();
  EXPECT_EQ(totals.deletedFiles, 5);
  EXPECT_EQ(totals.deletedBytes, 1500);
  EXPECT_EQ(totals.deletionStartDay, dayNumber(first));
  EXPECT_EQ(totals.trashedFiles, 0);

  // Two trashings of 2,147,483,647 bytes total 4,294,967,294, past the 32-bit range.
  recordDeletions(RemovalKind::Trashed, 1, 2'147'483'647LL, first);
  recordDeletions(RemovalKind::Trashed, 1, 2'147'483'647LL, first);
  recordArchived(4, 10, first);
  totals = readRemovalTotals();
  EXPECT_EQ(totals.trashedBytes, 4'294'967'294LL);
  EXPECT_EQ(totals.archivedFiles, 4);
  EXPECT_EQ(totals.archiveStartDay, dayNumber(first));

  // After a reset every counter and start day reads as -1.
  resetRemovalTotals();
  totals = readRemovalTotals();
  EXPECT_EQ(totals.deletedFiles, -1);
  EXPECT_EQ(totals.archiveStartDay, -1);
}

TEST(RemovalTotals, EveryRunWritesAllFourCountersThoseWithNothingAddedToo) {
  testkit::TempXdg xdg;
  const IniView store = programSettings();
  const QString section = QStringLiteral("Tessaly");
  // Counters that already exist show what a deletion run does. Ndelete goes from 5 to 8 and
  // SizeDelete to 1000. NWaste keeps 7, SizeWaste is written as 0 and the start day 40000 stays.
  store.writeInteger(section, QStringLiteral("Ndelete"), 5);
  store.writeInteger(section, QStringLiteral("NWaste"), 7);
  store.writeInteger(section, QStringLiteral("DelDate"), 40000);
  recordDeletions(RemovalKind::Deleted, 3, 1000, QDate(2024, 5, 15));
  struct Case {
    const char* key;
    qint64 expected;
  } cases[] = {
      {"Ndelete", 8}, {"SizeDelete", 1000}, {"NWaste", 7}, {"SizeWaste", 0}, {"DelDate", 40000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(store.readInteger(section, QString::fromLatin1(c.key), -99), c.expected) << c.key;

  // A trashing run moves NWaste from 7 to 9 and SizeWaste from 0 to 30, and leaves Ndelete at 8.
  recordDeletions(RemovalKind::Trashed, 2, 30, QDate(2024, 5, 16));
  EXPECT_EQ(store.readInteger(section, QStringLiteral("Ndelete"), -99), 8);
  EXPECT_EQ(store.readInteger(section, QStringLiteral("NWaste"), -99), 9);
  EXPECT_EQ(store.readInteger(section, QStringLiteral("SizeWaste"), -99), 30);
}

TEST(XdgPaths, FollowTheEnvironment) {
  testkit::TempXdg xdg;
  // The settings file follows the config home and the folders list follows the data home.
  EXPECT_EQ(platform::hiveFilePath(), xdg.configHome() + QStringLiteral("/tessaly/registry.ini"));
  EXPECT_EQ(platform::foldersListPath(), xdg.dataHome() + QStringLiteral("/tessaly/folders.txt"));
}
