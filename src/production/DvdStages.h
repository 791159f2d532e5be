#pragma once
#include <QString>

class TDovodAZI;

// The stages of a full DVD run after which the production thread checks
// Cancelled: the menu video with its button subpictures, the authoring of the
// DVD folder and the ISO image. They write where the production object says
// (TDovodAZI::RunFile and the like); the run's folder takes the work files
// away at its end. Each stage
// that fails records why on the production object (TDovodAZI::Fail) with the
// tool's own last lines, and returns false.
class DvdStages {
public:
    // Still menu frame encoded for the length of the menu music, the button
    // highlight picture and its description, multiplexed by `spumux` into
    // the menu video file. MenuAdjust is loaded from the menu picture's side file
    // first. A cancel ends the encoding early; the rest still runs.
    static bool MakeMenuVideo(TDovodAZI& production);
    // Writes "dvd.xml" and runs `dvdauthor` into the authoring folder, which must be new
    // or empty (the tool adds a title set to a used folder).
    static bool AuthorDvdFolder(TDovodAZI& production);
    // Packs the authoring folder into the image file with `mkisofs` (or `genisoimage`), and keeps
    // the command in the trace file "a.ini".
    static bool MakeIsoImage(TDovodAZI& production);
    // Deletes a file or a folder with everything in it; false when something stays.
    static bool DeleteFolder(const QString& path);

    // The volume label of the image for a disc name: ISO 9660 d-characters
    // (A-Z, 0-9, "_"), letters without their accents, other characters as
    // "_", at most 32; "DVD" when nothing is left.
    static QString VolumeLabel(const QString& discName);

    // The image maker in the tool folder: "mkisofs" where it exists, else "genisoimage".
    static QString IsoTool(const QString& toolFolder);
};
