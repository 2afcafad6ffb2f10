// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_stages.h"

#include <algorithm>
#include <numeric>

#include "core/search/content_reading.h"
#include "core/search/content_reading_order.h"
#include "platform/directory_reader.h"

namespace tessaly {
namespace {

struct Part {
  qint64 from = 0;
  qint64 to = 0;
  bool isEmpty() const { return from >= to; }
};

// One hash phase: every file of the groups that take part is opened once and the part of it
// that the phase reads is hashed; the other groups pass as they are.
template <typename PartOf, typename TakesPart>
std::vector<CandidateGroup> narrowByPart(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                         ReadingOrder& order, PhaseRunner& runner, ContentPhase phase, PartOf partOf,
                                         TakesPart takesPart) {
  std::vector<CandidateGroup> passing;
  std::vector<CandidateGroup> reading;
  for (CandidateGroup& group : groups) {
    if (!takesPart(group, files.size(group.front()))) {
      passing.push_back(std::move(group));
      continue;
    }
    reading.push_back(std::move(group));
  }
  qint64 bytes = 0;
  for (const CandidateGroup& group : reading) {
    const Part part = partOf(files.size(group.front()));
    bytes += qint64(group.size()) * (part.to - part.from);
  }
  const FolderRuns runs = order.runsOf(reading, runner, phase, bytes);
  runner.run(phase, runs.starts.size() - 1, qint64(runs.files.size()), bytes, [&](size_t run) {
    for (size_t i = runs.starts[run]; i < runs.starts[run + 1] && !runner.cancelled(); ++i) {
      ContentCandidate& candidate = *runs.files[i];
      platform::ReadOnlyFile file;
      const Part part = partOf(files.size(candidate));
      if (files.open(candidate, file)) hashPart(candidate, file, part.from, part.to, runner, &candidate.hash);
      runner.counted(1, 0);
    }
  });
  if (runner.cancelled()) return {};
  runner.settle(reading);
  std::vector<CandidateGroup> narrowed = splitByHash(std::move(reading));
  std::move(passing.begin(), passing.end(), std::back_inserter(narrowed));
  return narrowed;
}

// The files of one group compared block by block, their ends first: files of one size that
// differ mostly differ there, so a few files are told apart after two small reads each, in one
// opening. Classes of equal bytes so far start as one and split wherever a block differs; the
// first file of a class to read a block gives the bytes the others of the class are compared with.
class GroupComparison {
 public:
  // openBudget: how many files one comparison may hold open.
  GroupComparison(CandidateGroup& group, const CandidateFiles& files, PhaseRunner& runner, qint64 openBudget)
      : group_(group), files_(files), runner_(runner), size_(files.size(group.front())), parts_(partsOf(size_)) {
    members_.resize(group.size());
    classes_.emplace_back();
    classes_.front().members = int(group.size());
    // Held through the last block, the files are checked for changes once their classes are
    // final, and a file left with no copy needs no check. A group of many large files is opened
    // again for each block rather than holding more descriptors than the process may have.
    holdLastBlock_ = qint64(group.size()) <= openBudget;
    keepOpen_ = blockCount() > 1 && holdLastBlock_;
  }

  // The member indexes of each class of two or more equal files; empty after an abort.
  std::vector<std::vector<size_t>> run() {
    const size_t blocks = blockCount();
    for (size_t b = 0; b < blocks && anyClassOfTwo(); ++b) {
      if (runner_.cancelled()) return {};
      const Part block = blockAt(b);
      compareBlock(block.from, block.to - block.from, b + 1 == blocks);
    }
    std::vector<std::vector<size_t>> equal(classes_.size());
    for (size_t m = 0; m < members_.size(); ++m) {
      if (members_[m].live) equal[size_t(members_[m].cls)].push_back(m);
    }
    std::erase_if(equal, [](const std::vector<size_t>& members) { return members.size() < 2; });
    return equal;
  }

 private:
  struct Member {
    platform::ReadOnlyFile file;
    int cls = 0;
    bool live = true;
  };
  struct Class {
    int parent = -1;      // the class it split from
    int members = 0;      // live members
    bool loaded = false;  // has the block of this offset
    bool zeros = false;   // the block is a hole
    std::vector<char> bytes;
    ReadBlock block(qint64 length) const { return {zeros ? nullptr : bytes.data(), length}; }
  };

  // The first block, the last block, then the middle a large block at a time.
  bool hasLastBlock() const { return parts_.lastStart < size_; }
  size_t blockCount() const {
    const qint64 middle = parts_.lastStart - parts_.firstEnd;
    return 1 + (hasLastBlock() ? 1 : 0) + size_t((middle + kLargeBlockSize - 1) / kLargeBlockSize);
  }
  Part blockAt(size_t index) const {
    if (index == 0) return {0, parts_.firstEnd};
    if (hasLastBlock() && index == 1) return {parts_.lastStart, size_};
    const qint64 from = parts_.firstEnd + qint64(index - (hasLastBlock() ? 2 : 1)) * kLargeBlockSize;
    return {from, std::min(from + kLargeBlockSize, parts_.lastStart)};
  }

  bool anyClassOfTwo() const {
    return std::any_of(classes_.begin(), classes_.end(), [](const Class& c) { return c.members >= 2; });
  }

  void compareBlock(qint64 offset, qint64 length, bool lastBlock) {
    thread_local std::vector<char> scratch;
    if (qint64(scratch.size()) < length) scratch.resize(size_t(length));
    for (Class& c : classes_) c.loaded = false;
    const size_t splitsFrom = classes_.size();
    for (size_t m = 0; m < members_.size(); ++m) {
      // A block of a large group is many reads: an abort must not wait for all of them.
      if (runner_.cancelled()) return;
      Member& member = members_[m];
      if (!member.live) continue;
      // Alone in its class it has no copy, unless the class's bytes came from a file left out
      // since: splits of those bytes may still hold its copy.
      const Class& current = classes_[size_t(member.cls)];
      if (current.members < 2 && !current.loaded) {
        member.file.close();
        continue;
      }
      ContentCandidate& candidate = group_[m];
      if (!member.file.isOpen() && !files_.open(candidate, member.file)) {
        leaveOut(member);
        continue;
      }
      Class& own = classes_[size_t(member.cls)];
      ReadBlock block;
      char* into = own.loaded ? scratch.data() : ensureSize(own.bytes, length);
      if (!readBlock(candidate, member.file, offset, length, into, &block)) {
        leaveOut(member);
        continue;
      }
      runner_.counted(0, length);
      if (!own.loaded) {
        own.loaded = true;
        own.zeros = block.bytes == nullptr;
      } else if (!sameBytes(block, own.block(length))) {
        moveToSplit(member, block, splitsFrom);
      }
      if (!lastBlock) {
        if (!keepOpen_) member.file.close();
      } else if (!holdLastBlock_) {
        // A class may still gain members after this one: every member is checked.
        if (!files_.stillUnchanged(candidate, member.file)) leaveOut(member);
        member.file.close();
      }
    }
    if (lastBlock && holdLastBlock_) checkClassesOfTwo();
  }

  // Whether each file with a copy is still the file listed, unchanged by its reading.
  void checkClassesOfTwo() {
    for (size_t m = 0; m < members_.size(); ++m) {
      Member& member = members_[m];
      if (member.live && classes_[size_t(member.cls)].members >= 2 && !files_.stillUnchanged(group_[m], member.file))
        leaveOut(member);
      member.file.close();
    }
  }

  // A member whose block differs from its class's joins the split of that class with equal
  // bytes made at this offset, or starts one.
  void moveToSplit(Member& member, const ReadBlock& block, size_t splitsFrom) {
    const int parent = member.cls;
    --classes_[size_t(parent)].members;
    for (size_t k = splitsFrom; k < classes_.size(); ++k) {
      if (classes_[k].parent == parent && sameBytes(block, classes_[k].block(block.length))) {
        member.cls = int(k);
        ++classes_[k].members;
        return;
      }
    }
    Class& split = classes_.emplace_back();
    split.parent = parent;
    split.members = 1;
    split.loaded = true;
    split.zeros = block.bytes == nullptr;
    if (block.bytes) split.bytes.assign(block.bytes, block.bytes + block.length);
    member.cls = int(classes_.size() - 1);
  }

  void leaveOut(Member& member) {
    member.live = false;
    member.file.close();
    --classes_[size_t(member.cls)].members;
  }

  static char* ensureSize(std::vector<char>& bytes, qint64 length) {
    if (qint64(bytes.size()) < length) bytes.resize(size_t(length));
    return bytes.data();
  }

  CandidateGroup& group_;
  const CandidateFiles& files_;
  PhaseRunner& runner_;
  qint64 size_ = 0;
  FileParts parts_;
  std::vector<Member> members_;
  std::vector<Class> classes_;
  bool keepOpen_ = false;
  bool holdLastBlock_ = false;
};

// The byte comparison of a few files reads each byte once; a hash phase before it would read
// them twice. Many files are hashed first, so that the comparison never meets more than a few
// different contents.
constexpr size_t kFewFilesComparedWithoutHash = 8;

bool fewFiles(const CandidateGroup& group) { return group.size() <= kFewFilesComparedWithoutHash; }

// A few files skip the hash phases: the byte comparison reads each of their bytes once, their
// ends first. On a spinning disk the ends of a few large files are still hashed, in the order of
// the disk, so that the comparison's seeks go to likely copies only.
bool comparedWithoutHash(const CandidateGroup& group, qint64 size, ReadingOrder& order) {
  return fewFiles(group) && (size <= kFirstBlockSize || !order.onSpinningDisk(group));
}

}  // namespace

SizeClasses groupBySize(const FileCollection& collection, const std::vector<bool>& taking, PhaseRunner& runner) {
  const FoundFiles::Files& files = collection.files();
  // Each size beside its file, so that the sort reads one array instead of the records.
  struct SizedFile {
    qint64 size;
    quint32 file;
  };
  std::vector<SizedFile> order;
  order.reserve(size_t(std::count(taking.begin(), taking.end(), true)));
  qint64 bytes = 0;
  for (quint32 i = 0; i < files.size(); ++i) {
    if (!taking[i]) continue;
    order.push_back({files[i].size, i});
    bytes += files[i].size;
  }
  const qint64 count = qint64(order.size());
  runner.reportProgress({ContentPhase::Sizes, 0, count, 0, bytes});

  // By size, and in collection order within a size.
  std::sort(order.begin(), order.end(), [](const SizedFile& a, const SizedFile& b) {
    return a.size != b.size ? a.size < b.size : a.file < b.file;
  });
  SizeClasses classes;
  for (auto run = order.begin(); run != order.end();) {
    const qint64 size = run->size;
    const auto end = std::find_if(run, order.end(), [&](const SizedFile& sized) { return sized.size != size; });
    if (size == 0) {
      for (auto i = run; i != end; ++i) classes.empties.push_back(i->file);
    } else if (end - run >= 2) {
      CandidateGroup& group = classes.groups.emplace_back();
      group.reserve(size_t(end - run));
      for (auto i = run; i != end; ++i) {
        ContentCandidate& candidate = group.emplace_back();
        candidate.file = i->file;
      }
    }
    run = end;
  }
  runner.reportProgress({ContentPhase::Sizes, count, count, bytes, bytes});
  return classes;
}

std::vector<CandidateGroup> narrowByFirstBlock(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                               ReadingOrder& order, PhaseRunner& runner) {
  return narrowByPart(
      std::move(groups), files, order, runner, ContentPhase::FirstBlocks,
      [](qint64 size) {
        return Part{0, partsOf(size).firstEnd};
      },
      [&](const CandidateGroup& group, qint64 size) { return !comparedWithoutHash(group, size, order); });
}

std::vector<CandidateGroup> narrowByLastBlock(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                              ReadingOrder& order, PhaseRunner& runner) {
  const auto lastBlock = [](qint64 size) { return Part{partsOf(size).lastStart, size}; };
  return narrowByPart(std::move(groups), files, order, runner, ContentPhase::LastBlocks, lastBlock,
                      [&](const CandidateGroup& group, qint64 size) {
                        return !lastBlock(size).isEmpty() && !comparedWithoutHash(group, size, order);
                      });
}

std::vector<CandidateGroup> narrowByWholeFile(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                              ReadingOrder& order, PhaseRunner& runner) {
  const auto middle = [](qint64 size) {
    const FileParts parts = partsOf(size);
    return Part{parts.firstEnd, parts.lastStart};
  };
  return narrowByPart(
      std::move(groups), files, order, runner, ContentPhase::WholeFiles, middle,
      [&](const CandidateGroup& group, qint64 size) { return !fewFiles(group) && !middle(size).isEmpty(); });
}

std::vector<CandidateGroup> confirmByBytes(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                           PhaseRunner& runner) {
  qint64 fileCount = 0;
  qint64 bytes = 0;
  for (const CandidateGroup& group : groups) {
    fileCount += qint64(group.size());
    bytes += qint64(group.size()) * files.size(group.front());
  }
  std::vector<std::vector<std::vector<size_t>>> equal(groups.size());
  std::vector<char> finished(groups.size(), 0);
  const qint64 openBudget = platform::folderDescriptorBudget() / PhaseRunner::kMostReaders;
  runner.run(ContentPhase::Bytes, groups.size(), fileCount, bytes, [&](size_t g) {
    equal[g] = GroupComparison(groups[g], files, runner, openBudget).run();
    finished[g] = !runner.cancelled();
    runner.counted(qint64(groups[g].size()), 0);
  });
  std::vector<CandidateGroup> proven;
  for (size_t g = 0; g < groups.size(); ++g) {
    if (!finished[g]) continue;
    for (const std::vector<size_t>& members : equal[g]) {
      CandidateGroup& group = proven.emplace_back();
      for (size_t m : members) group.push_back(groups[g][m]);
    }
  }
  runner.settle(groups);
  return proven;
}

}  // namespace tessaly
