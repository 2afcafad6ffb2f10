// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/host_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include "platform/directory_reader.h"
#include "platform/file_url.h"
#include "platform/host_files.h"
#include "support/temp_tree.h"

namespace tessaly::platform {
namespace {

using testkit::TempTree;

// Checks the path codec and the file functions built on it. decodePath keeps valid UTF-8 as text
// and turns every other byte into its own character, 0xDC00 plus the byte, so encodePath can
// restore the exact bytes. This is checked on fixed cases, on random strings, and on strings cut
// into two pieces. hasRawBytes and displayPath tell such escapes apart from real text, and fileUrl
// percent-encodes the raw byte. The HostFiles tests use a TempTree to list, open and remove names
// that are not UTF-8, check failure reasons, and show when links are followed.
QString escaped(char16_t byte) { return QString(QChar(char16_t(0xDC00 + byte))); }

TEST(HostPath, DecodesValidUtf8AsTextAndEveryOtherByteAsItsOwnEscape) {
  // Cases cover valid two- and four-byte UTF-8 and sequences a strict decoder refuses: overlong,
  // encoded surrogate, cut short, and above U+10FFFF. Each refused byte becomes its own escape,
  // while valid text after a stray byte still decodes as text.
  struct Case {
    const char* what;
    QByteArray bytes;
    QString decoded;
  } cases[] = {
      {"ascii", "/home/ann/a.txt", "/home/ann/a.txt"},
      {"utf-8", "caf\xC3\xA9", QString::fromUtf8("caf\xC3\xA9")},
      {"latin-1 byte", "caf\xE9.txt", "caf" + escaped(0xE9) + ".txt"},
      {"the replacement mark itself", "caf\xEF\xBF\xBD.txt", QString::fromUtf8("caf\xEF\xBF\xBD.txt")},
      {"outside the basic plane", "\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
      {"overlong slash", "a\xC0\xAF", "a" + escaped(0xC0) + escaped(0xAF)},
      {"encoded surrogate", "\xED\xA0\x80", escaped(0xED) + escaped(0xA0) + escaped(0x80)},
      {"cut short", "x\xE2\x82", "x" + escaped(0xE2) + escaped(0x82)},
      {"above U+10FFFF", "\xF4\x90\x80\x80", escaped(0xF4) + escaped(0x90) + escaped(0x80) + escaped(0x80)},
      {"stray continuation then text", "\x80\xC3\xA9", escaped(0x80) + QString::fromUtf8("\xC3\xA9")},
  };
  // Both directions are checked per case. "\xEF\xBF\xBD" stays the real replacement character,
  // while "\xE9" becomes U+DCE9, so the two never meet.
  for (const Case& c : cases) {
    EXPECT_EQ(decodePath(c.bytes), c.decoded) << c.what;
    EXPECT_EQ(encodePath(c.decoded), c.bytes) << c.what;
  }
}

TEST(HostPath, EveryByteStringComesBackAsItWas) {
  // A fixed seed makes every run try the same 2000 strings.
  QRandomGenerator generator(42);
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 1 to 23 bytes, because bounded excludes its upper end.
    QByteArray bytes(int(generator.bounded(1, 24)), '\0');
    // Bytes 1 to 255: names hold no NUL; high bytes are frequent so that broken and valid
    // sequences mix.
    for (char& b : bytes) b = char(generator.bounded(1, 256));
    ASSERT_EQ(encodePath(decodePath(bytes)), bytes) << bytes.toHex().constData();
  }
}

TEST(HostPath, PiecesAppendedOneAfterAnotherGiveTheBytesOfTheWhole) {
  QRandomGenerator generator(7);
  for (int round = 0; round < 500; ++round) {
    QByteArray bytes(int(generator.bounded(1, 24)), '\0');
    for (char& b : bytes) b = char(generator.bounded(1, 256));
    const QString text = decodePath(bytes);
    qsizetype cut = generator.bounded(text.size() + 1);
    // A cut between the halves of a surrogate pair moves back one place, so neither piece holds
    // half a character. Escapes are single units and may be cut anywhere.
    if (cut > 0 && cut < text.size() && text[cut].isLowSurrogate() && text[cut - 1].isHighSurrogate()) --cut;
    QByteArray appended("head:");
    // appendEncodedPath adds to what the array already holds, so "head:" must stay in front of the
    // bytes.
    appendEncodedPath(appended, QStringView(text).first(cut));
    appendEncodedPath(appended, QStringView(text).sliced(cut));
    ASSERT_EQ(appended, "head:" + bytes) << bytes.toHex().constData();
  }
}

TEST(HostPath, ShowsTheByteThatIsNotTextAsAnEscapeAndKeepsRealTextAsItIs) {
  const QString latin = decodePath(QByteArray("/data/caf\xE9.txt"));
  const QString marked = decodePath(QByteArray("/data/caf\xEF\xBF\xBD.txt"));
  // Only the escaped byte counts as raw. The real replacement character and a four-byte character
  // do not.
  EXPECT_TRUE(hasRawBytes(latin));
  EXPECT_FALSE(hasRawBytes(marked));
  EXPECT_FALSE(hasRawBytes(QString::fromUtf8("\xF0\x9F\x98\x80")));
  // The escape shows as \xE9 in hex, so the Latin-1 name and the name with a real replacement
  // character never display the same.
  EXPECT_EQ(displayPath(latin), "/data/caf\\xE9.txt");
  EXPECT_EQ(displayPath(marked), marked);
  EXPECT_NE(displayPath(latin), displayPath(marked));
  // A lone surrogate typed by hand never turns into a raw byte.
  EXPECT_EQ(encodePath(QString(QChar(char16_t(0xD800)))), QByteArray("\xEF\xBF\xBD"));
}

// The desktop's opener gets the name's own bytes, not a look-alike of them.
TEST(HostPath, AFileUrlCarriesThePathsOwnBytes) {
  // The expected URLs percent-encode each byte of the path. The raw 0xE9 becomes %E9, where UTF-8
  // é gives %C3%A9.
  const struct {
    const char* what;
    QString path;
    QByteArray url;
  } cases[] = {
      {"ascii with a space", QStringLiteral("/home/ann/a b.txt"), "file:///home/ann/a%20b.txt"},
      {"utf-8", QString::fromUtf8("/home/ann/caf\xC3\xA9.txt"), "file:///home/ann/caf%C3%A9.txt"},
      {"latin-1 byte", decodePath(QByteArray("/home/ann/caf\xE9.txt")), "file:///home/ann/caf%E9.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fileUrl(c.path).toEncoded(), c.url) << c.what;
    EXPECT_TRUE(fileUrl(c.path).isLocalFile()) << c.what;
  }
}

TEST(HostFiles, ANameThatIsNotUtf8IsListedLookedAtAndRemovedAsItself) {
  TempTree tree;
  const QString latin = tree.file(decodePath(QByteArray("caf\xE9.txt")), "latin");
  const QString marked = tree.file(QString::fromUtf8("caf\xEF\xBF\xBD.txt"), "marked");
  std::vector<NamedEntry> listed;
  // The folder is read through an open descriptor, and the raw name must come back as the same
  // escaped string that made it.
  ASSERT_TRUE(readNamedEntries(OpenFolder::openRoot(tree.root()), &listed));
  QStringList names;
  for (const NamedEntry& entry : listed) names.append(entry.name);
  names.sort();
  // TempTree returns full paths, so the root and its slash are cut off before comparing with the
  // listed names.
  EXPECT_EQ(names, (QStringList{latin.mid(tree.root().size() + 1), marked.mid(tree.root().size() + 1)}));

  EntryStatus status;
  ASSERT_TRUE(pathStatus(latin, &status));
  // 5 and 6 are the lengths of "latin" and "marked", which proves each status belongs to the right
  // file.
  EXPECT_EQ(status.size, 5);
  QFile file;
  ASSERT_TRUE(openForReading(latin, &file, nullptr));
  EXPECT_EQ(file.readAll(), "latin");
  file.close();

  QString reason;
  // Removing the Latin-1 name must not touch the name with the real replacement character.
  ASSERT_TRUE(removeFile(latin, &reason));
  EXPECT_FALSE(pathStatus(latin, &status));
  ASSERT_TRUE(pathStatus(marked, &status));
  EXPECT_EQ(status.size, 6);
}

TEST(HostFiles, FailuresGiveTheSystemsReason) {
  TempTree tree;
  const QString folder = tree.folder("folder");
  const QString target = tree.file("target.txt", "t");
  const QString link = tree.path("link.txt");
  // The link's target is relative, so it resolves inside the tree's folder.
  ASSERT_EQ(::symlink("target.txt", encodePath(link).constData()), 0);
  QString reason;
  QFile file;
  // Opening for reading does not follow a link, which gives ELOOP, and it refuses a folder with
  // EISDIR.
  EXPECT_FALSE(openForReading(link, &file, &reason));
  EXPECT_EQ(reason, systemErrorText(ELOOP));
  EXPECT_FALSE(openForReading(folder, &file, &reason));
  EXPECT_EQ(reason, systemErrorText(EISDIR));
  EXPECT_FALSE(removeFile(tree.path("missing"), &reason));
  EXPECT_EQ(reason, systemErrorText(ENOENT));
  // Removing a folder must fail with some reason, and the link's target must still exist
  // afterwards.
  EXPECT_FALSE(removeFile(folder, &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_TRUE(QFile::exists(target));
}

TEST(HostFiles, MakesEveryMissingFolderAndResolvesLinks) {
  TempTree tree;
  // The middle folder's name holds a raw byte, so making the folders needs the encoded bytes.
  const QString deep = tree.path(decodePath(QByteArray("a/\xE9t\xE9/c")));
  QString reason;
  ASSERT_TRUE(makeFolders(deep, &reason)) << reason.toStdString();
  // A second call on folders that already exist still succeeds.
  ASSERT_TRUE(makeFolders(deep, &reason));  // already there
  ASSERT_EQ(::symlink(encodePath(deep).constData(), encodePath(tree.path("short")).constData()), 0);
  EXPECT_EQ(resolvedPath(tree.path("short")), resolvedPath(deep));
  EXPECT_TRUE(resolvedPath(deep).endsWith(decodePath(QByteArray("/a/\xE9t\xE9/c"))));
  // A path that does not exist resolves to an empty string.
  EXPECT_TRUE(resolvedPath(tree.path("missing")).isEmpty());
  tree.file("plain", "x");
  // A file standing where a folder must be made counts as a failure.
  EXPECT_FALSE(makeFolders(tree.path("plain/below"), &reason));
}

// Links of every kind, whether to a folder, a file or nothing, list as Other, because the link's
// own type is read and not its target's.
TEST(HostFiles, TheListingTellsAFolderAFileAndALinkApartWithoutFollowingTheLink) {
  TempTree tree;
  tree.folder("folder");
  tree.file("file.txt", "f");
  ASSERT_EQ(::symlink("folder", encodePath(tree.path("folder-link")).constData()), 0);
  ASSERT_EQ(::symlink("file.txt", encodePath(tree.path("file-link")).constData()), 0);
  ASSERT_EQ(::symlink("missing", encodePath(tree.path("dangling")).constData()), 0);
  std::vector<NamedEntry> listed;
  ASSERT_TRUE(readNamedEntries(OpenFolder::openRoot(tree.root()), &listed));
  QMap<QString, EntryStatus::Kind> kinds;
  for (const NamedEntry& entry : listed) kinds.insert(entry.name, entry.kind);
  const QMap<QString, EntryStatus::Kind> expected{{"folder", EntryStatus::Folder},
                                                  {"file.txt", EntryStatus::File},
                                                  {"folder-link", EntryStatus::Other},
                                                  {"file-link", EntryStatus::Other},
                                                  {"dangling", EntryStatus::Other}};
  EXPECT_EQ(kinds, expected);
}

TEST(HostFiles, ARealFolderIsOpenedByItsPathAndALinkToOneIsNot) {
  TempTree tree;
  const QString folder = tree.folder("real/inner");
  ASSERT_EQ(::symlink("real", encodePath(tree.path("link")).constData()), 0);
  EXPECT_TRUE(OpenFolder::openReal(folder).isOpen());
  EXPECT_TRUE(OpenFolder::openReal(tree.path("link/inner")).isOpen()) << "a link before the last part is followed";
  EXPECT_FALSE(OpenFolder::openReal(tree.path("link")).isOpen());
  EXPECT_FALSE(OpenFolder::openReal(tree.path("link/")).isOpen()) << "a trailing slash does not follow it either";
  EXPECT_TRUE(OpenFolder::openRoot(tree.path("link")).isOpen()) << "a root the user named is followed";
}

TEST(HostFiles, AnAbsolutePathIsReadAsTheSystemReadsIt) {
  TempTree tree;
  // absolutePath resolves links in the earlier parts, so the expected paths start from the
  // resolved root.
  const QString root = resolvedPath(tree.root());
  tree.folder("top/real/inner");
  tree.folder("elsewhere/deep");
  ASSERT_EQ(::symlink(encodePath(root + "/top/real/inner").constData(), encodePath(tree.path("top/lnk")).constData()),
            0);
  ASSERT_EQ(::symlink(encodePath(root + "/elsewhere/deep").constData(), encodePath(tree.path("top/far")).constData()),
            0);
  const std::pair<QString, QString> cases[] = {
      // ".." after a link is the folder above the link's target, not the folder holding the link.
      {"top/lnk/..", root + "/top/real"},
      {"top/far/..", root + "/elsewhere"},
      {"top/far/../deep/x.txt", root + "/elsewhere/deep/x.txt"},
      // The last part stays itself, a link too, and loses a trailing slash.
      {"top/lnk", root + "/top/lnk"},
      {"top/lnk/", root + "/top/lnk"},
      {"top//real/./inner/", root + "/top/real/inner"},
      // What does not exist stays as written, so it can name nothing else.
      {"top/missing/../real", root + "/top/missing/../real"},
      {"top/far/new/file", root + "/elsewhere/deep/new/file"},
  };
  for (const auto& [written, meant] : cases)
    EXPECT_EQ(absolutePath(tree.path(written)), meant) << written.toStdString();
  // At the root, ".." stays at the root.
  EXPECT_EQ(absolutePath("/"), "/");
  EXPECT_EQ(absolutePath("/.."), "/");

  // The current folder is saved and restored afterwards, since later tests in the same process
  // share it.
  const QByteArray saved = QDir::currentPath().toUtf8();
  // Entering through the link makes the current folder the link's target, so ".." from there is
  // top/real.
  ASSERT_EQ(::chdir(encodePath(tree.path("top/lnk")).constData()), 0);
  EXPECT_EQ(absolutePath("../x"), root + "/top/real/x") << "relative paths start at the current folder";
  EXPECT_EQ(absolutePath(".."), root + "/top/real");
  ASSERT_EQ(::chdir(saved.constData()), 0);
}

}  // namespace
}  // namespace tessaly::platform
