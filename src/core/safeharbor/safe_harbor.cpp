// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/safeharbor/safe_harbor.h"

#include <bit>

#include "core/common/settings_store.h"
#include "core/safeharbor/folder_entries.h"
#include "core/safeharbor/folders_file.h"
#include "core/safeharbor/pattern_lines.h"
#include "platform/path_names.h"
#include "platform/system_folders.h"

namespace tessaly {
namespace {

// The order of the lists fixes the reason codes: list k gives reason k + 1. When several lists
// protect a path, the lowest k wins.
constexpr int listCount = 3;  // lbWindows, lbSearchPath, lb1: reasons 1, 2, 3
// The low three bits mark exact entries. The next three bits (shifted by listCount) mark "*.*"
// entries.
constexpr quint8 exactBits = 0b111;

// FNV-1a over the UTF-16 code units.
constexpr size_t hashSeed = 14695981039346656037ull;
// FolderHash and textLists both use this step. A key hashed whole and one hashed a character at a
// time therefore get the same value.
inline size_t hashStep(size_t hash, QChar c) { return (hash ^ c.unicode()) * 1099511628211ull; }

void appendOnce(QStringList& list, const QString& entry) {
  if (!list.contains(entry)) list.append(entry);
}

// Entries that name no folder vanish, and entries that become equal once cleaned collapse into
// one: "/usr//lib/" and "/usr/lib/" end up as a single entry.
void normalizeEach(QStringList& list) {
  QStringList normalized;
  normalized.reserve(list.size());
  for (const QString& entry : std::as_const(list)) {
    const QString form = normalizedEntry(entry);
    if (!form.isEmpty()) normalized.append(form);
  }
  normalized.removeDuplicates();
  list = normalized;
}

}  // namespace

HostFolders hostFolders() { return {platform::searchPathVariable(), platform::systemFolders()}; }

SafeHarbor::SafeHarbor(HostSource host) : host_(std::move(host)) {}

void SafeHarbor::load() {
  ReadSafeHarborExtensions();
  GetSearchPath();
}

void SafeHarbor::ReadSafeHarborExtensions() {
  setProtectedTypes(programSettings().readList(kProtectedTypesSection, {}));
}

void SafeHarbor::setProtectedTypes(const QStringList& patterns) {
  lbExt.clear();
  for (const QString& pattern : patterns) {
    if (!pattern.isEmpty()) lbExt.append(pattern.toLower());
  }
  sortEntries(lbExt);
  forgetLastChecked();
}

void SafeHarbor::GetSearchPath() { setFolderLists(readFoldersFile(), foldersFileExists(), host_()); }

void SafeHarbor::setFolderLists(const QStringList& savedEntries, bool saved, const HostFolders& host) {
  safeHarborMissing = !saved;
  lb1 = savedEntries;
  lbSearchPath.clear();
  lbWindows.clear();
  // Empty pieces of PATH (from "::" or a leading or trailing ":") are skipped. A PATH folder
  // protects only what lies directly in it; a system folder protects everything below it.
  for (const QString& piece : host.searchPath.split(u':', Qt::SkipEmptyParts)) {
    const QString folder = platform::withTrailingSlash(piece);
    // lb1 also receives the host's folders, so pruneCoveredFolders can drop saved entries inside a
    // system "*.*" folder. lb2 only serves as its scratch list.
    appendOnce(lb1, folder);
    appendOnce(lbSearchPath, folder);
  }
  for (const QString& folder : host.systemFolders) {
    const QString entry = platform::withTrailingSlash(folder) + allFilesMark;
    appendOnce(lb1, entry);
    appendOnce(lbWindows, entry);
  }
  normalizeExceptionList();
  pruneCoveredFolders(lb1, lb2);
  rebuildIndex();
  // A reload can change any answer, so the cached one goes too.
  forgetLastChecked();
}

void SafeHarbor::normalizeExceptionList() {
  normalizeEach(lb1);
  normalizeEach(lbSearchPath);
  normalizeEach(lbWindows);
  sortEntries(lbSearchPath);
  sortEntries(lbWindows);
}

void SafeHarbor::rebuildIndex() {
  index_.clear();
  places_.clear();
  const QStringList* lists[listCount] = {&lbWindows, &lbSearchPath, &lb1};
  for (int k = 0; k < listCount; ++k) {
    for (const QString& entry : *lists[k]) {
      const bool all = coversSubFolders(entry);
      const quint8 bit = quint8(1u << (all ? k + listCount : k));
      const QString folder = all ? entryFolder(entry) : entry;
      index_[folder] |= bit;
      // places_ leaves out folders that do not exist, while index_ keeps every entry's text.
      places_.add(folder, bit);
    }
  }
}

size_t SafeHarbor::FolderHash::operator()(const QString& text) const {
  size_t hash = hashSeed;
  for (QChar c : text) hash = hashStep(hash, c);
  return hash;
}

quint8 SafeHarbor::textLists(QStringView folder) const {
  quint8 found = 0;
  size_t hash = hashSeed;
  for (qsizetype i = 0; i < folder.size(); ++i) {
    hash = hashStep(hash, folder[i]);
    if (folder[i] != u'/') continue;
    // Each "/" ends an ancestor, and the running hash serves for the lookup without copying text.
    // For "/usr/lib/", the keys "/", "/usr/" and "/usr/lib/" are looked up. A "*.*" entry on any
    // of them counts, but exact bits count only for the last key.
    const auto it = index_.find(FolderKey{folder.left(i + 1), hash});
    if (it == index_.end()) continue;
    found |= quint8(it->second >> listCount);                             // "*.*" entries of an ancestor
    if (i == folder.size() - 1) found |= quint8(it->second & exactBits);  // entries of the folder itself
  }
  return found & exactBits;
}

// The design's rules by text first. The folder is looked at by identity only when they leave
// the file unprotected: a file they protect stays protected, by their reason, and the check
// stays cheap.
template <typename IdentityLists>
int SafeHarbor::reasonFor(quint8 textLists, const QString& path, bool isFile, IdentityLists identityLists) {
  // countr_zero picks the lowest set bit: lists 0b110 give 1 + 1 = 2, SearchPathReason.
  const auto firstList = [](quint8 lists) { return std::countr_zero(unsigned(lists)) + 1; };
  if (textLists != 0) return firstList(textLists);
  if (isFile && matchesProtectedType(path)) return ProtectedTypeReason;
  // The identity lookup, which can open folders, runs only when neither the text lists nor the
  // types protect the file.
  const quint8 lists = identityLists();
  return lists != 0 ? firstList(lists) : NotProtected;
}

bool SafeHarbor::matchesProtectedType(QStringView path) const {
  // The name is the text after the last "/", and the extension runs from its last dot, dot
  // included: "a.tar.gz" gives ".gz". A name with no dot gives an empty extension.
  const QStringView name = path.mid(path.lastIndexOf(u'/') + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  const QStringView extension = dot < 0 ? QStringView() : name.mid(dot);
  for (const QString& entry : lbExt) {
    const QStringView pattern(entry);
    // A pattern starting with "*" matches by extension; any other pattern must equal the whole
    // name. Both comparisons ignore case.
    if (pattern.startsWith(u'*') && pattern.mid(1).compare(extension, Qt::CaseInsensitive) == 0) return true;
    if (pattern.compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool SafeHarbor::isInExceptionList(const QString& path, bool isFile, int* reason) {
  // The folder is a prefix of source: of the path itself for a file, so no text is copied.
  QString source = path;
  qsizetype length = 0;
  if (isFile) {
    // The folder is the path up to and including its last "/". A path with no "/" gives length 0,
    // an empty folder.
    length = path.lastIndexOf(u'/') + 1;
  } else {
    // An empty path stays empty. A folder path gets one "/" appended, and only then is the text
    // copied.
    if (!path.isEmpty() && !path.endsWith(u'/')) source += u'/';
    length = source.size();
  }
  // Only a folder that is spelt otherwise is copied and cleaned.
  if (needsCleaning(QStringView(source).left(length))) {
    source = normalizedFolder(source.left(length));
    length = source.size();
  }
  const QStringView folder = QStringView(source).left(length);
  lastAnswerCached =
      lastCheckedLength > 0 && lbExt.isEmpty() && folder == QStringView(lastCheckedFolder).left(lastCheckedLength);
  if (!lastAnswerCached) {
    lastCheckedFolder = source;
    lastCheckedLength = length;
    // By identity the folder as the system reaches it, never the text cleaned above.
    lastReason = reasonFor(textLists(folder), path, isFile, [&] {
      // The identity lookup uses the path's raw folder prefix, so links and ".." resolve as the
      // system resolves them.
      return places_.listsProtecting(isFile ? path.left(path.lastIndexOf(u'/') + 1) : path);
    });
  }
  if (reason) *reason = lastReason;
  return lastReason > NotProtected;
}

bool SafeHarbor::isInExceptionList(const platform::OpenFolder& parent, const QString& path, int* reason) {
  QString folder = path.left(path.lastIndexOf(u'/') + 1);
  if (needsCleaning(folder)) folder = normalizedFolder(folder);
  // This overload neither reads nor fills the one-entry cache; the identity comes from the
  // descriptor, whatever the path text says.
  const int found = reasonFor(textLists(folder), path, true, [&] { return places_.listsProtecting(parent); });
  if (reason) *reason = found;
  return found > NotProtected;
}

void SafeHarbor::forgetLastChecked() {
  // Forgetting also clears the folders places_ has looked at, since a reload or a shown window can
  // mean the tree changed.
  places_.forgetFolders();
  lastCheckedFolder.clear();
  lastCheckedLength = 0;
  lastReason = NotProtected;
}

SafeHarbor& safeHarbor() {
  static SafeHarbor instance;
  return instance;
}

namespace {
ProtectionCheck* installedCheck = nullptr;
}

// A check installed with setProtectionCheck takes precedence over the program's own; the caller
// must keep it alive while it is installed.
ProtectionCheck& protectionCheck() { return installedCheck ? *installedCheck : safeHarbor(); }

void setProtectionCheck(ProtectionCheck* check) { installedCheck = check; }

}  // namespace tessaly
