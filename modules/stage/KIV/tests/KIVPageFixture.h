/*
 * A match-page fixture built on WindowTest. SetUp first runs the base setup, which supplies
 * `window`. It then writes three files into a temporary folder: a CSRML file of three one-atom
 * subgraphs, and two SMILES files. Last, it adds a fresh KIVMatchContent to the window. Static
 * helpers read the record ids a source shows and set its SELECTED data. Other helpers stand in for
 * a user's combo choice and look up page and tab actions, so tests can drive and inspect the page
 * directly.
 */
#pragma once

#include "page/CSRMLContentView.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"
#include "page/KIVMatchContent.h"
#include "page/MatchSide.h"
#include "widgets/KIVStatusWidget.h"

#include "WindowFixture.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Contents/TabContent.h>

#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <vector>

// A match page in the main window, with a small subgraph file (carbon,
// oxygen, nitrogen: one atom each) and structure files of known content.
class KIVPageTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // This must come first, because `window` comes from the base setup and the page is added
        // to it below.
        WindowTest::SetUp();
        ASSERT_TRUE(files.isValid());
        subgraphFile = write("atoms.csrml",
            "<csrml><annotationEntity id=\"SSM\" featureKey=\"substructureMatch\"/>"
            "<subgraph id=\"c\" nick=\"Carbon\"><structure id=\"c1\"><annotation entity=\"SSM\"/>"
            "<atom id=\"a1\" element=\"C\" x=\"1\" y=\"1\"/></structure></subgraph>"
            "<subgraph id=\"o\" nick=\"Oxygen\"><structure id=\"o1\"><annotation entity=\"SSM\"/>"
            "<atom id=\"a1\" element=\"O\" x=\"1\" y=\"1\"/></structure></subgraph>"
            "<subgraph id=\"n\" nick=\"Nitrogen\"><structure id=\"n1\"><annotation entity=\"SSM\"/>"
            "<atom id=\"a1\" element=\"N\" x=\"1\" y=\"1\"/></structure></subgraph></csrml>");
        // Carbon hits 0, 1, 2; oxygen 1, 3; nitrogen 2.
        structureFile = write("small.smi", "C methane\nCO methanol\nCN methylamine\nO water\n");
        otherStructureFile = write("other.smi", "CCO ethanol\nN ammonia\n");
        // The page is made without a parent and then handed to the window as one of its contents.
        page = new KIVMatchContent(nullptr);
        window->addContent(page);
    }

    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return path;
    }

    // The record ids a source shows, in order.
    static std::vector<unsigned> shown(const Talvo::SharedSource& source)
    {
        std::vector<unsigned> ids;
        // A null source yields an empty list. Positions whose id cannot be had are skipped, so the
        // list can be shorter than size().
        for (unsigned p = 0; source && p < source->size(); ++p) {
            Talvo::URId id = 0;
            if (source->convertIndexToURId(p, id))
                ids.push_back(id);
        }
        return ids;
    }

    static void select(const Talvo::SharedSource& source, const std::vector<unsigned>& ids)
    {
        void* key = Talvo::Source::getDataKey("SELECTED");
        // Every record's SELECTED is cleared before the given ids are set, so the result is
        // exactly the ids passed. For example, {1, 3} leaves only records 1 and 3 selected, and an
        // empty list clears the selection.
        source->setData(key, NexaBase::ScalarAny<bool>(false));
        for (unsigned id : ids)
            source->setDataByURId(id, key, NexaBase::ScalarAny<bool>(true));
    }

    // The user picks a combo entry.
    static void choose(KIVFilterWidget* frame, int index)
    {
        frame->comboBox()->setCurrentIndex(index);
        // QComboBox emits activated only for user interaction, not for setCurrentIndex, so it is
        // emitted here so the page reacts as it would to a real pick.
        emit frame->comboBox()->activated(index);
    }

    Action* tabAction(TabContent* tab, const char* type) const
    {
        return tab->action(QString::fromLatin1(type), false);
    }
    Action* saveAction(const char* category) const
    {
        // Looks up the page's save action for one category, such as the structure or subgraph
        // side.
        return page->action(QStringLiteral("SAVE_ACTION"), QString::fromLatin1(category), false);
    }

    QTemporaryDir files;
    QString subgraphFile;
    QString structureFile;
    QString otherStructureFile;
    KIVMatchContent* page = nullptr;
};
