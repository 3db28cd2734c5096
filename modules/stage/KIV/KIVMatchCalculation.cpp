#include "KIVMatchCalculation.h"

#include "CSRMLContentView.h"
#include "Contents/CompoundContentView.h"
#include "ProgressDialog.h"

#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/VectorAny.h>
#include <NexaBase/WrongTypeException.h>
#include <Talvo/CalculatorDescription.h>
#include <Talvo/ChemObj.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <QFileInfo>

#include <string>

namespace {

// The record's name for the label column: its "M_NAME" or the empty text.
void storeName(Talvo::Source& source, Talvo::URId id, const Talvo::Source::Ref& ref,
    const Talvo::PropertyKey& nameKey, void* labelKey)
{
    const NexaBase::Any* name = ref->searchProperty(nameKey, true);
    if (name)
        source.setDataByURId(id, labelKey, *name);
    else
        source.setDataByURId(id, labelKey, NexaBase::ScalarAny<std::string>(std::string()));
}

} // namespace

void calculate_matches(KIVMatches& matches, CSRMLContentView& subgraphView,
    CompoundContentView& compoundView, void* labelKey, QWidget* parent)
{
    const Talvo::SharedSource subgraphs = subgraphView.source();
    const Talvo::SharedSource structures = compoundView.source();
    if (!subgraphs || !structures)
        return;
    const QString base = subgraphView.contentLabel() + QStringLiteral(" versus ") +
        compoundView.contentLabel() + QStringLiteral("\n");
    calculate_matches(matches, *subgraphs, *structures, base, labelKey, parent);
}

void calculate_matches(KIVMatches& matches, const Talvo::Source& subgraphs,
    Talvo::Source& structures, const QString& base, void* labelKey, QWidget* parent)
{
    Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
    const Talvo::PropertyKey nameKey = manager.getReadPropertyKey("M_NAME");
    Talvo::CalculatorDescription description =
        manager.createCalculatorDescription("CalcFingerprint", "1.0");
    NexaBase::Any* file = description.getParameter("CSRML_FILE");
    auto* text = dynamic_cast<NexaBase::AnyDataHolder<std::string>*>(file);
    if (!text)
        throw NexaBase::WrongTypeException(
            file ? file->getBaseTypeString() : std::string("none"), typeid(std::string), "");
    text->setValue(subgraphs.path());
    const Talvo::PropertyKey fingerprintKey =
        manager.getCalculablePropertyKey("M_FINGERPRINT", description);

    if (subgraphs.empty() || structures.empty())
        return;

    const unsigned rows = structures.maxURId() + 1;
    const unsigned columns = subgraphs.maxURId() + 1;
    matches.hits.resize(rows, columns);
    matches.structureHitCounts.resize(rows, 0);
    matches.subgraphHitCounts.resize(columns, 0);

    std::unique_ptr<ProgressDialog> progress = ProgressDialog::create(parent,
        QStringLiteral("Precalculating Matches"), base, QString(), int(structures.maxURId()));

    bool copyNames = true;
    for (Talvo::URId k = 0; k < structures.maxURId() + 1; ++k) {
        const QString j = QString::number(k + 1);
        const Talvo::Source::Ref ref = structures.getRefByURId(k);
        if (!ref.valid() || !ref.chemObj()) {
            progress->setLabelText(base + QStringLiteral("Skipped invalid Structure ") + j);
        } else {
            progress->setLabelText(base + QStringLiteral("Processing Structure ") + j);
            try {
                if (copyNames) {
                    if (structures.hasDataByURId(k, labelKey))
                        copyNames = false;
                    else
                        storeName(structures, k, ref, nameKey, labelKey);
                }
                const auto* bits =
                    dynamic_cast<const NexaBase::VectorAny*>(ref->getProperty(fingerprintKey));
                if (!bits)
                    throw NexaBase::RuntimeException("the fingerprint is no list of truth values");
                for (unsigned i = 0; i < bits->size() && i < columns; ++i) {
                    const auto* bit = dynamic_cast<const NexaBase::ScalarAny<bool>*>(&(*bits)[i]);
                    if (!bit)
                        throw NexaBase::RuntimeException(
                            "the fingerprint is no list of truth values");
                    matches.hits(k, i) = bit->toBool() ? 1 : 0;
                }
            } catch (...) {
                progress->setLabelText(base + QStringLiteral("Structure ") + j +
                    QStringLiteral(" could not be processed, skipped."));
            }
        }
        progress->setValue(int(k));
    }

    // Counted afresh, so that a record filled again is not counted twice.
    matches.matchedStructures = 0;
    matches.matchedSubgraphs = 0;
    for (unsigned r = 0; r < rows; ++r) {
        int sum = 0;
        for (unsigned c = 0; c < columns; ++c)
            sum += matches.hits.at(r, c);
        matches.structureHitCounts[r] = sum;
        if (sum > 0)
            ++matches.matchedStructures;
    }
    for (unsigned c = 0; c < columns; ++c) {
        int sum = 0;
        for (unsigned r = 0; r < rows; ++r)
            sum += matches.hits.at(r, c);
        matches.subgraphHitCounts[c] = sum;
        if (sum > 0)
            ++matches.matchedSubgraphs;
    }
}

void persist_compound_names(const Talvo::SharedSource& source, void* labelKey, QWidget* parent)
{
    if (!source)
        return;
    const QString fileName = QFileInfo(QString::fromStdString(source->path())).fileName();
    std::unique_ptr<ProgressDialog> progress = ProgressDialog::create(parent,
        QStringLiteral("Scanning Structure Names"), QString(), QString(), int(source->maxURId()));
    const Talvo::PropertyKey nameKey =
        Talvo::PropertyManager::instance().getReadPropertyKey("M_NAME");
    for (Talvo::URId i = 0; i < source->maxURId() + 1; ++i) {
        const QString j = QString::number(i + 1);
        const Talvo::Source::Ref ref = source->getRefByURId(i);
        if (!ref.valid() || !ref.chemObj()) {
            progress->setLabelText(QStringLiteral("Skipping invalid structure ") + j +
                QStringLiteral(" in file ") + fileName);
        } else {
            storeName(*source, i, ref, nameKey, labelKey);
            progress->setLabelText(QStringLiteral("Processing Structure ") + j +
                QStringLiteral(" in file ") + fileName);
        }
        progress->setValue(int(i));
    }
}
