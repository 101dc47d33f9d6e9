#include "app/QtPlatform.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Start, EventLoopStartsAndQuitsCleanly)
{
    QTimer::singleShot(0, [] { QApplication::quit(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(Start, QtPlatformAnswersLocaleAndTicks)
{
    QtPlatform desktop;
    char sep = desktop.decimalSeparator();
    EXPECT_TRUE(sep == '.' || sep == ',');
    EXPECT_EQ(desktop.language().size(), 2u);
    EXPECT_GE(desktop.ticks(), 0);
}

#include "app/Translations.h"
#include "common/Catalogue.h"

TEST(Start, FrenchTextsComeFromTheProgramsResources)
{
    EXPECT_GT(Translations::load("fr"), 200u);
    EXPECT_EQ(Catalogue::text("Module1.erreur01", "fr"), "Valeur numérique incorrecte");
    EXPECT_EQ(Translations::load("xx"), 0u);
    Catalogue::clearTranslations();
}
