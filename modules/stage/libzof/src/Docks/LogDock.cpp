/*
 * Lays out a level slider, its label and a table view over a LogModel, and ties the slider to the
 * core library's root logger. Moving the slider off position 1 sets the model's and the root
 * logger's level, and adds the model as a root handler once. Moving back to 1, replacing the model
 * or destroying the dock calls detach, which removes the handler and restores the root level saved
 * at construction. The static helpers map slider positions to levels and back, and levels to label
 * text.
 */
#include "Docks/LogDock.h"

#include "Docks/LogModel.h"

#include <NexaBase/Logging/Logger.h>
#include <NexaBase/Logging/LoggingManager.h>

#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QTableView>

#include <algorithm>

namespace {

const char* const style_LogDockLabel = "QLabel { font-size: 11px; }";
const char* const style_LogDockView = " QTableView { border: none; font-size: 11px; } ";

NexaBase::Logging::Logger* rootLogger()
{
    return NexaBase::Logging::LoggingManager::instance()->getLogger("");
}

} // namespace

LogDock::LogDock()
    : DockPage(QStringLiteral("Log"), QStringLiteral("LOG")),
      mLevelLabel(nullptr),
      mSlider(nullptr),
      mView(nullptr),
      mModel(nullptr),
      mAttached(false),
      mSavedLevel(0)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);
    auto* caption = new QLabel(QStringLiteral("Level"), this);
    caption->setStyleSheet(QString::fromLatin1(style_LogDockLabel));
    row->addWidget(caption);

    mSlider = new QSlider(Qt::Horizontal, this);
    // Position 1 means Off; positions 2 to 6 go through levelOfPosition. The slider stays disabled
    // until a model is set.
    mSlider->setRange(1, 6);
    mSlider->setSingleStep(1);
    mSlider->setPageStep(1);
    mSlider->setEnabled(false);
    connect(mSlider, &QSlider::valueChanged, this, &LogDock::levelChanged);
    row->addWidget(mSlider);

    mLevelLabel = new QLabel(this);
    mLevelLabel->setStyleSheet(QString::fromLatin1(style_LogDockLabel));
    // Wide enough for "Warning", so the row does not shift as the label text changes.
    mLevelLabel->setMinimumWidth(
        QFontMetrics(mLevelLabel->font()).horizontalAdvance(QStringLiteral("Warning")));
    mLevelLabel->setText(QStringLiteral("Off"));
    row->addWidget(mLevelLabel);
    layout->addLayout(row);

    mView = new QTableView(this);
    mView->verticalHeader()->hide();
    mView->setStyleSheet(QString::fromLatin1(style_LogDockView));
    layout->addWidget(mView);

    // Saved once, at construction; detach puts this level back, overwriting any level set on the
    // root logger since.
    mSavedLevel = rootLogger()->level();
}

LogDock::~LogDock()
{
    detach();
}

void LogDock::setLogModel(LogModel* model)
{
    // A model that listens must not stay registered once the dock lets go
    // of it: its owner may delete it at any time after.
    if (model != mModel)
        detach();
    mModel = model;
    mView->setModel(model);
    if (!model) {
        mSlider->setEnabled(false);
        return;
    }
    const unsigned level = model->level();
    {
        // Blocked so that showing the model's level does not run levelChanged, which would attach
        // the model to the root logger.
        const QSignalBlocker blocker(mSlider);
        mSlider->setValue(positionOfLevel(level));
    }
    mSlider->setEnabled(true);
    mLevelLabel->setText(levelText(level));
}

LogModel* LogDock::logModel() const
{
    return mModel;
}

QSlider* LogDock::levelSlider() const
{
    return mSlider;
}

QLabel* LogDock::levelLabel() const
{
    return mLevelLabel;
}

QTableView* LogDock::logView() const
{
    return mView;
}

bool LogDock::isAttached() const
{
    return mAttached;
}

unsigned LogDock::levelOfPosition(int position)
{
    // Example: position 3 gives 70 - 30 = 40 and position 6 gives 10; positions above 6 are
    // clamped to 6 and also give 10.
    if (position <= 1)
        return 0;
    return static_cast<unsigned>(70 - 10 * std::min(position, 6));
}

int LogDock::positionOfLevel(unsigned level)
{
    if (level == 0)
        return 1;
    // Example: level 40 gives (70 - 40) / 10 = 3 and level 5 gives 6. Levels above 70 count as 70,
    // which gives 0 and is clamped up to 1 (Off).
    const int position = (70 - static_cast<int>(std::min(level, 70u))) / 10;
    return std::max(1, std::min(6, position));
}

QString LogDock::levelText(unsigned level)
{
    if (level == 0)
        return QStringLiteral("Off");
    const QString name =
        QString::fromStdString(NexaBase::Logging::LoggingManager::levelName(level)).toLower();
    return name.left(1).toUpper() + name.mid(1);
}

void LogDock::levelChanged(int position)
{
    // Position 1 detaches even when no model is set; the label shows Off at once.
    if (position <= 1) {
        mLevelLabel->setText(QStringLiteral("Off"));
        detach();
        return;
    }
    // The slider is enabled only with a model.
    if (!mModel)
        return;
    const unsigned level = levelOfPosition(position);
    mLevelLabel->setText(levelText(level));
    mModel->setLevel(level);
    rootLogger()->setLevel(level);
    // Added only on the first move off Off; later moves just change the levels, so the model is
    // never registered twice.
    if (!mAttached) {
        rootLogger()->addHandler(mModel);
        mAttached = true;
    }
}

void LogDock::detach()
{
    if (!mAttached)
        return;
    // mModel is still the attached model here, because setLogModel detaches before replacing it.
    rootLogger()->removeHandler(mModel);
    rootLogger()->setLevel(mSavedLevel);
    mAttached = false;
}
