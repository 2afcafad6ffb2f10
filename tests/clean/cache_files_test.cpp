// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clean/cache_files.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "core/common/settings_store.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// A fixed today is passed to every collection call and used by daysAgo, so each age is counted
// against this date and not the clock, and the cases give the same result whatever day they run.
const QDate kToday(2024, 3, 15);

// Seconds since the epoch of noon, local time, the given number of days before kToday
// (after it when negative).
qint64 daysAgo(int days) { return QDateTime(kToday.addDays(-days), QTime(12, 0)).toSecsSinceEpoch(); }

QStringList pathsOf(const CacheCollection& collection) { return collection.paths(); }

class CacheFiles : public ::testing::Test {
 protected:
  // Writes a file of the given size filled with 'x' and sets both of its times to noon the given
  // number of days before kToday. It returns the full path that the expected lists are built from.
  QString cacheFile(const QString& relative, int accessedDaysAgo, qint64 size = 10) {
    const QString path = tree.file(relative, size, 'x');
    tree.setTimes(relative, daysAgo(accessedDaysAgo), daysAgo(accessedDaysAgo));
    return path;
  }
  testkit::TempTree tree;
};

// Age counts whole days either way. With a minimum of 30, a file last accessed 30 days ago or 30
// days ahead is taken, and one 29 days either way stays. A minimum of 0 takes even today's file.
TEST_F(CacheFiles, AFileIsTakenWhenItsLastAccessIsAtLeastTheMinimumAgeAwayEitherWay) {
  struct Case {
    const char* name;
    int accessedDaysAgo;
    int minimumAge;
    bool taken;
  };
  const Case cases[] = {
      {"29 days old stays at 30", 29, 30, false},
      {"30 days old goes at 30", 30, 30, true},
      {"31 days old goes at 30", 31, 30, true},
      {"30 days ahead goes at 30", -30, 30, true},
      {"29 days ahead stays at 30", -29, 30, false},
      {"today goes at 0", 0, 0, true},
      {"today stays at 1", 0, 1, false},
      {"100 days old goes at 100", 100, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case reuses the same relative path and sets its times afresh before collecting.
    const QString path = cacheFile(QStringLiteral("age/entry"), c.accessedDaysAgo);
    // A fresh collection for each case, so a file taken in an earlier case cannot show up in a
    // later expectation.
    CacheCollection collection;
    collectCacheFiles(tree.path("age"), c.minimumAge, kToday, collection);
    EXPECT_EQ(pathsOf(collection), c.taken ? QStringList{path} : QStringList());
  }
}

// Only the folder's own regular files count. The file in index-dir sits below a subfolder and
// link-to-a is a symbolic link, so the result is .lock and a1b2, with 100 + 7 = 107 bytes.
TEST_F(CacheFiles, TheFolderOwnFilesAreTakenHiddenOnesTooButNotThoseOfSubFoldersNorLinks) {
  const QString a = cacheFile("cache/a1b2", 40, 100);
  const QString hidden = cacheFile("cache/.lock", 40, 7);
  cacheFile("cache/index-dir/the-real-index", 40, 1000);
  ASSERT_TRUE(QFile::link(a, tree.path("cache/link-to-a")));
  const CacheCollection collection = collectCacheFolders({tree.path("cache")}, 30, kToday);
  EXPECT_EQ(pathsOf(collection), (QStringList{hidden, a}));
  EXPECT_EQ(collection.bytes, 107);
}

// The empty path and the missing folder add nothing and stop nothing. The others are walked in the
// order given, so two's file comes before one's. The bytes are 10 + 10 = 20, cacheFile's default
// size twice.
TEST_F(CacheFiles, FoldersAreTakenInTurnAndThoseThatCannotBeReadGiveNothing) {
  const QString first = cacheFile("one/b", 5);
  const QString second = cacheFile("two/a", 5);
  const CacheCollection collection =
      collectCacheFolders({QString(), tree.path("two"), tree.path("missing"), tree.path("one")}, 0, kToday);
  EXPECT_EQ(pathsOf(collection), (QStringList{second, first}));
  EXPECT_EQ(collection.bytes, 20);
}

// With a minimum age of 0 any dated file would be taken, so an empty result shows that the undated
// file is left out and not judged too young.
TEST_F(CacheFiles, AFileWithoutALastAccessDateIsNeverTaken) {
  tree.file("cache/old");
  tree.setTimes("cache/old", 0, 0);  // 1970: before the dates a stamp can hold
  EXPECT_TRUE(collectCacheFolders({tree.path("cache")}, 0, kToday).files.empty());
}

// Three gigabytes are 3,221,225,472 bytes, more than a signed 32-bit count holds. The sum
// 3,221,225,477 checks that both the total and a single file's size stay whole.
TEST_F(CacheFiles, TheBytesOfLargeFilesAddUpPastTwoGigabytes) {
  constexpr qint64 kThreeGigabytes = 3LL * 1024 * 1024 * 1024;
  const QString path = cacheFile("cache/big", 40);
  QFile big(path);
  ASSERT_TRUE(big.resize(kThreeGigabytes));  // sparse: takes no disk space
  // The times are set again after the resize, so the big file stands at 40 days ago whatever the
  // resize changed.
  tree.setTimes("cache/big", daysAgo(40), daysAgo(40));
  cacheFile("cache/small", 40, 5);
  const CacheCollection collection = collectCacheFolders({tree.path("cache")}, 30, kToday);
  EXPECT_EQ(collection.bytes, kThreeGigabytes + 5);
  // The check expects the big file to be the collection's first entry.
  EXPECT_EQ(collection.files.front().size, kThreeGigabytes);
}

// Until anything is stored, readCacheFolders gives the browser cache folders it finds. Once a list
// is written, that list comes back as it was, a repeated folder kept twice. A stored empty list
// stays empty and does not fall back to the browsers.
TEST(CacheFolderList, NeverStoredGivesTheBrowsersFoldersOnceStoredTheStoredOnes) {
  // Temporary XDG and home folders, so the only browser cache readCacheFolders can find is the
  // Firefox entries folder made below.
  const testkit::TempXdg xdg;
  const testkit::TempHome home;
  const QString entries = xdg.cacheHome() + "/mozilla/firefox/a.default/cache2/entries";
  ASSERT_TRUE(QDir().mkpath(entries));
  EXPECT_EQ(readCacheFolders(), QStringList{entries});
  writeCacheFolders({"/srv/cache", "/srv/cache"});
  EXPECT_EQ(readCacheFolders(), (QStringList{"/srv/cache", "/srv/cache"}));
  writeCacheFolders({});
  EXPECT_EQ(readCacheFolders(), QStringList());
}

}  // namespace
}  // namespace tessaly
