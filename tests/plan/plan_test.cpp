// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "core/plan/iso_time.h"
#include "core/plan/listing_json.h"
#include "core/plan/plan_reader.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

// Checks that a listing written as JSON reads back through readPlan with the same files, groups,
// marks and exact path bytes, and that readPlan refuses documents it cannot act on. written() runs
// a writing callback on a JsonWriter and calls finish() itself, so each test writes only the body.
// listingOfNames builds a FoundFiles of awkward names under one folder and wraps every file in a
// FileTable row. isoLocalTime is checked for its shape, its nanosecond fraction, and a time just
// before the epoch.
QByteArray written(const std::function<void(JsonWriter&)>& write) {
  QByteArray out;
  JsonWriter json([&out](const QByteArray& bytes) { out += bytes; });
  write(json);
  json.finish();
  return out;
}

// Names a script trips over: blanks, a tab, a line feed, a leading dash, a backslash, a quote,
// a byte that is not UTF-8, a letter beyond the first plane.
const QString kFolder = platform::decodePath(QByteArray("/tmp/t\xe4st dir"));
// Each name gets its own inode in listingOfNames, so the order here fixes each file's row and its
// snapshot.
const QString kNames[] = {QStringLiteral("tab\there"),
                          QStringLiteral("new\nline"),
                          QStringLiteral("-rf"),
                          QStringLiteral("back\\slash \"quoted\""),
                          platform::decodePath(QByteArray("caf\xe9.txt")),
                          QStringLiteral("smile\U0001F600")};

// Keeps the FoundFiles alive next to the FileTable built over it.
struct Listing {
  std::shared_ptr<FoundFiles> files = std::make_shared<FoundFiles>();
  FileTable table;
};

Listing listingOfNames() {
  Listing listing;
  quint64 inode = 100;
  for (const QString& name : kNames) {
    // The snapshot fields are device, inode, bytes and modification nanoseconds, all derived from
    // the inode so that every file differs. For example, inode 100 gets 100000 bytes and a time
    // 100 nanoseconds past the base.
    const platform::FileSnapshot snapshot{2049, inode, qint64(inode) * 1000, 1797150503123456789LL + qint64(inode)};
    listing.files->add(kFolder, name, {}, snapshot, 4096);
    ++inode;
  }
  std::vector<ResultEntry> rows;
  // One row per found file, in the order the files were added.
  for (quint32 file = 0; file < listing.files->files().size(); ++file) rows.push_back({file, false});
  listing.table = FileTable(listing.files, {}, rows);
  return listing;
}

TEST(Plan, AListingReadsBackAsThePlanOfItsFilesWithEveryByteOfTheirNames) {
  const Listing listing = listingOfNames();
  // Starts 0 and 2 split the six rows into a group of rows 0–1 and a group of rows 2–5.
  const std::vector<quint32> groupStarts{0, 2};
  // One mark per row for the group records. The file records written next are all marked.
  const std::vector<bool> groupMarks{false, true, false, true, true, false};
  const QByteArray document = written([&](JsonWriter& json) {
    beginListing(json, QStringLiteral("duplicates"));
    json.key(u"match");
    json.string(u"same-contents");
    json.key(u"verified");
    json.boolean(true);
    writeGroupRows(json, listing.table, groupStarts, groupMarks);
    // The same six files are written again as plain file records. The plan therefore holds twelve
    // files: the grouped ones first, then these six.
    writeFileRows(json, listing.table, std::vector<bool>(std::size(kNames), true));
    json.endObject();
  });

  QString problem;
  const std::optional<Plan> plan = readPlan(document, &problem);
  ASSERT_TRUE(plan) << problem.toStdString();
  EXPECT_EQ(plan->command, QStringLiteral("duplicates"));
  EXPECT_EQ(plan->match, QStringLiteral("same-contents"));
  EXPECT_TRUE(plan->verified);
  ASSERT_EQ(plan->files.size(), 2 * std::size(kNames));
  for (size_t at = 0; at < plan->files.size(); ++at) {
    const size_t row = at % std::size(kNames);
    const PlanFile& file = plan->files[at];
    const FoundFile& listed = listing.files->files()[row];
    // Paths are compared as bytes, so the raw bytes in the folder and name must survive JSON and
    // come back exact, not merely look alike.
    EXPECT_EQ(platform::encodePath(file.path), platform::encodePath(kFolder + u'/' + kNames[row]));
    EXPECT_EQ(file.snapshot, listing.files->snapshot(listed));
    EXPECT_EQ(file.diskBytes, 4096);
    // The first six come from the groups, numbered 1 for rows 0–1 and 2 for rows 2–5. The last six
    // come from the file list and carry group 0.
    EXPECT_EQ(file.group, at < std::size(kNames) ? (row < 2 ? 1 : 2) : 0);
    EXPECT_EQ(file.marked, at < std::size(kNames) ? bool(groupMarks[row]) : true);
  }
}

TEST(Plan, AFileRecordCarriesTheAgreedKeys) {
  FoundFiles files;
  const DosStamp accessed = packDosStamp(QDateTime(QDate(2026, 12, 13), QTime(9, 28, 22)));
  // The zero DOS stamps next to the accessed one write no time, which is why "created" is null
  // below.
  files.add(QStringLiteral("/home/u"), QStringLiteral("a.txt"), {0, accessed, 0}, {2049, 1234567, 400000, 5}, 401408);
  const QJsonObject file = QJsonDocument::fromJson(written([&](JsonWriter& json) {
                             writeFile(json, files, files.files().front(), true);
                           })).object();
  EXPECT_EQ(file.value(u"path").toString(), QStringLiteral("/home/u/a.txt"));
  EXPECT_EQ(file.value(u"bytes").toInteger(), 400000);
  EXPECT_EQ(file.value(u"disk_bytes").toInteger(), 401408);
  EXPECT_EQ(file.value(u"device").toInteger(), 2049);
  EXPECT_EQ(file.value(u"inode").toInteger(), 1234567);
  EXPECT_EQ(file.value(u"modified_ns").toInteger(), 5);
  EXPECT_EQ(file.value(u"modified").toString(), isoLocalTime(qint64(5)));
  // startsWith leaves room for the local zone offset that follows the seconds.
  EXPECT_TRUE(file.value(u"accessed").toString().startsWith(QStringLiteral("2026-12-13T09:28:22")));
  EXPECT_TRUE(file.value(u"created").isNull());
  EXPECT_TRUE(file.value(u"marked").toBool());
}

TEST(IsoLocalTime, WritesTheLocalTimeWithItsOffsetAndTheNanoseconds) {
  // Captures the date and time to the second, an optional nine-digit fraction, and the zone
  // offset. The fraction is absent when it is zero.
  const QRegularExpression iso(QStringLiteral(R"(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)(\.\d{9})?([+-]\d\d:\d\d)$)"));
  struct TimeCase {
    qint64 nanoseconds;
    qint64 seconds;  // the whole second it falls in
    QString fraction;
  };
  const TimeCase cases[] = {
      {1797150503123456789LL, 1797150503, QStringLiteral(".123456789")},
      {1797150503000000000LL, 1797150503, QString()},
      {-1, -1, QStringLiteral(".999999999")},
  };
  for (const TimeCase& test : cases) {
    const QString text = isoLocalTime(test.nanoseconds);
    const QRegularExpressionMatch match = iso.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_EQ(match.captured(2), test.fraction);
    // Joining the whole seconds with the written offset and parsing them back checks that the
    // offset matches the local time that was written.
    EXPECT_EQ(QDateTime::fromString(match.captured(1) + match.captured(3), Qt::ISODate).toSecsSinceEpoch(),
              test.seconds)
        << text.toStdString();
  }
  // A zero DOS stamp carries no time and gives an empty string.
  EXPECT_EQ(isoLocalTime(DosStamp(0)), QString());
}

TEST(Plan, RefusesADocumentThatIsNoListingOrLacksWhatARemovalChecks) {
  // A file record holding every key readPlan checks. head opens a valid version 1 document, so
  // each case below breaks exactly one thing.
  const QByteArray file = R"({"path":"/a","device":1,"inode":2,"bytes":3,"modified_ns":4,"marked":true})";
  const QByteArray head = R"({"format":"tessaly-cli","version":1,"command":"file-hogs",)";
  struct RefusalCase {
    QByteArray document;
    QString problem;
  };
  // Problems are matched by prefix only, since the JSON parse error continues with the parser's
  // own words. Files and groups are counted from 1.
  const RefusalCase cases[] = {
      {"{\"format\":", QStringLiteral("The plan is not JSON: ")},
      {R"({"format":"other","version":1,"files":[]})",
       QStringLiteral("The plan is not a listing written by tessaly-cli --json.")},
      {R"({"format":"tessaly-cli","version":2,"files":[]})",
       QStringLiteral("The plan is of version 2; this program reads version 1.")},
      {head + R"("files":[)" + file + R"(,{"path":"/b","device":1,"bytes":3,"modified_ns":4,"marked":true}]})",
       QStringLiteral("File 2 of the plan has no valid \"inode\".")},
      {head + R"("files":[{"path":"/b","device":1,"inode":2,"bytes":3,"modified_ns":4.5,"marked":true}]})",
       QStringLiteral("File 1 of the plan has no valid \"modified_ns\".")},
      {head + R"("files":[{"path":"/b","device":1,"inode":2,"bytes":3,"modified_ns":4,"marked":"yes"}]})",
       QStringLiteral("File 1 of the plan has no valid \"marked\".")},
      {head + R"("files":[{"path":"","device":1,"inode":2,"bytes":3,"modified_ns":4,"marked":true}]})",
       QStringLiteral("File 1 of the plan has no valid \"path\".")},
      {head + R"("groups":[{"id":1,"files":[)" + file + R"(]},{"files":[]}]})",
       QStringLiteral("Group 2 of the plan has no valid \"id\".")},
  };
  for (const RefusalCase& test : cases) {
    QString problem;
    EXPECT_FALSE(readPlan(test.document, &problem)) << test.document.toStdString();
    EXPECT_TRUE(problem.startsWith(test.problem)) << problem.toStdString();
  }
  QString problem;
  // The same head with the valid record alone is accepted, so each refusal above comes from what
  // its case changed.
  EXPECT_TRUE(readPlan(head + R"("files":[)" + file + "]}", &problem)) << problem.toStdString();
}

}  // namespace
}  // namespace tessaly
