#include <QtApplication.h>

#include <QTimer>
#include <gtest/gtest.h>

namespace {

std::string text(const QString& value)
{
    return value.toStdString();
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
