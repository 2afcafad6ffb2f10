// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/sample_home.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "platform/path_names.h"

namespace tessaly::shots {
namespace {

// Sizes in bytes, so 2 * kMegabyte is 2097152 and 48 * kKilobyte is 49152.
constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = 1024 * kKilobyte;

// One file of the sample home: its path below the home folder, its length in bytes, and how many
// days before now its access and modification times are put.
struct SampleFile {
  const char* path;
  qint64 size;
  int daysSinceAccess;
  int daysSinceChange;
};

// Each entry is made with resize, not written, so the 1900 MB video costs no writing time.
const SampleFile kFiles[] = {
    {"Documents/letters/bank.odt", 48 * kKilobyte, 30, 400},
    {"Documents/letters/landlord.odt", 36 * kKilobyte, 200, 900},
    {"Documents/taxes/2022.pdf", 2 * kMegabyte, 700, 720},
    {"Documents/taxes/2023.pdf", 3 * kMegabyte, 12, 350},
    {"Documents/notes.txt", 6 * kKilobyte, 1, 1},
    {"Music/Albums/Harbour Lights/01 Tide.flac", 38 * kMegabyte, 90, 1500},
    {"Music/Albums/Harbour Lights/02 Beacon.flac", 41 * kMegabyte, 90, 1500},
    {"Music/Albums/Night Ferry/01 Crossing.flac", 52 * kMegabyte, 400, 1200},
    {"Music/playlist.m3u", 2 * kKilobyte, 5, 60},
    {"Photos/2022/beach.jpg", 6 * kMegabyte, 500, 800},
    {"Photos/2022/harbour.jpg", 5 * kMegabyte, 500, 800},
    {"Photos/2023/garden.jpg", 7 * kMegabyte, 40, 300},
    {"Videos/wedding.mp4", 1900 * kMegabyte, 1100, 1400},
    {"Projects/tessaly/build/tessaly", 45 * kMegabyte, 3, 3},
    {"Projects/tessaly/build/tessaly.o", 12 * kMegabyte, 3, 3},
    {"Projects/tessaly/README.md", 9 * kKilobyte, 2, 20},
    {"Downloads/installer.iso", 730 * kMegabyte, 900, 900},
    {"Downloads/manual.pdf", 4 * kMegabyte, 15, 15},
    {"Downloads/old-report.txt", 120 * kKilobyte, 650, 650},
};

// Folders of the space sample: how many files, their name and extension, and the range of
// their sizes.
struct SpaceFolder {
  // Folder below the home folder; a folder may appear more than once with different stems, as
  // Downloads does.
  const char* folder;
  const char* stem;
  const char* extension;
  // Number of files made; more than one gives them numbered names.
  int count;
  // Smallest and largest are both reachable sizes, handed to Sizes::between; equal bounds give
  // that exact size.
  qint64 smallest;
  qint64 largest;
};

// The sizes drawn depend on this order, since one Sizes sequence runs through the table from top
// to bottom.
const SpaceFolder kSpaceFolders[] = {
    {".cache/thumbnails/large", "thumb", ".png", 160, 12 * kKilobyte, 48 * kKilobyte},
    {".cache/browser/cache2/entries", "entry", "", 240, 2 * kKilobyte, 40 * kKilobyte},
    {".cache/pip/wheels", "package", ".whl", 12, 200 * kKilobyte, 900 * kKilobyte},
    {".local/share/Trash/files", "old draft", ".odt", 6, 300 * kKilobyte, 700 * kKilobyte},
    {"Documents/letters", "letter", ".odt", 14, 20 * kKilobyte, 90 * kKilobyte},
    {"Documents/taxes", "statement", ".pdf", 8, 400 * kKilobyte, 1200 * kKilobyte},
    {"Music/Harbour Lights", "track", ".flac", 10, 1500 * kKilobyte, 2600 * kKilobyte},
    {"Music/Night Ferry", "track", ".ogg", 12, 500 * kKilobyte, 900 * kKilobyte},
    {"Photos/2023", "IMG_", ".jpg", 36, 300 * kKilobyte, 700 * kKilobyte},
    {"Photos/2024", "IMG_", ".jpg", 24, 400 * kKilobyte, 900 * kKilobyte},
    {"Videos", "holiday", ".mp4", 2, 6 * kMegabyte, 9 * kMegabyte},
    {"Projects/tessaly/src", "module", ".cpp", 60, 4 * kKilobyte, 24 * kKilobyte},
    {"Projects/tessaly/build", "object", ".o", 40, 60 * kKilobyte, 300 * kKilobyte},
    {"Projects/tessaly/build/bin", "tessaly", "", 1, 5 * kMegabyte, 5 * kMegabyte},
    {"Downloads", "installer", ".iso", 1, 8 * kMegabyte, 8 * kMegabyte},
    {"Downloads", "archive", ".tar.gz", 3, 900 * kKilobyte, 2 * kMegabyte},
};

// The same sizes on every run: a small linear congruential sequence.
class Sizes {
 public:
  // The state advances modulo 2^64 through unsigned wrap-around, and the top 31 bits are folded
  // into the range width; largest must not be below smallest, and with equal bounds the width is
  // 1, so the 5 MB build/bin file gets exactly 5 * kMegabyte.
  qint64 between(qint64 smallest, qint64 largest) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return smallest + qint64((state_ >> 33) % quint64(largest - smallest + 1));
  }

 private:
  // Starts at 1 for each new Sizes, and makeSpaceSample makes a new one per call, so every run
  // yields the same sizes.
  quint64 state_ = 1;
};

}  // namespace

QString makeSpaceSample(const QString& workFolder) {
  // Same "ann" folder as makeSampleHome, so both samples in one work folder would share it.
  const QString home = workFolder + QStringLiteral("/ann");
  Sizes sizes;
  for (const SpaceFolder& folder : kSpaceFolders) {
    const QString path = home + u'/' + QString::fromUtf8(folder.folder);
    QDir().mkpath(path);
    for (int n = 1; n <= folder.count; ++n) {
      // More than one file gives three-digit numbers from 001, e.g. "thumb001.png" to
      // "thumb160.png"; a single file keeps the bare stem, e.g. "installer.iso".
      const QString number = folder.count > 1 ? QString::number(n).rightJustified(3, u'0') : QString();
      QFile file(path + u'/' + QString::fromUtf8(folder.stem) + number + QString::fromUtf8(folder.extension));
      // A size is drawn only when the file opened, so a failed open shifts the sizes of every
      // later file.
      if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(sizes.between(folder.smallest, folder.largest), 'x'));
    }
  }
  return home;
}

QString makeSampleHome(const QString& workFolder) {
  const QString home = workFolder + QStringLiteral("/ann");
  const QDateTime now = QDateTime::currentDateTime();
  for (const SampleFile& sample : kFiles) {
    const QString path = home + u'/' + QString::fromUtf8(sample.path);
    QDir().mkpath(platform::parentFolder(path));
    QFile file(path);
    // A file that fails to open or to grow is skipped with its times left as they are.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(sample.size)) continue;
    // Every time counts back from the one moment taken before the loop; daysSinceChange 400 puts
    // the modification time 400 days before it.
    file.setFileTime(now.addDays(-sample.daysSinceChange), QFileDevice::FileModificationTime);
    file.setFileTime(now.addDays(-sample.daysSinceAccess), QFileDevice::FileAccessTime);
  }
  return home;
}

QList<DriveListItem> itemsTickingOnly(DriveListUse use, const QString& folder) {
  // Every drive of the kind is listed, then each one unticked.
  QList<DriveListItem> items = driveListItems(use, false);
  for (DriveListItem& item : items) item.ticked = false;
  DriveListItem added{folder, folder, true};
  // Set after the brace initialiser, so the added folder is ticked whatever that sets, and it is
  // the only ticked item.
  added.ticked = true;
  items.append(added);
  return items;
}

}  // namespace tessaly::shots
