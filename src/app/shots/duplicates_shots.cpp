// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>

#include "app/shots/inspect_shots.h"
#include "app/shots/shot_scenario.h"
#include "core/walk/drive_list.h"
#include "platform/path_names.h"
#include "ui/dups/dup_compare_window.h"
#include "ui/dups/dup_window.h"
#include "ui/grid/marked_grid.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly::shots {
namespace {

// One file to create: its path, its length in bytes, and the local time stamped on it as its last
// change.
struct SampleFile {
  const char* path;  // below the sample folder
  // Only the length is given, because the file is grown to this size and never written, so its
  // bytes are zeros.
  qint64 size;
  int year, month, day, hour, minute;
};

// A user's folders with a backup copy of some of them: the duplicates and the largest files.
const SampleFile kSampleFiles[] = {
    {"Documents/report.doc", 48128, 2001, 3, 14, 10, 22},
    {"Backup/Documents/report.doc", 48128, 2001, 3, 14, 10, 22},
    {"Documents/Old/report.doc", 45056, 2000, 11, 2, 16, 5},
    {"Documents/budget.xls", 23552, 2001, 2, 1, 9, 40},
    {"Backup/Documents/budget.xls", 23552, 2001, 1, 28, 17, 12},
    {"Pictures/beach.jpg", 1204224, 2000, 8, 19, 14, 3},
    {"Backup/Pictures/beach.jpg", 1204224, 2000, 8, 19, 14, 3},
    {"Pictures/party.jpg", 876544, 2000, 12, 31, 23, 58},
    {"Music/song.mp3", 4812800, 1999, 7, 4, 20, 15},
    {"Backup/Music/song.mp3", 4812800, 1999, 7, 4, 20, 15},
    {"Music/live.mp3", 6340608, 2000, 5, 21, 21, 30},
    {"Downloads/movie.avi", 31457280, 2000, 10, 9, 11, 11},
    {"Downloads/notes.txt", 1843, 2001, 3, 1, 8, 0},
};

// The array size is a template parameter so that both sample tables can be passed. Missing parent
// folders are made first, and a file that can't be opened for writing is skipped with no error.
template <size_t Count>
void writeFiles(const QString& root, const SampleFile (&samples)[Count]) {
  for (const SampleFile& sample : samples) {
    const QString path = root + u'/' + QString::fromUtf8(sample.path);
    QDir().mkpath(platform::parentFolder(path));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) continue;
    // Resizing an empty file fills it with zero bytes without writing them one by one. Files of
    // equal size therefore have equal contents as well.
    file.resize(sample.size);
    file.close();
    // Set after the bytes are written, or the write would stamp the file anew.
    if (file.open(QIODevice::ReadOnly)) {
      const QDateTime stamp(QDate(sample.year, sample.month, sample.day), QTime(sample.hour, sample.minute));
      file.setFileTime(stamp, QFileDevice::FileModificationTime);
      // The access time falls 40 days after the change time. For example, a file changed on 14
      // March at 10:22 was last read on 23 April at 10:22.
      file.setFileTime(stamp.addDays(40), QFileDevice::FileAccessTime);
    }
  }
}

// The program is written straight into root, copied into Backup/Downloads, and then moved into
// Downloads. The copy has to come before the rename, which removes the source path.
void writeSampleFiles(const QString& root) {
  writeFiles(root, kSampleFiles);
  // Two releases of one program, for the pair comparison's version lists.
  const QString program = writeSampleProgram(root);
  QDir().mkpath(root + QStringLiteral("/Backup/Downloads"));
  QFile::copy(program, root + QStringLiteral("/Backup/Downloads/sample.exe"));
  QDir().mkpath(root + QStringLiteral("/Downloads"));
  QFile::rename(program, root + QStringLiteral("/Downloads/sample.exe"));
}

// Folders copied whole: a photo folder kept in the backup and on the desktop, and a website.
const SampleFile kCopiedFolders[] = {
    {"Photos/2000 Summer/beach.jpg", 1204224, 2000, 8, 19, 14, 3},
    {"Photos/2000 Summer/hotel.jpg", 456704, 2000, 8, 20, 9, 12},
    {"Photos/2000 Summer/raw/beach.raw", 8388608, 2000, 8, 19, 14, 3},
    {"Backup/Photos/2000 Summer/beach.jpg", 1204224, 2000, 8, 19, 14, 3},
    {"Backup/Photos/2000 Summer/hotel.jpg", 456704, 2000, 8, 20, 9, 12},
    {"Backup/Photos/2000 Summer/raw/beach.raw", 8388608, 2000, 8, 19, 14, 3},
    {"Desktop/2000 Summer (copy)/beach.jpg", 1204224, 2001, 1, 5, 18, 40},
    {"Desktop/2000 Summer (copy)/hotel.jpg", 456704, 2001, 1, 5, 18, 40},
    {"Desktop/2000 Summer (copy)/raw/beach.raw", 8388608, 2001, 1, 5, 18, 40},
    {"Projects/website/index.html", 5120, 2001, 2, 11, 22, 7},
    {"Projects/website/images/logo.png", 30720, 2001, 2, 10, 19, 30},
    {"Backup/website/index.html", 5120, 2001, 2, 11, 22, 7},
    {"Backup/website/images/logo.png", 30720, 2001, 2, 10, 19, 30},
};

// This is three times 1024³ bytes, more than a signed 32-bit int can hold.
constexpr qint64 kDiskImageBytes = 3'221'225'472;

// The window after a search of the sample folder alone, every size counted.
TfrmDup* searchedWindow(ShotContext& context, bool findDups, TfrmDupCompare* pairs,
                        MatchMode mode = MatchMode::FilenameAndSize) {
  // The samples go under work/home. SameFolders mode adds the whole-folder copies to the base set
  // instead of replacing it.
  const QString root = context.workFolder() + QStringLiteral("/home");
  writeSampleFiles(root);
  if (mode == MatchMode::SameFolders) writeFiles(root, kCopiedFolders);
  writeAddedFolders({root});
  auto* window = new TfrmDup(findDups, pairs);
  window->show();
  // Every drive is unticked and only the last entry is ticked. The scenario counts on that entry
  // being the sample folder added just before the window was built.
  window->pckDrive->setAllTicked(false);
  window->pckDrive->item(window->pckDrive->count() - 1)->setCheckState(Qt::Checked);
  window->num1->setValue(1);
  // The enum value is cast straight to the combo index, so the order of cbDup's items must follow
  // MatchMode's enumerators.
  window->cbDup->setCurrentIndex(int(mode));
  // The callers mark and select rows as soon as this returns, so they rely on the results being in
  // the grid once click() returns.
  window->btScan->click();
  return window;
}

// The four registrations are chained with &&, which short-circuits: a shot is registered only if
// every earlier registerShot returned true.
const bool registered =
    registerShot({QStringLiteral("duplicates"),
                  QStringLiteral("Duplicate files of a folder with a backup copy: shaded groups, a few marked."),
                  [](ShotContext& context) -> std::vector<QWidget*> {
                    TfrmDup* window = searchedWindow(context, true, nullptr);
                    // These row numbers index the grid as the search leaves it. Any change to the
                    // sample tables or to the sort order makes them mark other files.
                    for (int row : {1, 3, 7}) window->MarkThisFile(row);
                    window->setCurrentRow(7);
                    return {window};
                  }}) &&
    registerShot({QStringLiteral("duplicate-folders"),
                  QStringLiteral("Folders copied whole, one row per folder; the backup copies marked."),
                  [](ShotContext& context) -> std::vector<QWidget*> {
                    TfrmDup* window = searchedWindow(context, true, nullptr, MatchMode::SameFolders);
                    for (int row : {0, 3, 5}) window->MarkThisFile(row);
                    window->setCurrentRow(3);
                    return {window};
                  }}) &&
    registerShot({QStringLiteral("file-hogs"), QStringLiteral("The largest files of a folder, largest first."),
                  [](ShotContext& context) -> std::vector<QWidget*> {
                    // A disk image of three gigabytes, which takes no room: a file without data.
                    const QString videos = context.workFolder() + QStringLiteral("/home/Videos");
                    QDir().mkpath(videos);
                    // The image is made before searchedWindow writes the rest of home, so the same
                    // scan finds it. Passing findDups as false turns the window into the
                    // largest-files list.
                    QFile image(videos + QStringLiteral("/backup-disk.img"));
                    if (image.open(QIODevice::WriteOnly)) image.resize(kDiskImageBytes);
                    image.close();
                    TfrmDup* window = searchedWindow(context, false, nullptr);
                    // The list is largest first, so row 0 is the three-gigabyte image.
                    window->setCurrentRow(0);
                    return {window};
                  }}) &&
    registerShot({QStringLiteral("pairs"), QStringLiteral("Two releases of one program compared side by side."),
                  [](ShotContext& context) -> std::vector<QWidget*> {
                    // The compare window is made first and handed to the duplicates window. Only
                    // the compare window is returned, so only it is pictured.
                    auto* pairs = new TfrmDupCompare(nullptr);
                    TfrmDup* window = searchedWindow(context, true, pairs);
                    window->setCurrentRow(6);  // the two releases of sample.exe
                    // Details is ticked before btCompare is clicked, so the comparison opens with
                    // the details shown.
                    pairs->cbDetails->setChecked(true);
                    window->btCompare->click();
                    return {pairs};
                  }});

}  // namespace
}  // namespace tessaly::shots
