#include <QtApplication.h>

#include <NexaBase/Logging.h>

#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

std::string text(const QString& value)
{
    return value.toStdString();
}

// The texts of the failure lines logged while it lives.
class FailureLines : public NexaBase::Logging::Handler
{
public:
    FailureLines() { root()->addHandler(this); }
    ~FailureLines() override { root()->removeHandler(this); }
    std::vector<std::string> texts() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mTexts;
    }

protected:
    void handle_impl(const NexaBase::Logging::Message& m) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (m.level == NexaBase::Logging::FAILURE)
            mTexts.push_back(m.text);
    }

private:
    static NexaBase::Logging::Logger* root()
    {
        return NexaBase::Logging::LoggingManager::instance()->root();
    }
    mutable std::mutex mMutex;
    std::vector<std::string> mTexts;
};

// Throws from its handler of user events: a standard exception, or an int.
class Failing : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("record exploded");
        if (event->type() == QEvent::User + 1)
            throw 42;
        return QObject::event(event);
    }
};

bool send(QObject& receiver, int type)
{
    QEvent event(static_cast<QEvent::Type>(type));
    return QCoreApplication::sendEvent(&receiver, &event);
}

} // namespace

TEST(QtApplicationTest, OneObjectForTheProcess)
{
    QtApplication* application = QtApplication::instance();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(QtApplication::instance(), application);
    EXPECT_EQ(QCoreApplication::instance(), application);
    EXPECT_GE(QCoreApplication::arguments().size(), 1);

    application->setName("Talvo Application Framework");
    EXPECT_EQ(application->name(), "Talvo Application Framework");
    EXPECT_EQ(text(QCoreApplication::applicationName()), "Talvo Application Framework");
}

TEST(QtApplicationTest, IconKeysResolveInTheirSet)
{
    QtApplication* application = QtApplication::instance();
    application->initIcons(QStringLiteral(":/icons/default/zof"));
    application->initIcons(QStringLiteral(":/icons/default/kiv/"));
    application->initIcons(QStringLiteral("/usr/share/somewhere/other"));

    const std::pair<const char*, const char*> cases[] = {
        {"zof|tab_plus.svg", ":/icons/default/zof/tab_plus.svg"},
        {"kiv|list_bullet_arrow.png", ":/icons/default/kiv/list_bullet_arrow.png"},
        {"other|a.png", "/usr/share/somewhere/other/a.png"},
        {"unknown|tab_plus.svg", ""},
        {"ZOF|tab_plus.svg", ""},
        {"tab_plus.svg", ""},
        {"|tab_plus.svg", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(application->icon(QString::fromLatin1(c.first))), c.second) << c.first;

    // Registering a folder of the same last name again moves the set.
    application->initIcons(QStringLiteral(":/elsewhere/other"));
    EXPECT_EQ(text(application->icon(QStringLiteral("other|a.png"))), ":/elsewhere/other/a.png");
}

TEST(QtApplicationTest, ExecReturnsTheExitCode)
{
    QtApplication* application = QtApplication::instance();
    QTimer::singleShot(0, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(application->exec(), 3);
}

// An exception that escapes an event ends at the application object: it is
// logged with its text, told once through the failure handler after the
// event (a further one meanwhile is logged only), and the loop goes on.
TEST(QtApplicationTest, AnExceptionThatEscapesAnEventIsLoggedAndToldOnce)
{
    QtApplication* application = QtApplication::instance();
    FailureLines lines;
    Failing failing;
    std::vector<std::string> told;
    application->setFailureHandler([&](const std::string& text) {
        told.push_back(text);
        EXPECT_FALSE(send(failing, QEvent::User)); // during the box
    });

    EXPECT_FALSE(send(failing, QEvent::User));
    EXPECT_FALSE(send(failing, QEvent::User + 1)); // before the box
    EXPECT_TRUE(told.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(told, std::vector<std::string>{"record exploded"});
    const std::string logged = "An exception escaped the handling of an event: ";
    EXPECT_EQ(lines.texts(),
        (std::vector<std::string>{logged + "record exploded",
            logged + "an exception of unknown type", logged + "record exploded"}));

    // Told again once the box is closed; the loop runs on past a failing
    // timer and ends with its exit code.
    EXPECT_FALSE(send(failing, QEvent::User + 1));
    QCoreApplication::processEvents();
    QTimer failingTimer;
    failingTimer.setSingleShot(true);
    QObject::connect(
        &failingTimer, &QTimer::timeout, [] { throw std::runtime_error("timer exploded"); });
    failingTimer.start(0);
    QTimer::singleShot(20, [] { QCoreApplication::exit(5); });
    EXPECT_EQ(application->exec(), 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(told,
        (std::vector<std::string>{
            "record exploded", "an exception of unknown type", "timer exploded"}));
    EXPECT_EQ(lines.texts().size(), 7u);

    // Without a handler a failure is logged only.
    application->setFailureHandler(nullptr);
    EXPECT_FALSE(send(failing, QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(told.size(), 3u);
    EXPECT_EQ(lines.texts().size(), 8u);
}
