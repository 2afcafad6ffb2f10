// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_search.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "core/search/content_folders.h"
#include "core/search/duplicate_search.h"
#include "group_paths.h"
#include "platform/host_path.h"
#include "platform/read_only_file.h"
#include "support/access_rights.h"
#include "support/lowered_file_limit.h"
#include "support/recording_progress.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

constexpr qint64 kMegabyte = 1024 * 1024;
constexpr qint64 kSparseSize = 3LL * 1024 * kMegabyte;

// Bytes that differ from block to block, so that equal files are equal by more than chance.
QByteArray patterned(qint64 size, int seed) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qint64 i = 0; i < size; ++i) bytes[i] = char((i * 31 + seed * 7 + i / 4099) % 251);
  return bytes;
}

QByteArray withByteAt(QByteArray bytes, qint64 offset, char value) {
  bytes[offset] = value;
  return bytes;
}

SearchSettings sameContents() {
  SearchSettings settings;
  settings.matchMode = MatchMode::SameContents;
  settings.limits = {SizeCondition::LargerOrEqual, 0, 0};
  return settings;
}

QList<WalkRoot> rootOf(const testkit::TempTree& tree) { return {WalkRoot{tree.root(), tree.root()}}; }

QList<QStringList> searchGroups(const testkit::TempTree& tree) {
  DuplicateSearch search(sameContents());
  Progress progress;
  search.scan(rootOf(tree), progress);
  return testkit::groupsOf(search, tree.root());
}

// A disk that spins or not, whose files lie where the test says (by inode); it counts the
// questions asked of it.
class FakeDiskPlaces final : public DiskPlaces {
 public:
  bool spins = true;
  std::function<std::optional<quint64>(quint64 inode)> placeOf = [](quint64) { return std::nullopt; };
  mutable std::atomic<int> asked{0};

  bool spinning(quint64) const override { return spins; }
  std::optional<quint64> firstPhysicalOffset(const platform::ReadOnlyFile& file) const override {
    ++asked;
    return placeOf(file.openedSnapshot().inode);
  }
};

quint64 inodeOf(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
  return quint64(status.st_ino);
}

// The tree's files as a search collects them, nothing read yet.
std::unique_ptr<DuplicateSearch> walked(const testkit::TempTree& tree) {
  SearchSettings settings = sameContents();
  settings.findDups = false;
  auto search = std::make_unique<DuplicateSearch>(settings);
  Progress silent;
  search->scan(rootOf(tree), silent);
  return search;
}

struct ContentCase {
  const char* name;
  std::map<QString, QByteArray> files;
  QList<QStringList> groups;
};

TEST(SameContents, OnlyFilesWithEqualBytesFormGroups) {
  const qint64 large = 3 * kMegabyte + 5;
  const QByteArray base = patterned(large, 1);
  const QByteArray smallBase = patterned(1000, 2);
  const QByteArray middleSized = patterned(40000, 3);  // hashed, then compared
  // Enough files of one small size to be hashed before they are compared.
  std::map<QString, QByteArray> manySmall;
  constexpr int kSmallFiles = 12;
  for (int i = 0; i < kSmallFiles; ++i) {
    const char differing = char(i < 2 ? 0 : std::min(i, kSmallFiles - 2));
    manySmall[QStringLiteral("m/%1").arg(i, 2, 10, QChar(u'0'))] = withByteAt(smallBase, 500, differing);
  }
  const ContentCase cases[] = {
      {"equal size, first and last blocks, a pair with different middles",
       {{"a/x.bin", base}, {"b/x.bin", withByteAt(base, large / 2, 'x')}},
       {}},
      {"three with different middles, two of them equal",
       {{"a/x.bin", base}, {"b/x.bin", withByteAt(base, large / 2, 'x')}, {"c/x.bin", base}},
       {{"a/x.bin", "c/x.bin"}}},
      {"three with three different middles",
       {{"a/x.bin", base},
        {"b/x.bin", withByteAt(base, large / 2, 'x')},
        {"c/x.bin", withByteAt(base, large / 3, 'y')}},
       {}},
      {"equal files in three folders",
       {{"a/x.bin", base}, {"b/y.bin", base}, {"c/z.dat", base}},
       {{"a/x.bin", "b/y.bin", "c/z.dat"}}},
      {"only the last byte differs", {{"a/x.bin", base}, {"b/x.bin", withByteAt(base, large - 1, 'q')}}, {}},
      {"small files, one block or less",
       {{"a/s.txt", smallBase}, {"b/s.txt", smallBase}, {"c/s.txt", withByteAt(smallBase, 0, 'z')}},
       {{"a/s.txt", "b/s.txt"}}},
      {"many small files of one size", manySmall, {{"m/00", "m/01"}, {"m/10", "m/11"}}},
      {"two groups of one size",
       {{"a/1", base}, {"b/1", base}, {"a/2", withByteAt(base, 7, 'k')}, {"b/2", withByteAt(base, 7, 'k')}},
       {{"a/1", "b/1"}, {"a/2", "b/2"}}},
      {"names and folders that are not UTF-8",
       {{platform::decodePath(QByteArray("caf\xE9/x.bin")), middleSized},
        {platform::decodePath(QByteArray("b/\xFF\xFE.bin")), middleSized},
        {"c/x.bin", withByteAt(middleSized, 0, 'n')}},
       {{platform::decodePath(QByteArray("b/\xFF\xFE.bin")), platform::decodePath(QByteArray("caf\xE9/x.bin"))}}},
      {"empty files are one group, never a group of files that hold bytes",
       {{"a/e1", {}}, {"b/e2", {}}, {"c/e3", {}}, {"c/full", smallBase}},
       {{"a/e1", "b/e2", "c/e3"}}},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::TempTree tree;
    for (const auto& [path, bytes] : c.files) tree.file(path, bytes);
    EXPECT_EQ(searchGroups(tree), c.groups);

    // Read in another order on a spinning disk, some files without a place: the same groups.
    FakeDiskPlaces scrambled;
    scrambled.placeOf = [](quint64 inode) -> std::optional<quint64> {
      if (inode % 3 == 0) return std::nullopt;
      return inode * 2654435761u % 1000003;
    };
    const std::unique_ptr<DuplicateSearch> files = walked(tree);
    Progress silent;
    const ContentGroups inFolderOrder = ContentSearch(silent).run(files->collection());
    const ContentGroups inDiskOrder = ContentSearch(silent, scrambled).run(files->collection());
    EXPECT_EQ(inDiskOrder.groups, inFolderOrder.groups);
    EXPECT_EQ(inDiskOrder.unreadable, inFolderOrder.unreadable);
    EXPECT_EQ(inDiskOrder.changed, inFolderOrder.changed);
  }
}

TEST(SameContents, ManyEmptyFilesAreOneGroup) {
  testkit::TempTree tree;
  constexpr int kEmptyFiles = 500;
  QStringList expected;
  for (int i = 0; i < kEmptyFiles; ++i)
    expected.append(tree.file(QStringLiteral("e/%1").arg(i, 4, 10, QChar(u'0'))).mid(tree.root().size() + 1));
  expected.sort();
  EXPECT_EQ(searchGroups(tree), QList<QStringList>{expected});
}

TEST(SameContents, NeighbouringGroupsOfOneSizeGetDifferentShades) {
  testkit::TempTree tree;
  const QByteArray one = patterned(5000, 1);
  const QByteArray two = patterned(5000, 2);
  const QByteArray three = patterned(5000, 3);
  for (const char* folder : {"a", "b"}) {
    tree.file(QString::fromUtf8(folder) + QStringLiteral("/one"), one);
    tree.file(QString::fromUtf8(folder) + QStringLiteral("/two"), two);
    tree.file(QString::fromUtf8(folder) + QStringLiteral("/three"), three);
  }
  DuplicateSearch search(sameContents());
  Progress progress;
  search.scan(rootOf(tree), progress);
  const FileTable& table = search.table();
  ASSERT_EQ(table.rowCount(), 6);
  ASSERT_EQ(search.groupStarts(), (std::vector<quint32>{0, 2, 4}));
  for (qsizetype row = 1; row < table.rowCount(); ++row) {
    const bool groupStarts = std::count(search.groupStarts().begin(), search.groupStarts().end(), quint32(row)) > 0;
    EXPECT_EQ(table.shaded(row) != table.shaded(row - 1), groupStarts) << "row " << row;
  }
}

// Only the files found are put in order: the rows still come as a sorted list gives them, the
// smaller files' group first and a group's names in order without regard to case, whatever
// order the walk met them in.
TEST(SameContents, RowsComeSmallestGroupFirstAndByNameWithinAGroup) {
  testkit::TempTree tree;
  const QByteArray larger = patterned(3000, 5);
  for (const char* path : {"b/Zeta.bin", "a/alpha.bin", "c/Beta.bin"}) tree.file(QString::fromUtf8(path), larger);
  for (const char* path : {"c/yb", "a/YA"}) tree.file(QString::fromUtf8(path), patterned(2000, 6));
  tree.file(QStringLiteral("a/other"), patterned(3000, 7));
  DuplicateSearch search(sameContents());
  Progress progress;
  search.scan(rootOf(tree), progress);
  QStringList rows;
  for (qsizetype row = 0; row < search.table().rowCount(); ++row)
    rows.append(search.table().filePath(row).mid(tree.root().size() + 1));
  EXPECT_EQ(rows, (QStringList{"a/YA", "c/yb", "a/alpha.bin", "c/Beta.bin", "b/Zeta.bin"}));
  EXPECT_EQ(search.groupStarts(), (std::vector<quint32>{0, 2}));
}

TEST(SameContents, AHardLinkAndItsOriginalAreOneFile) {
  testkit::TempTree tree;
  const QString original = tree.file(QStringLiteral("a/data.bin"), patterned(20000, 4));
  tree.folder(QStringLiteral("b"));
  ASSERT_EQ(::link(QFile::encodeName(original).constData(),
                   QFile::encodeName(tree.path(QStringLiteral("b/link.bin"))).constData()),
            0);
  EXPECT_TRUE(searchGroups(tree).isEmpty());

  tree.file(QStringLiteral("c/copy.bin"), patterned(20000, 4));
  const QList<QStringList> groups = searchGroups(tree);
  ASSERT_EQ(groups.size(), 1);
  EXPECT_EQ(groups.front().size(), 2);
  EXPECT_TRUE(groups.front().contains(QStringLiteral("c/copy.bin")));
}

TEST(SameContents, AnUnreadableFileLeavesItsSizeClassToTheOthersAndIsReportedOnce) {
  testkit::PermissionBitsApply permissions;
  testkit::TempTree tree;
  const QByteArray bytes = patterned(40000, 5);
  tree.file(QStringLiteral("a/pair.bin"), bytes);
  tree.file(QStringLiteral("b/pair.bin"), bytes);
  const QString locked = tree.file(QStringLiteral("c/locked.bin"), bytes);
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));

  DuplicateSearch search(sameContents());
  Progress progress;
  search.scan(rootOf(tree), progress);
  EXPECT_EQ(testkit::groupsOf(search, tree.root()), (QList<QStringList>{{"a/pair.bin", "b/pair.bin"}}));
  EXPECT_EQ(search.unreadableFiles(), QStringList{locked});
  EXPECT_EQ(search.statusText(), QStringLiteral("2 duplicates found, could not read ") + locked);
}

TEST(SameContents, ASparsePairOf3GBIsFoundAndADifferentByteInTheMiddleIsNot) {
  testkit::TempTree tree;
  tree.folder(QStringLiteral("a"));
  const auto makeSparse = [&](const QString& relative, char middleByte) {
    QFile file(tree.path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write("start") == 5);
    ASSERT_TRUE(file.seek(kSparseSize / 2));
    ASSERT_TRUE(file.write(&middleByte, 1) == 1);
    ASSERT_TRUE(file.resize(kSparseSize));
  };
  makeSparse(QStringLiteral("a/one.img"), 'm');
  makeSparse(QStringLiteral("a/two.img"), 'm');
  makeSparse(QStringLiteral("a/three.img"), 'n');
  EXPECT_EQ(searchGroups(tree), (QList<QStringList>{{"a/one.img", "a/two.img"}}));
}

// Runs an action when the search first reports a phase.
class ActionAtPhase final : public Progress {
 public:
  ActionAtPhase(QString phase, std::function<void()> action) : phase_(std::move(phase)), action_(std::move(action)) {}
  void report(const ProgressStatus& status) override {
    if (done_ || status.phase != phase_) return;
    done_ = true;
    action_();
  }
  bool done() const { return done_; }

 private:
  QString phase_;
  std::function<void()> action_;
  bool done_ = false;
};

TEST(SameContents, AFileChangedBetweenPhasesIsLeftOutOfItsGroup) {
  const QByteArray bytes = patterned(3 * kMegabyte, 6);
  struct Change {
    const char* phase;
    std::function<void(const QString& path)> change;
  };
  const Change changes[] = {
      {"Comparing last blocks",
       [&](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(withByteAt(bytes, 1, 'c'));
       }},
      {"Comparing whole files", [&](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }},
      {"Comparing byte by byte",
       [&](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::Append));
         file.write("more");
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.phase);
    testkit::TempTree tree;
    for (const char* folder : {"a", "b", "c"}) tree.file(QString::fromUtf8(folder) + QStringLiteral("/f.bin"), bytes);
    const QString changed = tree.path(QStringLiteral("b/f.bin"));
    ActionAtPhase progress(QString::fromUtf8(change.phase), [&] { change.change(changed); });
    DuplicateSearch search(sameContents());
    search.scan(rootOf(tree), progress);
    ASSERT_TRUE(progress.done());
    EXPECT_EQ(testkit::groupsOf(search, tree.root()), (QList<QStringList>{{"a/f.bin", "c/f.bin"}}));
    EXPECT_EQ(search.statusText(), QStringLiteral("2 duplicates found, 1 file changed while being compared"));
  }
}

// The look at a file's version after its last read is what catches a write during the
// comparison. Held open through that read, a file left with no copy is not looked at, so it is
// never reported; with few descriptors each file is looked at as soon as it is read, and the
// changed file may be the one whose bytes the others were compared with.
TEST(SameContents, AFileWrittenAfterItsLastReadIsLeftOut) {
  constexpr rlim_t kFewDescriptors = 100;  // two files a comparison
  struct Case {
    const char* name;
    qint64 size;
    bool changedHasACopy;
    bool fewDescriptors;
    bool reported;
  };
  const Case cases[] = {
      {"one block, with a copy", 5000, true, false, true},
      {"many blocks, with a copy", 3 * kMegabyte, true, false, true},
      {"one block, no copy", 5000, false, false, false},
      {"one block, no copy, few descriptors", 5000, false, true, true},
  };
  const QStringList names = {QStringLiteral("a/f.bin"), QStringLiteral("b/f.bin"), QStringLiteral("c/f.bin")};
  for (const Case& c : cases) {
    // Each file in turn is the changed one, so that in some turn it is the first one read.
    for (const QString& changedName : names) {
      SCOPED_TRACE(std::string(c.name) + ", " + changedName.toStdString());
      const QByteArray bytes = patterned(c.size, 4);
      testkit::TempTree tree;
      QStringList others;
      for (const QString& name : names) {
        const bool changing = name == changedName;
        tree.file(name, changing && !c.changedHasACopy ? withByteAt(bytes, c.size - 1, 'w') : bytes);
        if (!changing) others << name;
      }
      const QString changed = tree.path(changedName);
      struct stat status {};
      ASSERT_EQ(::stat(QFile::encodeName(changed).constData(), &status), 0);
      const quint64 changedInode = status.st_ino;
      std::atomic<int> looksAtChanged{0};
      platform::setBeforeVersionHook([&](quint64 inode) {
        if (inode != changedInode || looksAtChanged++ > 0) return;
        QFile file(changed);
        if (file.open(QIODevice::Append)) file.write("more");
      });
      std::optional<testkit::LoweredFileLimit> limit;
      if (c.fewDescriptors) limit.emplace(kFewDescriptors);
      DuplicateSearch search(sameContents());
      testkit::RecordingProgress progress;
      search.scan(rootOf(tree), progress);
      limit.reset();
      platform::setBeforeVersionHook({});
      EXPECT_EQ(looksAtChanged.load(), c.reported ? 1 : 0);
      EXPECT_EQ(testkit::groupsOf(search, tree.root()), QList<QStringList>{others});
      EXPECT_EQ(search.statusText(), c.reported
                                         ? QStringLiteral("2 duplicates found, 1 file changed while being compared")
                                         : QStringLiteral("2 duplicates found"));
    }
  }
}

TEST(SameContents, AFolderMovedOrReplacedBeforeItsFilesAreReadIsReportedNotMisread) {
  const QByteArray bytes = patterned(40000, 9);
  const auto rename = [](const QString& from, const QString& to) {
    ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0);
  };
  struct Move {
    const char* name;
    std::function<void(testkit::TempTree& tree)> move;
  };
  const Move moves[] = {
      {"the folder removed", [](testkit::TempTree& tree) { ASSERT_TRUE(QDir(tree.path("b")).removeRecursively()); }},
      {"the folder renamed", [&](testkit::TempTree& tree) { rename(tree.path("b"), tree.path("b2")); }},
      {"another folder in its place, with a file of the same name and bytes",
       [&](testkit::TempTree& tree) {
         rename(tree.path("b"), tree.path("b.old"));
         tree.file(QStringLiteral("b/f.bin"), bytes);
       }},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    testkit::TempTree tree;
    for (const char* folder : {"a", "b", "c"}) tree.file(QString::fromUtf8(folder) + QStringLiteral("/f.bin"), bytes);
    ActionAtPhase progress(QStringLiteral("Comparing first blocks"), [&] { move.move(tree); });
    DuplicateSearch search(sameContents());
    search.scan(rootOf(tree), progress);
    ASSERT_TRUE(progress.done());
    EXPECT_EQ(testkit::groupsOf(search, tree.root()), (QList<QStringList>{{"a/f.bin", "c/f.bin"}}));
    EXPECT_EQ(search.statusText(), QStringLiteral("2 duplicates found, 1 file changed while being compared"));
  }
}

// A window cancels the search's progress while the files are read.
TEST(SameContents, AnAbortWhileReadingShowsNoUnprovenGroup) {
  testkit::TempTree tree;
  const QByteArray bytes = patterned(2 * kMegabyte, 7);
  for (const char* folder : {"a", "b", "c"}) tree.file(QString::fromUtf8(folder) + QStringLiteral("/f.bin"), bytes);
  DuplicateSearch search(sameContents());
  testkit::RecordingProgress progress;
  progress.onReport = [&progress](const ProgressStatus& status) {
    if (status.phase == QStringLiteral("Comparing whole files")) progress.cancel();
  };
  search.scan(rootOf(tree), progress);
  EXPECT_TRUE(progress.cancelled());  // the phase was reached
  EXPECT_EQ(search.table().rowCount(), 0);
}

// The phases as the status line gets them, and the bytes each of them reads.
class PhaseRecorder final : public Progress {
 public:
  void report(const ProgressStatus& status) override {
    if (phases.empty() || phases.back() != status.phase) {
      phases.push_back(status.phase);
      bytesPlanned.push_back(status.bytesTotal);
    }
    bytesRead[status.phase] = status.bytesDone;
  }
  std::vector<QString> phases;
  std::vector<qint64> bytesPlanned;
  std::map<QString, qint64> bytesRead;
};

// A few files are read once, by the byte comparison; many are hashed whole first.
TEST(SameContents, PhasesComeInOrderAndNoByteIsReadMoreThanTwice) {
  const qint64 size = 3 * kMegabyte + 100;
  const QByteArray bytes = patterned(size, 8);
  for (int copies : {2, 3, 9}) {
    SCOPED_TRACE(copies);
    testkit::TempTree tree;
    for (int i = 0; i < copies; ++i) tree.file(QStringLiteral("d%1/f.bin").arg(i), bytes);
    DuplicateSearch walked(sameContents());
    Progress silent;
    walked.scan(rootOf(tree), silent);
    PhaseRecorder recorder;
    ContentSearch search(recorder);
    const ContentGroups found = search.run(walked.collection());
    ASSERT_EQ(found.groups.size(), 1u);
    EXPECT_EQ(found.groups.front().size(), size_t(copies));
    std::vector<QString> inOrder;
    for (ContentPhase phase : {ContentPhase::Sizes, ContentPhase::FirstBlocks, ContentPhase::LastBlocks,
                               ContentPhase::WholeFiles, ContentPhase::Bytes})
      inOrder.push_back(contentPhaseName(phase));
    EXPECT_EQ(recorder.phases, inOrder);
    qint64 read = 0;
    for (const auto& [phase, done] : recorder.bytesRead) {
      if (phase != contentPhaseName(ContentPhase::Sizes)) read += done;
    }
    const bool fewFiles = copies <= 8;
    if (fewFiles)
      EXPECT_EQ(read, size * copies);
    else
      EXPECT_LE(read, 2 * size * copies);
    EXPECT_EQ(recorder.bytesRead[contentPhaseName(ContentPhase::WholeFiles)],
              fewFiles ? 0 : (size - kFirstBlockSize - kLastBlockSize) * copies);
    EXPECT_EQ(recorder.bytesRead[contentPhaseName(ContentPhase::Bytes)], size * copies);
  }
}

// A few files that differ at an end are told apart by reading their ends only: by the byte
// comparison, or on a spinning disk by the hash phases in the order of the disk.
TEST(SameContents, AFewFilesThatDifferAtAnEndAreNotReadWhole) {
  const qint64 size = 3 * kMegabyte;
  const QByteArray bytes = patterned(size, 13);
  testkit::TempTree tree;
  tree.file(QStringLiteral("a/f.bin"), bytes);
  tree.file(QStringLiteral("b/f.bin"), withByteAt(bytes, size - 1, 'e'));
  tree.file(QStringLiteral("c/f.bin"), withByteAt(bytes, 0, 's'));
  const std::unique_ptr<DuplicateSearch> files = walked(tree);
  for (bool spins : {false, true}) {
    SCOPED_TRACE(spins ? "spinning" : "not spinning");
    FakeDiskPlaces disk;
    disk.spins = spins;
    PhaseRecorder recorder;
    const ContentGroups found = ContentSearch(recorder, disk).run(files->collection());
    EXPECT_TRUE(found.groups.empty());
    qint64 read = 0;
    for (const auto& [phase, done] : recorder.bytesRead) {
      if (phase != contentPhaseName(ContentPhase::Sizes)) read += done;
    }
    // Three first blocks, then the last blocks of the two that begin alike.
    EXPECT_EQ(read, 3 * kFirstBlockSize + 2 * kLastBlockSize);
    const qint64 hashed = recorder.bytesRead[contentPhaseName(ContentPhase::FirstBlocks)] +
                          recorder.bytesRead[contentPhaseName(ContentPhase::LastBlocks)];
    EXPECT_EQ(hashed, spins ? read : 0);
  }
}

// The names of the files read in one folder, phase by phase, in the order of the reads: the
// kernel tells each read (inotify), and the reads seen by a phase's first report are the
// phase's before.
class ReadRecorder final : public Progress {
 public:
  explicit ReadRecorder(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_ACCESS), 0);
  }
  ~ReadRecorder() override { ::close(fd_); }
  void report(const ProgressStatus& status) override {
    takeReads();
    phase_ = status.phase;
  }
  // The reads of each phase, a file read in blocks one after another named once.
  std::map<QString, QStringList> readsByPhase() {
    takeReads();
    return reads_;
  }

 private:
  void takeReads() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        QStringList& reads = reads_[phase_];
        const QString name = QFile::decodeName(event->name);
        if (event->len > 0 && (reads.isEmpty() || reads.back() != name)) reads.append(name);
        at += ssize_t(sizeof(inotify_event)) + event->len;
      }
    }
  }

  int fd_;
  QString phase_;
  std::map<QString, QStringList> reads_;
};

TEST(SameContents, OnASpinningDiskTheHashPhasesReadInTheOrderOfTheFilesOnTheDisk) {
  testkit::TempTree tree;
  const QByteArray bytes = patterned(40000, 11);  // each hash phase reads some of it
  std::map<QString, quint64> inodes;
  // More files than are compared without a hash of their middles, so every hash phase reads.
  for (const char* name : {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"}) {
    const QString path = tree.file(QStringLiteral("d/") + QString::fromUtf8(name), bytes);
    inodes[QString::fromUtf8(name)] = inodeOf(path);
  }
  // f2, f4 and f6 to f8 cannot be placed.
  const std::map<quint64, quint64> places = {
      {inodes["f3"], 4096}, {inodes["f0"], 8192}, {inodes["f5"], 81920}, {inodes["f1"], 409600}};
  const auto placeOf = [&](quint64 inode) -> std::optional<quint64> {
    const auto found = places.find(inode);
    if (found == places.end()) return std::nullopt;
    return found->second;
  };
  const std::unique_ptr<DuplicateSearch> files = walked(tree);
  const auto readsOn = [&](const DiskPlaces& disk) {
    ReadRecorder recorder(tree.path(QStringLiteral("d")));
    const ContentGroups found = ContentSearch(recorder, disk).run(files->collection());
    EXPECT_EQ(found.groups.size(), 1u);
    EXPECT_EQ(found.groups.front().size(), inodes.size());
    return recorder.readsByPhase();
  };

  FakeDiskPlaces notSpinning;
  notSpinning.spins = false;
  notSpinning.placeOf = placeOf;
  std::map<QString, QStringList> folderOrder = readsOn(notSpinning);
  EXPECT_EQ(notSpinning.asked, 0);  // nothing is asked where the order does not matter
  FakeDiskPlaces spinning;
  spinning.placeOf = placeOf;
  std::map<QString, QStringList> diskOrder = readsOn(spinning);
  EXPECT_EQ(spinning.asked, int(inodes.size()));  // once for the search, not once a phase

  const QStringList firstBlocksToday = folderOrder[contentPhaseName(ContentPhase::FirstBlocks)];
  ASSERT_EQ(firstBlocksToday.size(), qsizetype(inodes.size()));
  QStringList expected = {"f3", "f0", "f5", "f1"};
  for (const QString& name : firstBlocksToday) {
    if (!expected.contains(name)) expected.append(name);  // the unplaced, in folder order
  }
  for (ContentPhase phase : {ContentPhase::FirstBlocks, ContentPhase::LastBlocks, ContentPhase::WholeFiles}) {
    SCOPED_TRACE(contentPhaseName(phase).toStdString());
    EXPECT_EQ(folderOrder[contentPhaseName(phase)], firstBlocksToday);
    EXPECT_EQ(diskOrder[contentPhaseName(phase)], expected);
  }
  // The byte comparison reads a group's files side by side, as before.
  const QString bytesPhase = contentPhaseName(ContentPhase::Bytes);
  EXPECT_EQ(diskOrder[bytesPhase], folderOrder[bytesPhase]);
}

// The place of a file is asked of the file the walk listed: a file put in its place is not
// placed, and its phase tells it changed.
TEST(SameContents, AFileReplacedBeforeItIsPlacedIsLeftOutAsChanged) {
  testkit::TempTree tree;
  const QByteArray bytes = patterned(40000, 12);
  for (const char* folder : {"a", "b", "c"}) tree.file(QString::fromUtf8(folder) + QStringLiteral("/f.bin"), bytes);
  const QString replaced = tree.path(QStringLiteral("b/f.bin"));
  const std::unique_ptr<DuplicateSearch> files = walked(tree);
  FakeDiskPlaces spinning;
  spinning.placeOf = [](quint64 inode) -> std::optional<quint64> { return inode; };
  ActionAtPhase progress(QStringLiteral("Comparing first blocks"), [&] {
    ASSERT_TRUE(QFile::remove(replaced));
    tree.file(QStringLiteral("b/f.bin"), bytes);
  });
  const ContentGroups found = ContentSearch(progress, spinning).run(files->collection());
  ASSERT_TRUE(progress.done());
  ASSERT_EQ(found.groups.size(), 1u);
  EXPECT_EQ(found.groups.front().size(), 2u);
  ASSERT_EQ(found.changed.size(), 1u);
  EXPECT_EQ(files->collection().fullPath(files->collection().files()[found.changed.front()]), replaced);
  EXPECT_EQ(spinning.asked, 2);  // the two files the walk listed
}

// The folders of a walked tree, and where each is in the collection.
std::map<QString, quint32> folderIndexes(const FileCollection& collection) {
  std::map<QString, quint32> indexes;
  for (quint32 i = 0; i < collection.folders().size(); ++i) indexes[collection.folders()[i]] = i;
  return indexes;
}

bool isTheFolderAt(const platform::OpenFolder& folder, const QString& path) {
  struct stat opened {};
  struct stat named {};
  return folder.isOpen() && ::fstat(folder.descriptor(), &opened) == 0 &&
         ::lstat(QFile::encodeName(path).constData(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

int openDescriptors() {
  const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
  return int(std::distance(std::filesystem::begin(entries), std::filesystem::end(entries)));
}

// Readers ask for the folders in different orders at once: each folder is opened once and kept,
// the one the walk listed, and every descriptor is closed with the set.
TEST(CandidateFolders, ReadersAtOnceShareOneOpeningOfEachFolder) {
  testkit::TempTree tree;
  for (const char* path : {"f", "a/f", "a/b/f", "a/b/c/f", "d/f", "d/e/f"}) tree.file(QString::fromUtf8(path), "x");
  const std::unique_ptr<DuplicateSearch> files = walked(tree);
  const std::map<QString, quint32> indexes = folderIndexes(files->collection());
  ASSERT_EQ(indexes.size(), 6u);
  const int descriptorsBefore = openDescriptors();
  {
    CandidateFolders folders(files->collection(), 64);
    constexpr int kReaders = 4;
    std::vector<std::vector<int>> seen(kReaders);
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
      readers.emplace_back([&, r] {
        std::vector<quint32> order;
        for (const auto& [path, index] : indexes) order.push_back(index);
        if (r % 2) std::reverse(order.begin(), order.end());
        for (quint32 index : order) seen[size_t(r)].push_back(folders.folder(index).descriptor());
      });
    }
    for (std::thread& reader : readers) reader.join();
    for (const auto& [path, index] : indexes) {
      SCOPED_TRACE(path.toStdString());
      const platform::OpenFolder& folder = folders.folder(index);
      EXPECT_TRUE(isTheFolderAt(folder, path));
      EXPECT_EQ(&folders.folder(index), &folder);
    }
    for (const std::vector<int>& descriptors : seen) {
      for (int descriptor : descriptors) {
        // Given none while another reader opened it, or the one kept.
        const bool kept = std::any_of(indexes.begin(), indexes.end(), [&](const auto& entry) {
          return folders.folder(entry.second).descriptor() == descriptor;
        });
        EXPECT_TRUE(descriptor == -1 || kept);
      }
    }
    EXPECT_EQ(openDescriptors(), descriptorsBefore + int(indexes.size()));
  }
  EXPECT_EQ(openDescriptors(), descriptorsBefore);
}

// A folder replaced by a link to it is not followed; past the budget a folder is given none; the
// search still reads those files by their paths and finds the same groups.
TEST(CandidateFolders, ALinkInAFoldersPlaceOrASpentBudgetLeavesTheFolderClosed) {
  testkit::TempTree tree;
  for (const char* path : {"a/f", "a/b/f", "c/f", "d/f"}) tree.file(QString::fromUtf8(path), "same");
  const std::unique_ptr<DuplicateSearch> files = walked(tree);
  const std::map<QString, quint32> indexes = folderIndexes(files->collection());
  const QString b = tree.path(QStringLiteral("a/b"));
  ASSERT_EQ(::rename(QFile::encodeName(b).constData(), QFile::encodeName(b + QStringLiteral(".moved")).constData()), 0);
  ASSERT_TRUE(QFile::link(b + QStringLiteral(".moved"), b));
  {
    CandidateFolders folders(files->collection(), 64);
    EXPECT_FALSE(folders.folder(indexes.at(b)).isOpen());
    EXPECT_TRUE(
        isTheFolderAt(folders.folder(indexes.at(tree.path(QStringLiteral("a")))), tree.path(QStringLiteral("a"))));
  }
  {
    CandidateFolders folders(files->collection(), 2);
    EXPECT_TRUE(folders.folder(indexes.at(tree.path(QStringLiteral("c")))).isOpen());
    EXPECT_TRUE(folders.folder(indexes.at(tree.path(QStringLiteral("d")))).isOpen());
    EXPECT_FALSE(folders.folder(indexes.at(tree.path(QStringLiteral("a")))).isOpen());
  }
  Progress silent;
  const ContentGroups found = ContentSearch(silent).run(files->collection());
  ASSERT_EQ(found.groups.size(), 1u);
  EXPECT_EQ(found.groups.front().size(), 4u);
}

TEST(SameContents, ThePhaseTextTellsFilesAndBytes) {
  EXPECT_EQ(contentProgressText(progressStatus({ContentPhase::FirstBlocks, 1200, 5000, 4915200, 20480000})),
            QStringLiteral("Comparing first blocks: 1,200 of 5,000 files, 4,915,200 of 20,480,000 bytes"));
}

}  // namespace
}  // namespace tessaly
