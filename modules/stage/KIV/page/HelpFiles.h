#pragma once

#include <QString>

// The files of the help folder that the match page's start page entries
// open: the tutorial, handed to the desktop's viewer, and the two sample
// files. A file that is missing, or that no viewer opens, is told in the
// error box.
class HelpFiles
{
public:
    static const char* const Tutorial;
    static const char* const SampleSubgraphs;
    static const char* const SampleStructures;

    // The file of that name in the help folder.
    static QString path(const char* name);
    // Hands the tutorial to the desktop.
    static void openTutorial();
    // The path of the help file when it is a file; else the box tells it
    // is missing and the path is empty.
    static QString existing(const char* name);
};
