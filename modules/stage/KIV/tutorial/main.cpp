// Build-time tool: writes kiv_tutorial.pdf, the tutorial of the "Subgraph
// Match" page, with pictures taken from the page itself while this program
// drives it through the example files.
//   kiv_tutorial OUTPUT.pdf HELP_DIR
// HELP_DIR holds kiv_sample_csrml.xml and kiv_sample_structures.sdf. Run it
// with QT_QPA_PLATFORM=offscreen; it needs no display.

#include "KIVTutorialDocument.h"
#include "KIVTutorialSession.h"

#include "model/FilterEntry.h"
#include "page/KIVMatchContent.h"

#include <QtApplication.h>
#include <CsrmlCalculators/CsrmlCalculators.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The text is wrapped without escaping, so callers pass HTML.
QString bold(const QString& html)
{
    return QStringLiteral("<b>") + html + QStringLiteral("</b>");
}

// An entry of the structure side's filter box, as the box lists it.
QString subgraphEntry(FilterEntry entry)
{
    // With the word "Subgraph", each entry reads as the box lists it, as in the caption
    // "Containing Any Selected Subgraph (OR)".
    return filterEntryText(entry, QStringLiteral("Subgraph"));
}

QString li(const QString& html)
{
    return QStringLiteral("<li>") + html + QStringLiteral("</li>");
}

// The message follows the program name and is converted to the local 8-bit encoding.
void fail(const char* program, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", program, text.toLocal8Bit().constData());
}

// Builds the document in reading order while driving the session, so each picture is taken right
// after the actions its text describes. Later sections rely on the state earlier ones leave. The
// subgraphs picked in section 3 are still selected when section 4 grabs the structure cells, and
// the subgraph filter set in section 5 is set back to no filter in section 6.
void writeTutorial(KIVTutorialSession& session, KIVTutorialDocument& doc)
{
    doc.addText(QStringLiteral(
        "<p>The <b>Subgraph Match</b> page shows files of chemical subgraphs (CSRML files) "
        "beside files of structures, finds which subgraphs occur in which structures, and "
        "lets each side filter and highlight the other. This tutorial walks through the "
        "example files that come with the program: 60 common subgraphs (functional groups, "
        "rings, halogens) and 376 named drug-like structures.</p>"));

    doc.addHeading(QStringLiteral("1. Open the example files"));
    // The start page is brought to the front before the examples are opened, so the first picture
    // shows its entries.
    session.showStartPage();
    doc.addText(QStringLiteral(
        "<p>On the start page (<b>Welcome</b>), choose <b>Open Example Files for Subgraph "
        "Match</b> under <i>Tutorials and Examples</i>. The program switches to the "
        "<b>Subgraph Match</b> page and opens both example files.</p>"));
    // At 0.8 of the text width, the window picture leaves room around it.
    doc.addPicture(session.window(), 0.8, QStringLiteral("The start page with its entries"));
    doc.addText(QStringLiteral(
        "<p>Your own files open the same way: press <b>Open Subgraph File ...</b> in the "
        "empty left tab or <b>Open Structure File ...</b> in the right one, press the "
        "<b>+</b> right of a side's tabs to open a further file, or drag files from the file "
        "manager "
        "onto the page. Subgraph files end in .csrml or .xml; structure files are SD files "
        "(.sdf, .sd), Mol files (.mol) and SMILES files (.smi). Every file opens in a tab "
        "of its own, and every subgraph file is matched against every structure file as "
        "soon as both are open.</p>"));

    // The examples are opened before the next heading, so that section's picture shows both files
    // loaded.
    session.openExamples();
    // true puts this section on a new page.
    doc.addHeading(QStringLiteral("2. Read the page"), true);
    doc.addPicture(session.window(), 1.0,
        QStringLiteral("Subgraphs on the left, structures on the right, each with its status "
                       "line"));
    doc.addText(QStringLiteral("<ul>") +
        li(QStringLiteral("Each cell shows one record with its name at the top. The small "
                          "number at the top right is its position in the file.")) +
        li(QStringLiteral("The number at the bottom left is the <b>hit number</b>: under a "
                          "subgraph, how many structures contain it; under a structure, how "
                          "many subgraphs it contains.")) +
        li(QStringLiteral("The status line at the bottom of each side tells how many records "
                          "are <b>Loaded</b> and <b>Selected</b>, how many are shown when a "
                          "filter acts (<b>Matched</b>), and the <b>Coverage</b>: the "
                          "subgraphs found in at least one structure, or the structures "
                          "that contain at least one subgraph.")) +
        li(QStringLiteral("At the right of each tab bar, three buttons act on the side's "
                          "selection: the first inverts it among the records shown, the "
                          "second unselects every record, the third selects every record, "
                          "also those a filter hides. The cross beside them closes the file "
                          "of the tab in front.")) +
        li(QStringLiteral("Below each grid, the arrow buttons go to the first record, back "
                          "a page, a row or one record, and as far forwards up to the last "
                          "record. The box between them shows the current record and how "
                          "many are shown; type a number and press Return to go there. The "
                          "scroll bar at the right and the mouse wheel scroll the grid.")) +
        QStringLiteral("</ul>"));

    doc.addHeading(QStringLiteral("3. Select subgraphs and filter the structures"));
    doc.addText(
        QStringLiteral(
            "<p>Click a cell to select it; Ctrl+click adds a cell to the selection or takes it "
            "away. Either click makes that cell the starting point of a range, and Shift+click "
            "selects the cells from the starting point to the one clicked (when a filter has "
            "hidden the starting point since, from the current cell, framed by a dashed "
            "line). The arrow keys, Page Up, Page Down, Home and End move the current cell, "
            "select it alone and make it the starting point; with Shift they select the cells "
            "from the starting point to the cell they reach, as Shift+click does, and leave the "
            "starting point where it is; with Ctrl they only move the current cell. Space "
            "selects or unselects the current cell and makes it the starting point, Ctrl+A "
            "selects every cell shown. Here <i>Phenol</i> and <i>Carboxylic Acid</i> are "
            "selected: their cells take their own colour.</p>"
            "<p>The box <b>Filter Structures</b> below the subgraphs decides which structures "
            "are shown for the selected subgraphs:</p><ul>") +
        li(bold(subgraphEntry(FilterEntry::ContainingAll)) +
            QStringLiteral(": structures that contain every selected subgraph (the setting "
                           "when the page opens);")) +
        li(bold(subgraphEntry(FilterEntry::ContainingAny)) +
            QStringLiteral(": structures that contain at least one of them;")) +
        li(bold(subgraphEntry(FilterEntry::NotContainingAll)) + QStringLiteral(" and ") +
            bold(subgraphEntry(FilterEntry::NotContainingAny)) +
            QStringLiteral(": the remaining structures of the two entries above;")) +
        li(bold(subgraphEntry(FilterEntry::NoFilter)) + QStringLiteral(": every structure.")) +
        QStringLiteral("</ul><p>As long as nothing is selected, every entry shows all "
                       "structures.</p>"));
    // The text and caption call these cells Phenol and Carboxylic Acid, so the positions depend on
    // the order of the example subgraph file.
    session.pickSubgraphs({1, 5});
    // The filter entry is chosen after the picks, so the structures shown are filtered by these
    // two subgraphs.
    session.chooseStructureFilter(FilterEntry::ContainingAny);
    doc.addPicture(session.window(), 1.0,
        QStringLiteral("Phenol and Carboxylic Acid selected, the structures filtered by "
                       "\"Containing Any Selected Subgraph (OR)\""));

    doc.addHeading(QStringLiteral("4. See where a subgraph matches"));
    doc.addText(QStringLiteral(
        "<p>In every structure shown, the atoms and bonds that a selected subgraph matches "
        "are covered in that subgraph's colour; where two matches overlap, both colours show. "
        "Hydrogens that belong to a match are drawn as atoms, so that the H of a matched "
        "O-H is covered too. The hit number under each structure counts all subgraphs it "
        "contains, selected or not.</p>"));
    // Four cells of the top row are enough to show the match colours at a readable size.
    doc.addPicture(session.structureCells(4), 0.85,
        QStringLiteral("Matched atoms, each in the colour of its subgraph"));

    doc.addHeading(QStringLiteral("5. The other way round: select structures"), true);
    doc.addText(QStringLiteral(
        "<p>Select structures in the right side and choose an entry of <b>Filter "
        "Subgraphs</b> below them: the subgraphs are then filtered by the selected "
        "structures, with the same four entries. Only one side is filtered by a selection "
        "at a time: choosing an entry on one side sets the other side back to <b>No "
        "Filter</b>. Here the first two structures are selected and the subgraphs filtered "
        "by <b>Containing Any Selected Structure (OR)</b>: the left side shows every "
        "subgraph that occurs in one of them, and the selected structures show their "
        "matches.</p>"));
    // The first two structures are picked plainly and with Ctrl, so both end up selected.
    session.pickStructures({0, 1});
    session.chooseSubgraphFilter(FilterEntry::ContainingAny);
    doc.addPicture(session.window(), 1.0,
        QStringLiteral("Two structures selected, the subgraphs filtered by them"));
    doc.addText(QStringLiteral(
        "<p>When neither side is filtered by a selection, selecting on one side highlights "
        "the matching records of the other. A right click on the label of a <b>Filter</b> "
        "box offers <b>Switch \"Filter by Selection\" GUI Elements</b>, which moves both "
        "boxes to the other side.</p>"));

    doc.addHeading(QStringLiteral("6. Filter by name"));
    // The selection filter of section 5 is cleared first, so that the picture shows the name
    // filter's effect.
    session.chooseSubgraphFilter(FilterEntry::NoFilter);
    // The typed text matches the picture's caption below.
    session.typeStructurePattern(QStringLiteral("azepam"));
    doc.addText(QStringLiteral(
        "<p>Type into <b>Filter Structures by Name</b> (or <b>Filter Subgraphs by Name</b>) "
        "to show only the records whose name contains the text; upper and lower case are "
        "the same. <b>?</b> stands for any one character and <b>*</b> for any sequence of "
        "characters: <i>p*ane</i> finds propane and pentane. The matching part of each "
        "name is marked. A name filter and a selection filter act together.</p>"));
    doc.addPicture(session.structureCells(4), 0.85,
        QStringLiteral("Structures whose name contains \"azepam\""));

    doc.addHeading(QStringLiteral("7. Save and copy"));
    doc.addText(
        QStringLiteral(
            "<p>While the page is shown, the <b>TALVO</b> button at the top left offers:</p><ul>") +
        li(QStringLiteral("<b>Save Structures As ...</b>: the structures shown, in their "
                          "order, written exactly as they stand in the file they came from "
                          "and in its format;")) +
        li(QStringLiteral("<b>Save Structure Names As ...</b> and <b>Save Subgraph Names As "
                          "...</b>: the names of the records shown, one per line.")) +
        QStringLiteral(
            "</ul><p>Saving over an existing file replaces it only once every record was "
            "written. To copy one record, move the mouse over its cell and press the copy "
            "icon in the cell's lower right corner: <b>Copy Structure</b> puts its text on the "
            "clipboard, <b>Copy Structure Name</b> its name (and likewise for "
            "subgraphs).</p>"
            "<p>To close a file, bring its tab to the front and press the cross at the right "
            "of the tab bar; its matches go with it.</p>"));
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong usage exits with 2, and every failure during the run exits with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.pdf HELP_DIR\n", argv[0]);
        return 2;
    }
    // The application object must already exist when main starts, because the session builds
    // widgets through it.
    QtApplication* application = QtApplication::instance();
    if (!application) {
        fail(argv[0], QStringLiteral("no application object"));
        return 1;
    }
    // What the core library's module loader does in the program: the CSRML
    // reader and the match calculators come from their module.
    Talvo::registerCsrmlCalculators();
    // Arguments are decoded from the local 8-bit encoding, matching how fail encodes its output.
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString helpDir = QString::fromLocal8Bit(argv[2]);

    // A user folder of its own, so that the start page lists no recently
    // used files and no history of the builder's is touched.
    QTemporaryDir userDir;
    if (!userDir.isValid()) {
        fail(argv[0], QStringLiteral("no temporary folder"));
        return 1;
    }
    // The folder is set before the session is created.
    qputenv("TALVO_USER_DIR", QFile::encodeName(userDir.path()));

    KIVTutorialDocument doc(QStringLiteral("KIV Tutorial: the Subgraph Match Page"));
    {
        // The window size fixes the pixel size of every picture. The session ends with this block,
        // so the window is destroyed before the PDF is written from the images already copied into
        // doc.
        KIVTutorialSession session(helpDir, QSize(1200, 760));
        writeTutorial(session, doc);
        // Any error box raised during the walk fails the run, even though the pictures were taken.
        if (!session.errors().isEmpty()) {
            fail(argv[0], session.errors().join(QLatin1Char('\n')));
            return 1;
        }
        // Without both current views the examples did not open, and the pictures would show empty
        // tabs.
        if (!session.page()->currentSubgraphView() || !session.page()->currentCompoundView()) {
            fail(argv[0], QStringLiteral("the example files did not open from ") + helpDir);
            return 1;
        }
    }

    // Written beside the target and moved over it, so that a failed run
    // leaves no half-written tutorial behind.
    const QString part = output + QStringLiteral(".part");
    QString error;
    // The PDF is first written under the .part name.
    if (!doc.writePdf(part, error)) {
        // A partly written .part file is removed before the failure is reported.
        QFile::remove(part);
        fail(argv[0], QStringLiteral("cannot write ") + part + QStringLiteral(": ") + error);
        return 1;
    }
    // QFile::rename does not replace an existing file, so the old tutorial is removed first.
    QFile::remove(output);
    // A failed rename is reported with the target's name.
    if (!QFile::rename(part, output)) {
        fail(argv[0], QStringLiteral("cannot write ") + output);
        return 1;
    }
    return 0;
}
