#pragma once

// What the tests of the match model's calculations share: a subgraph file
// and a structure file written for the case, the scripted fingerprint in
// place of "CalcFingerprint", and the rows, counts and labels of the result
// read back.

#include "KivTestFiles.h"
#include "ScriptedFingerprint.h"
#include "model/KIVMatches.h"
#include "model/LabelKey.h"
#include "model/RecordLabel.h"

#include <Talvo/Source.h>

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class MatchCalculationFiles : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Each test gets its own subgraph file path, hence its own fingerprint
    // key: the scripted calculator is the one that computes it.
    Talvo::SharedSource subgraphs(const QStringList& nicks)
    {
        Talvo::SharedSource s(new Talvo::Source);
        s->append(writeFile(dir, QStringLiteral("a.xml"), csrmlText(nicks)).toStdString());
        return s;
    }
    // One-atom structures of these names; the record at brokenAt unreadable.
    Talvo::SharedSource structures(const std::vector<std::string>& names, int brokenAt = -1)
    {
        std::string text;
        for (std::size_t i = 0; i < names.size(); ++i)
            text += sdRecord(names[i], int(i) == brokenAt);
        Talvo::SharedSource s(new Talvo::Source);
        s->append(writeFile(dir, QStringLiteral("b.sdf"), text).toStdString());
        return s;
    }
    static std::vector<int> row(const KIVMatches& m, unsigned r)
    {
        std::vector<int> out;
        for (unsigned c = 0; c < m.hits.nColumns(); ++c)
            out.push_back(m.hits.at(r, c));
        return out;
    }
    static std::vector<int> counts(const KIVMatches::Counts& v)
    {
        return std::vector<int>(v.begin(), v.end());
    }
    static LabelKey labelKey() { return LabelKey::column(); }
    static QString label(const Talvo::Source& s, unsigned id)
    {
        return recordLabel(s, id, labelKey());
    }

    QTemporaryDir dir;
    ScriptedFingerprintInPlace fingerprint;
};
