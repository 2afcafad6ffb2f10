// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "app/cli/listing_output.h"
#include "app/cli/search_options.h"
#include "core/common/file_types.h"
#include "core/common/text_routines.h"
#include "core/plan/listing_json.h"
#include "core/stats/cluster_overhang.h"
#include "core/stats/statistics_labels.h"
#include "core/stats/statistics_run.h"

namespace tessaly::cli {
namespace {

// "doc", ".doc" and "*.doc" all name the picker's entry "*.doc" + tab + description.
QStringList typeEntries(const QString& patterns) {
  // Commas split the patterns before trimming, so an empty piece such as the one in "doc,,pdf" is
  // dropped, but a piece of blanks alone survives, trims to nothing and becomes the entry "*."
  // with the description looked up for ".".
  QStringList entries;
  for (QString pattern : patterns.split(u',', Qt::SkipEmptyParts)) {
    pattern = pattern.trimmed();
    // Only one leading star is taken off, and the dot is added only when missing, so "*.doc",
    // ".doc" and "doc" all end as ".doc" before the star and tab are put back in front.
    if (pattern.startsWith(u'*')) pattern.remove(0, 1);
    if (!pattern.startsWith(u'.')) pattern.prepend(u'.');
    entries.append(u'*' + pattern + u'\t' + fileTypeDescription(pattern));
  }
  return entries;
}

QString row(const QStringList& cells) { return textRow(cells); }
// "13:30" for the slot of the half hour from 13:30.
QString halfHourText(int slot) {
  // The hour is the slot halved and the half is the slot's remainder, both padded to two digits:
  // slot 1 gives "00:30", slot 26 gives "13:00".
  return QStringLiteral("%1:%2").arg(slot / 2, 2, 10, QLatin1Char('0')).arg(slot % 2 ? 30 : 0, 2, 10, QLatin1Char('0'));
}
QString number(qint64 value) { return formatThousands(value); }

// Every section starts with its title in brackets on a line of its own and then the heading row,
// so a reader can find each table by its title.
QString section(const QString& title, const QStringList& headings) {
  return u'[' + title + QStringLiteral("]\n") + row(headings);
}

// The first heading repeats the section's title; each row gives the bytes before the count, in the
// order of the headings.
QString ageSection(const QString& title, const std::array<qint64, kAgeClassCount>& count,
                   const std::array<qint64, kAgeClassCount>& bytes) {
  QString text = section(title, {title, QStringLiteral("Total file size"), QStringLiteral("Number of files")});
  // The classes are listed from the last index down to 0, the same order writeAgeClasses uses for
  // the document.
  for (int ageClass = kAgeClassCount - 1; ageClass >= 0; --ageClass)
    text += row({ageClassLabel(ageClass), number(bytes[size_t(ageClass)]), number(count[size_t(ageClass)])});
  return text;
}

// Measured: what the files take on the disk follows as a last column or row; otherwise the
// report has the design's columns alone.
QString report(const StatisticsRun& run, bool measured) {
  // The sections always come in the same order, and only the overhang section depends on the run:
  // Summary, Types, Sizes, the three dates, Attributes, Time, then Overhang when the run computed
  // it.
  const StatisticsRecord& record = run.record();
  QString text = section(QStringLiteral("Summary"), {QStringLiteral("Item"), QStringLiteral("Value")});
  text += row({QStringLiteral("Files processed"), number(record.filesProcessed)});
  text += row({QStringLiteral("Files selected"), number(record.filesSelected)});
  text += row({QStringLiteral("Status"), run.statusText()});
  // The three disk rows appear only when measured, so with --apparent the summary has exactly
  // three rows.
  if (measured) {
    text += row({QStringLiteral("On disk"), number(record.diskBytes)});
    text += row({QStringLiteral("Overhang"), number(record.overhang)});
    text += row({QStringLiteral("Sparse files save"), number(record.sparseSaving)});
  }

  QStringList typeHeadings{QStringLiteral("Extension"), QStringLiteral("Type"), QStringLiteral("Size"),
                           QStringLiteral("# Files")};
  if (measured) typeHeadings.append(QStringLiteral("On disk"));
  text += section(QStringLiteral("Types"), typeHeadings);
  for (const TypeLine& line : record.types.lines()) {
    // A file without an extension shows an empty first cell but has its description looked up as
    // "*.".
    QStringList cells{line.extension,
                      fileTypeDescription(line.extension.isEmpty() ? QStringLiteral("*.") : line.extension),
                      number(line.bytes), number(line.count)};
    if (measured) cells.append(number(line.diskBytes));
    text += row(cells);
  }

  text += section(QStringLiteral("Sizes"),
                  {QStringLiteral("File size"), QStringLiteral("Total file size"), QStringLiteral("Number of files")});
  // The size arrays are read at indexes kSizeClassCount down to 1, so index 0 is never listed.
  for (int sizeClass = kSizeClassCount; sizeClass >= 1; --sizeClass)
    text += row({sizeClassLabel(sizeClass), number(record.sizeBytes[size_t(sizeClass)]),
                 number(record.sizeCount[size_t(sizeClass)])});

  text += ageSection(QStringLiteral("Accessed Date"), record.ageAccessedCount, record.ageAccessedBytes);
  text += ageSection(QStringLiteral("Created Date"), record.ageCreatedCount, record.ageCreatedBytes);
  text += ageSection(QStringLiteral("Modified Date"), record.ageModifiedCount, record.ageModifiedBytes);

  text += section(QStringLiteral("Attributes"),
                  {QStringLiteral("Attribute"), QStringLiteral("# Files"), QStringLiteral("File Sizes")});
  text += row({QStringLiteral("Hidden"), number(record.hiddenCount), number(record.hiddenBytes)});
  text += row({QStringLiteral("Read-only"), number(record.readOnlyCount), number(record.readOnlyBytes)});
  text += row({QStringLiteral("System"), number(record.systemCount), number(record.systemBytes)});
  text += row({QStringLiteral("Archive"), number(record.archiveCount), number(record.archiveBytes)});

  text += section(QStringLiteral("Time"), {QStringLiteral("Time"), QStringLiteral("Modified"),
                                           QStringLiteral("Created"), QStringLiteral("Accessed")});
  // Each half-hour slot gets one row with the three counts, in the order of the headings.
  for (int slot = 0; slot < kHalfHourSlots; ++slot)
    text += row({halfHourText(slot), number(record.hourModified[size_t(slot)]),
                 number(record.hourCreated[size_t(slot)]), number(record.hourAccessed[size_t(slot)])});

  if (run.overhangEnabled()) {
    QStringList overhangHeadings{QStringLiteral("Cluster size"), QStringLiteral("Wasted space")};
    if (measured) overhangHeadings.append(QStringLiteral("Measured"));
    text += section(QStringLiteral("Overhang"), overhangHeadings);
    for (qint64 clusterSize : kClusterSizes) {
      // The cluster size is shown in whole kilobytes by integer division, so 4096 prints "4K";
      // wasteFor is dereferenced without a check for each size in kClusterSizes.
      QStringList cells{QString::number(clusterSize / 1024) + u'K', number(*wasteFor(record, clusterSize))};
      // The drive's own cluster size: what the files really lose beyond their lengths.
      if (measured) cells.append(clusterSize == run.clusterSize() ? number(record.overhang) : QString());
      text += row(cells);
    }
    // The drive's own cluster size is printed in bytes, with thousands grouping, unlike the "K"
    // labels above.
    text += row({QStringLiteral("Actual cluster size"), number(run.clusterSize())});
  }
  return text;
}

// The document of a run: the same sections as the text, as numbers.

// One class of a section: {"<labelKey>": its label, "bytes": N, "files": N}.
void writeClass(JsonWriter& json, QStringView labelKey, const QString& label, qint64 bytes, qint64 files) {
  // The keys are written in the order label, bytes, files; callers pass the bytes before the
  // count.
  json.beginObject();
  json.key(labelKey);
  json.string(label);
  json.key(u"bytes");
  json.number(bytes);
  json.key(u"files");
  json.number(files);
  json.endObject();
}

// The age classes go out from the last index down to 0, the same order as the text report.
void writeAgeClasses(JsonWriter& json, QStringView key, const std::array<qint64, kAgeClassCount>& count,
                     const std::array<qint64, kAgeClassCount>& bytes) {
  json.key(key);
  json.beginArray();
  for (int ageClass = kAgeClassCount - 1; ageClass >= 0; --ageClass)
    writeClass(json, u"age", ageClassLabel(ageClass), bytes[size_t(ageClass)], count[size_t(ageClass)]);
  json.endArray();
}

// Unlike writeClass, the attribute objects put "files" before "bytes".
void writeAttribute(JsonWriter& json, QStringView key, qint64 count, qint64 bytes) {
  json.key(key);
  json.beginObject();
  json.key(u"files");
  json.number(count);
  json.key(u"bytes");
  json.number(bytes);
  json.endObject();
}

// The document takes no measured flag: disk_bytes, sparse_saving_bytes and each type's disk_bytes
// are always written, whatever --apparent says, while the overhang fields appear only when the run
// computed them.
void writeReport(const StatisticsRun& run) {
  const StatisticsRecord& record = run.record();
  JsonWriter json = jsonToStdout();
  beginListing(json, QStringLiteral("stats"));
  json.key(u"files_processed");
  json.number(record.filesProcessed);
  json.key(u"files_selected");
  json.number(record.filesSelected);
  json.key(u"status");
  json.string(run.statusText());
  json.key(u"disk_bytes");
  json.number(record.diskBytes);
  json.key(u"sparse_saving_bytes");
  json.number(record.sparseSaving);

  json.key(u"types");
  json.beginArray();
  for (const TypeLine& line : record.types.lines()) {
    json.beginObject();
    json.key(u"extension");
    json.string(line.extension);
    json.key(u"type");
    json.string(fileTypeDescription(line.extension.isEmpty() ? QStringLiteral("*.") : line.extension));
    json.key(u"bytes");
    json.number(line.bytes);
    json.key(u"disk_bytes");
    json.number(line.diskBytes);
    json.key(u"files");
    json.number(line.count);
    json.endObject();
  }
  json.endArray();

  json.key(u"sizes");
  json.beginArray();
  for (int sizeClass = kSizeClassCount; sizeClass >= 1; --sizeClass)
    writeClass(json, u"size", sizeClassLabel(sizeClass), record.sizeBytes[size_t(sizeClass)],
               record.sizeCount[size_t(sizeClass)]);
  json.endArray();

  writeAgeClasses(json, u"accessed", record.ageAccessedCount, record.ageAccessedBytes);
  writeAgeClasses(json, u"created", record.ageCreatedCount, record.ageCreatedBytes);
  writeAgeClasses(json, u"modified", record.ageModifiedCount, record.ageModifiedBytes);

  json.key(u"attributes");
  json.beginObject();
  writeAttribute(json, u"hidden", record.hiddenCount, record.hiddenBytes);
  writeAttribute(json, u"read_only", record.readOnlyCount, record.readOnlyBytes);
  writeAttribute(json, u"system", record.systemCount, record.systemBytes);
  writeAttribute(json, u"archive", record.archiveCount, record.archiveBytes);
  json.endObject();

  json.key(u"times");
  json.beginArray();
  for (int slot = 0; slot < kHalfHourSlots; ++slot) {
    json.beginObject();
    json.key(u"time");
    json.string(halfHourText(slot));
    json.key(u"modified");
    json.number(record.hourModified[size_t(slot)]);
    json.key(u"created");
    json.number(record.hourCreated[size_t(slot)]);
    json.key(u"accessed");
    json.number(record.hourAccessed[size_t(slot)]);
    json.endObject();
  }
  json.endArray();

  if (run.overhangEnabled()) {
    // The drive's own cluster size comes first, followed by the overhang that cluster size gives;
    // only then comes the table for every listed size.
    json.key(u"cluster_bytes");
    json.number(run.clusterSize());
    // What the files really lose beyond their lengths, at the drive's own block size.
    json.key(u"overhang_bytes");
    json.number(record.overhang);
    json.key(u"overhang");
    json.beginArray();
    for (qint64 clusterSize : kClusterSizes) {
      json.beginObject();
      json.key(u"cluster_bytes");
      json.number(clusterSize);
      json.key(u"wasted_bytes");
      json.number(*wasteFor(record, clusterSize));
      json.endObject();
    }
    json.endArray();
  }
  // This closes the top object left open by beginListing, and finish then ends the output.
  json.endObject();
  json.finish();
}

// These names are shared by the option table and runStats, so a switch is declared and read under
// one spelling.
const QString kIncludeOption = QStringLiteral("include");
const QString kExcludeOption = QStringLiteral("exclude");
const QString kNoHiddenOption = QStringLiteral("no-hidden");

// The output options are asked for with false, the same flag runStats passes to outputKind, and
// the quiet option always comes last.
std::vector<Option> optionTable() {
  std::vector<Option> table{
      valueOption(kIncludeOption, QStringLiteral("P,P..."),
                  QStringLiteral("Only these file types (\"doc\", \".doc\" and \"*.doc\" name one type).")),
      valueOption(kExcludeOption, QStringLiteral("P,P..."), QStringLiteral("Every file type but these.")),
      switchOption(kNoHiddenOption, QStringLiteral("Leaves hidden folders out (hidden files still count).")),
      switchOption(QStringLiteral("apparent"),
                   QStringLiteral("Lengths only: the space the files take on the disk (the summary's last rows, "
                                  "the types' and the overhang's last column) is left out of the text."))};
  for (Option& option : outputOptions(false)) table.push_back(std::move(option));
  table.push_back(quietOption());
  return table;
}

// The checks run in this order before anything is walked: the output kind, the clash of --include
// with --exclude, the folders given, and whether every folder can be rooted.
int runStats(const Arguments& parser) {
  const std::optional<OutputKind> output = outputKind(parser, false);
  if (!output) return kExitRefused;
  // Both filters at once are refused as a usage error rather than one overriding the other.
  if (parser.isSet(kIncludeOption) && parser.isSet(kExcludeOption))
    return failUsage(QStringLiteral("Give --include or --exclude once."));
  TypeChoice choice = TypeChoice::All;
  QStringList pickList2;
  // After the check above at most one of the two options is set, so this loop sets the choice and
  // pattern list at most once; with neither, every type counts and the list stays empty.
  for (const QString& option : {kIncludeOption, kExcludeOption}) {
    if (!parser.isSet(option)) continue;
    choice = option == kIncludeOption ? TypeChoice::Include : TypeChoice::Exclude;
    pickList2 = typeEntries(parser.value(option));
  }
  const QStringList paths = parser.operands();
  // No folder at all is a usage error; a folder that cannot be used is reported by folderRoots
  // itself, which is why its failure returns without a message here.
  if (paths.isEmpty()) return failUsage(QStringLiteral("No folder given."));
  const std::optional<QList<WalkRoot>> roots = folderRoots(paths);
  if (!roots) return kExitIncomplete;

  // Hidden folders are walked unless --no-hidden is given.
  StatisticsRun run(*roots, TypeFilter(choice, pickList2), !parser.isSet(kNoHiddenOption));
  // A total of zero or less stops the run before walking, with kNoCapacity printed and the
  // incomplete exit code.
  if (run.computePickListTotal() <= 0) {
    printError(kNoCapacity);
    return kExitIncomplete;
  }
  CliProgress progress(parser);
  run.run(progress);
  // A failure reported through the progress ends the command without printing any report.
  if (progress.failed()) return kExitIncomplete;
  if (*output == OutputKind::Json) {
    writeReport(run);
  } else {
    // The disk columns are printed unless lengthsAsked reports that lengths alone were asked for.
    printOut(report(run, !lengthsAsked(parser)));
  }
  return kExitDone;
}

CliCommand statsCommand() {
  return {{QStringLiteral("stats"),
           {},
           QStringLiteral("File statistics of the folders."),
           QStringLiteral("Types, sizes, the three dates, attributes, times of day and, for one folder, cluster "
                          "overhang, as tab-separated sections, each after a line with its title in brackets and a "
                          "heading line. Hidden folders are walked unless --no-hidden is given; what the files take "
                          "on the disk (each file once) follows as the last column or rows."),
           optionTable(),
           {QStringLiteral("PATH..."), QStringLiteral("The folders to count."), Completion::Folder, true}},
          runStats};
}

// Registration happens during static initialization; the flag is kept only so the call is made.
const bool registered = registerCommand(statsCommand);

}  // namespace
}  // namespace tessaly::cli
