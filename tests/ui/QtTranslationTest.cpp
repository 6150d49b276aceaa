#include "app/QtTranslation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Its own main, without the catalogue the other widget tests load: what a
// QtTranslation changes is seen in the texts Qt hands to its dialogs.
namespace {

QString QtOkText() {
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

TEST(QtTranslation, ChineseWhileItLivesEnglishAfter) {
    ASSERT_EQ(QtOkText(), QStringLiteral("OK"));
    const QLocale before;
    {
        const QtTranslation chinese;
        EXPECT_NE(QtOkText(), QStringLiteral("OK"));
        EXPECT_EQ(QLocale().language(), QLocale::Chinese);
        EXPECT_EQ(QLocale().territory(), QLocale::China);
    }
    EXPECT_EQ(QtOkText(), QStringLiteral("OK"));
    EXPECT_EQ(QLocale(), before);
}

TEST(QtTranslation, AMissingCatalogueLeavesQtsEnglishTexts) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QLocale before;
    {
        const QtTranslation missing(empty.path());
        EXPECT_EQ(QtOkText(), QStringLiteral("OK"));
        EXPECT_EQ(QLocale().language(), QLocale::Chinese);
        // One that finds its catalogue still works beside it.
        const QtTranslation found;
        EXPECT_NE(QtOkText(), QStringLiteral("OK"));
    }
    EXPECT_EQ(QtOkText(), QStringLiteral("OK"));
    EXPECT_EQ(QLocale(), before);
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
