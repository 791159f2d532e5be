#pragma once
#include <QString>
#include <cstdint>

// The checks and names of the export workflow that need no running parts.

// The disc types the workflow burns: "DVD-RW", "DVD+RW", "DVD-R", "DVD+R".
bool IsBurnableDisc(const QString& discType);
// The message that keeps a disc from being burned, or empty for a burnable one:
// "Please insert a blank DVD disc." for "none", else "Not Support <type> Disc. ...".
QString DiscProblem(const QString& discType);

// The folder that holds the VOB files of `path` (in any letter case): the
// path itself, else its "VIDEO_TS" subfolder; empty when neither does.
QString VobFolder(const QString& path);

// The numbered output of a run: counting on from `number`, the first n for
// which neither "DVD<n>" nor "DVD<n>.iso" exists in `workFolder`; the folder
// is created, and so is the image as an empty file, both new (nothing that
// exists is ever reused or emptied). Returns the folder; `number` becomes n.
// Taken numbers are skipped, at most kMaxNumberedFolderTries of them. On
// failure nothing is created, `number` is unchanged and `error` says why; a
// `number` below 0 or at the largest value is refused so.
constexpr int kMaxNumberedFolderTries = 1000;
QString MakeNumberedFolder(const QString& workFolder, int32_t& number, QString* error);
