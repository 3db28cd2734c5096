#include "page/MatchCalculationDialogs.h"

#include "model/KIVMatchCalculation.h"
#include "page/CSRMLContentView.h"

#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Dialogs/ProgressDialog.h>

#include <Talvo/Source.h>

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// The framework's progress dialog as the model's progress.
class DialogProgress : public MatchProgress
{
public:
    explicit DialogProgress(std::unique_ptr<ProgressDialog> dialog) : mDialog(std::move(dialog)) { }
    void setLabelText(const QString& text) override { mDialog->setLabelText(text); }
    void setValue(int value) override { mDialog->setValue(value); }
    void idle() override { windowRepaints()(); }

private:
    std::unique_ptr<ProgressDialog> mDialog;
};

} // namespace

MatchProgress::Idle windowRepaints()
{
    return [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
}

MatchProgress::Opener progressDialogOn(QWidget* parent)
{
    return [parent](const QString& title, const QString& label,
               int maximum) -> std::unique_ptr<MatchProgress> {
        return std::make_unique<DialogProgress>(
            ProgressDialog::create(parent, title, label, QString(), maximum));
    };
}

void calculate_matches(KIVMatches& matches, CSRMLContentView& subgraphView,
    CompoundContentView& compoundView, LabelKey labelKey, QWidget* parent)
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
    Talvo::Source& structures, const QString& baseLabel, LabelKey labelKey, QWidget* parent,
    unsigned threads)
{
    fillMatches(
        matches, subgraphs, structures, baseLabel, labelKey, progressDialogOn(parent), threads);
}

void persist_compound_names(
    const Talvo::SharedSource& source, LabelKey labelKey, QWidget* parent, unsigned threads)
{
    fillCompoundNames(source, labelKey, progressDialogOn(parent), threads);
}
