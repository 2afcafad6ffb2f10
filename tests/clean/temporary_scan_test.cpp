// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clean/temporary_scan.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include "core/common/date_texts.h"
#include "core/common/text_routines.h"
#include "core/grid/grid_text.h"
#include "support/fake_host.h"
#include "support/recording_progress.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Two different epoch seconds, so the Modified and Access cells of large.tmp show different stamps
// and a swap of the two columns would fail the check.
constexpr qint64 kWritten = 1500000000;
constexpr qint64 kAccessed = 1600000000;

// Pattern lines in the stored form, a pattern then a tab then a description, like the lines
// readQuickCleanPatternLines returns.
const QStringList kTmpAndBak = {QStringLiteral("*.tmp\tTMP File"), QStringLiteral("*.bak\tBAK File")};

class TemporaryScanTest : public ::testing::Test {
 protected:
  // Every absolute path starts with "/", so registering it as a fixed drive covers every root the
  // tests scan.
  TemporaryScanTest() { drives.add(QStringLiteral("/"), platform::DriveKind::Fixed); }

  // The paths of the rows, in grid order.
  QStringList scan(const QStringList& patterns, const QList<WalkRoot>& roots) {
    // Only the name patterns are chosen. The designated initializer leaves the Linux junk lines
    // and the junk folder kinds empty.
    TemporaryFileScan scan(QuickCleanChoice{.patternLines = patterns}, progress);
    scan.run(roots);
    const FileTable table = scan.table();
    // The count the scan reports must equal the rows of its table. This holds in every test that
    // uses this helper.
    EXPECT_EQ(scan.tempFilesFound(), table.rowCount());
    QStringList paths;
    for (qsizetype row = 0; row < table.rowCount(); ++row) paths.append(table.filePath(row));
    return paths;
  }
  // Builds a one-root list whose two fields are the same path. With no argument, the root is the
  // whole temporary tree.
  QList<WalkRoot> root(const QString& relative = {}) const {
    const QString path = relative.isEmpty() ? tree.root() : tree.path(relative);
    return {{path, path}};
  }

  testkit::FakeDriveTable drives;
  testkit::FakeFileTypes types;
  // Records any dialog texts, so a test can check that the scan showed none.
  testkit::ScriptedDialogs dialogs;
  // Collects failure messages the scan reports, such as a root that cannot be opened.
  testkit::RecordingProgress progress;
  testkit::TempTree tree;
};

TEST_F(TemporaryScanTest, FindsFilesOfTheChosenTypesAnywhereBelowTheRootsExceptInHiddenFolders) {
  struct Case {
    const char* path;
    bool found;
  };
  const Case cases[] = {
      {"a.tmp", true},
      {"deep/er/still/B.TMP", true},
      {".hidden.bak", true},  // hidden files are listed
      {"keep.txt", false},
      {"notes.tmp1", false},
      {"no-extension", false},
      {".cache/inside.tmp", false},     // hidden folders are not entered
      {"folder.tmp/inner.txt", false},  // a folder never matches, its files by their own names
  };
  // Each file is one byte of 'x'. The file paths create the folders, including the hidden .cache
  // and the folder named folder.tmp.
  for (const Case& c : cases) tree.file(QString::fromUtf8(c.path), 1, 'x');
  QFile::link(tree.path("a.tmp"), tree.path("link.tmp"));  // a link is a system entry: never listed

  const QStringList found = scan(kTmpAndBak, root());
  for (const Case& c : cases) EXPECT_EQ(found.contains(tree.path(QString::fromUtf8(c.path))), c.found) << c.path;
  EXPECT_FALSE(found.contains(tree.path("link.tmp")));
  // Exactly a.tmp, deep/er/still/B.TMP and .hidden.bak are found: the link, the hidden folder's
  // file and the non-matching names are all left out.
  EXPECT_EQ(found.size(), 3);
  EXPECT_TRUE(progress.failures.isEmpty());
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

// "gone" is never created. Its root fails with "Can't open drive " plus its path in the progress
// failures, and the walk goes on to "two", whose file still follows one's.
TEST_F(TemporaryScanTest, EachTickedRootIsWalkedInTurnAndOneThatCannotBeOpenedIsReportedWhileTheRestGoOn) {
  tree.file("one/x.tmp", 1, 'x');
  tree.file("two/y.bak", 1, 'x');
  const QString gone = tree.path("gone");
  const QList<WalkRoot> roots = {root("one").first(), {gone, gone}, root("two").first()};
  EXPECT_EQ(scan(kTmpAndBak, roots), (QStringList{tree.path("one/x.tmp"), tree.path("two/y.bak")}));
  EXPECT_EQ(progress.failures, QStringList{QStringLiteral("Can't open drive ") + gone});
}

TEST_F(TemporaryScanTest, TheRowsComeLargestFirstWithTheDesignsSixColumnsAndTheSpaceOnDiskLast) {
  // Gives .tmp a type description, so the Type cell of large.tmp reads "Temporary file".
  types.add(QStringLiteral(".tmp"), QStringLiteral("tmpfile"), QStringLiteral("Temporary file"));
  tree.file("small.tmp", 10, 'x');
  tree.file("large.tmp", 20'000, 'x');
  tree.file("middle.bak", 300, 'x');
  // 100,000,000 bytes long but holding about one block; the check below bounds its allocation at
  // 4096 bytes.
  tree.sparseFile("hollow.tmp", 100'000'000);  // one block on the disk
  // The second argument is the access time and the third the write time, as the expected Modified
  // and Access cells show.
  tree.setTimes("large.tmp", kAccessed, kWritten);
  TemporaryFileScan scan(QuickCleanChoice{.patternLines = kTmpAndBak}, progress);
  scan.run(root());
  const FileTable byLength = scan.table();
  // The grid as tab-joined lines: the header line first, then one line per row.
  const QStringList lines = gridAsTabLines(byLength);
  // The header plus the four files; the 'x' files and the sparse one all match the two patterns.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], "Size\tModified\tTime\tAccess\tFileName\tType\tOn disk");
  // Rows run by length, largest first, so hollow.tmp's 100,000,000 bytes lead although it takes
  // almost no disk, followed by 20,000, 300 and 10.
  EXPECT_TRUE(lines[1].startsWith("100,000,000\t"));
  const DosStamp written = dosStampFromEpoch(kWritten);
  // Size with thousands separators, the write stamp's date and time, the access stamp's date only,
  // the full path, the type description, and last the allocated bytes.
  EXPECT_EQ(lines[2], QStringList({"20,000", stampDateText(written), stampTimeText(written),
                                   stampDateText(dosStampFromEpoch(kAccessed)), tree.path("large.tmp"),
                                   "Temporary file", formatThousands(testkit::allocatedBytes(tree.path("large.tmp")))})
                          .join(u'\t'));
  EXPECT_TRUE(lines[3].startsWith("300\t"));
  EXPECT_TRUE(lines[4].startsWith("10\t"));
  EXPECT_EQ(byLength.alignmentOf(SizeColumn), CellAlignment::Right);
  EXPECT_EQ(byLength.alignmentOf(OnDiskColumn), CellAlignment::Right);

  // A sparse file is listed by its length, its few blocks in the last column.
  EXPECT_LE(testkit::allocatedBytes(tree.path("hollow.tmp")), 4096);
  // Row 0 is hollow.tmp, so its last cell shows its few allocated bytes and not its length.
  EXPECT_EQ(byLength.cellText(0, OnDiskColumn), formatThousands(testkit::allocatedBytes(tree.path("hollow.tmp"))));
}

// A fake home: the XDG folders of the test, and beside them the files of each kind.
class LinuxJunkScanTest : public TemporaryScanTest {
 protected:
  // The fake home is the folder that holds the test's XDG cache folder, so the junk folders and
  // the ordinary files made here share one root.
  QString home() const { return QFileInfo(xdg.cacheHome()).path(); }
  QString inHome(const QString& relative) const { return home() + u'/' + relative; }
  // Creates any missing parent folders, writes the contents (one byte "x" by default) and returns
  // the absolute path.
  QString make(const QString& relative, const QByteArray& contents = "x") {
    QDir().mkpath(QFileInfo(inHome(relative)).path());
    QFile file(inHome(relative));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return inHome(relative);
  }
  // Only the Linux set: the whole-name junk patterns and all three kinds of junk folder, with no
  // extension patterns.
  QuickCleanChoice linuxSetOnly() const {
    return {.linuxLines = linuxJunkPatternLines(),
            .junkFolders = {JunkFolderKind::Thumbnails, JunkFolderKind::Trash, JunkFolderKind::ApplicationCache}};
  }

  testkit::TempXdg xdg;
};

// The start of a core dump as the kernel writes one: ELF, 64-bit, little-endian, type core.
const QByteArray kCoreDumpHead = QByteArray(
                                     "\x7f"
                                     "ELF\x02\x01\x01",
                                     7) +
                                 QByteArray(9, '\0') + QByteArray("\x04\x00\x3e\x00", 4) + QByteArray(100, 'c');
// A program, not a dump: ELF of the executable type.
const QByteArray kProgramHead = QByteArray(
                                    "\x7f"
                                    "ELF\x02\x01\x01",
                                    7) +
                                QByteArray(9, '\0') + QByteArray("\x02\x00\x3e\x00", 4) + QByteArray(100, 'p');

// Junk files come as rows of their own: names by pattern, core dumps by content. kProgramHead has
// the same start as kCoreDumpHead but another type, so core.1 stays. Each thumbnail, trash and
// application cache folder comes as a single row whose Type cell names its kind.
TEST_F(LinuxJunkScanTest, EachKindOfLinuxJunkIsFoundInAFakeHomeAndNothingElse) {
  const QStringList junk = {
      make("Documents/report.odt~"),        make("Documents/.report.txt.swp"),
      make("Documents/.report.txt.swo"),    make("Documents/.~lock.budget.ods#"),
      make("Projects/core", kCoreDumpHead), make("Projects/core.4242", kCoreDumpHead),
      make("Downloads/film.mkv.part"),      make("Downloads/setup.bin.crdownload"),
      make("Projects/build/objects.TMP"),
  };
  const QStringList kept = {
      make("Documents/report.odt"),
      make("Documents/main.swp"),
      make("Projects/core.c"),
      make("Projects/man/core.5"),
      make("Projects/core.1", kProgramHead),
      make("Downloads/film.mkv"),
      make(".git/index.tmp"),  // a hidden folder is not entered
      make("Documents/notes.part.txt"),
  };
  // The only file below cache/thumbnails, so that folder's row takes its length and its
  // modification time.
  const QString thumbnail = make("cache/thumbnails/large/0123.png", QByteArray(5000, 't'));
  make("data/Trash/files/old.txt", QByteArray(300, 'o'));
  make("data/Trash/info/old.txt.trashinfo", "[Trash Info]\nPath=/old.txt\nDeletionDate=2020-01-01T00:00:00\n");
  make("cache/someapp/blob.tmp", QByteArray(7000, 'b'));  // left to its folder's row
  // A hidden folder inside an application cache still counts toward that cache, so otherapp gets a
  // row even though it holds only hidden data.
  make("cache/otherapp/.hidden/data", QByteArray(20, 'd'));
  QFile::link(inHome("Documents"), inHome("cache/linked"));  // a link is no cache of its own

  TemporaryFileScan scan(linuxSetOnly(), progress);
  scan.run({{home(), home()}});
  const FileTable table = scan.table();
  QStringList files;
  QMap<QString, QString> folders;  // path -> type
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    // Folder rows and file rows are told apart by isFolder. Folder rows are kept by path together
    // with their Type cell.
    if (table.fileOf(row)->isFolder) {
      folders.insert(table.filePath(row), table.cellText(row, TypeColumn));
    } else {
      files.append(table.filePath(row));
    }
  }
  // Compared as sets, so the order of the file rows does not matter here.
  EXPECT_EQ(QSet<QString>(files.begin(), files.end()), QSet<QString>(junk.begin(), junk.end()));
  for (const QString& path : kept) EXPECT_FALSE(files.contains(path)) << path.toStdString();
  const QMap<QString, QString> expectedFolders = {{inHome("cache/thumbnails"), "Thumbnail cache"},
                                                  {inHome("data/Trash"), "Trash"},
                                                  {inHome("cache/someapp"), "Application cache"},
                                                  {inHome("cache/otherapp"), "Application cache"}};
  EXPECT_EQ(folders, expectedFolders);

  // A folder's row holds all it has: the lengths, and the blocks of its files and folders.
  const qsizetype thumbnails = [&] {
    for (qsizetype row = 0; row < table.rowCount(); ++row)
      if (table.filePath(row) == inHome("cache/thumbnails")) return row;
    return qsizetype(-1);
  }();
  ASSERT_GE(thumbnails, 0);
  // The folder's size is the sum of its files' lengths, here the one 5,000-byte png.
  EXPECT_EQ(table.cellText(thumbnails, SizeColumn), "5,000");
  // At least the png's blocks, since the row adds the blocks of the folders below as well.
  EXPECT_GE(table.fileOf(thumbnails)->allocatedBytes, testkit::allocatedBytes(thumbnail));
  // The row's write stamp is the png's modification time, not the folder's own.
  EXPECT_EQ(table.fileOf(thumbnails)->writeStamp,
            dosStampFromEpoch(QFileInfo(thumbnail).lastModified().toSecsSinceEpoch()));
  EXPECT_TRUE(progress.failures.isEmpty());
}

// The roots limit where junk folders are looked for, and only the chosen folder kinds are listed.
TEST_F(LinuxJunkScanTest, JunkFoldersOutsideTheTickedRootsAndKindsNotChosenAreNotListed) {
  make("cache/thumbnails/a.png");
  make("cache/app/x");
  make("Documents/a.txt~");
  TemporaryFileScan elsewhere(linuxSetOnly(), progress);
  elsewhere.run({{inHome("Documents"), inHome("Documents")}});
  // Only a.txt~, because the cache folders lie outside Documents.
  EXPECT_EQ(elsewhere.tempFilesFound(), 1);

  const QuickCleanChoice thumbnailsOnly{.junkFolders = {JunkFolderKind::Thumbnails}};
  TemporaryFileScan scan(thumbnailsOnly, progress);
  scan.run({{home(), home()}});
  const FileTable table = scan.table();
  // With only Thumbnails chosen and no pattern lines, neither cache/app nor a.txt~ gets a row.
  ASSERT_EQ(table.rowCount(), 1);
  EXPECT_EQ(table.filePath(0), inHome("cache/thumbnails"));
}

}  // namespace
}  // namespace tessaly
