// main() for test programs that need a QApplication (windows, timers, queued signals).
// The texts are the original Japanese ones, whatever the machine's locale; with
// KQ7_TEST_LANGUAGE=en the program's English translation is installed instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTranslator english;
    if (qgetenv("KQ7_TEST_LANGUAGE") == "en") {
        if (!english.load(QStringLiteral(KQ7_TRANSLATIONS_DIR "/kq7-editor_en.qm"))) {
            std::fprintf(stderr, "no English translation in %s\n", KQ7_TRANSLATIONS_DIR);
            return 2;
        }
        QCoreApplication::installTranslator(&english);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
