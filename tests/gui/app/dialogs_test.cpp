/*
 * Drives the program's dialogs through ScriptedPrompts. Each entry pushed on windows pairs a
 * form's class name with actions on that dialog, and runModal applies them as the form runs;
 * message calls are recorded and read back with callsOf. The tests cover the port chooser's OK and
 * cancel paths, the patch number check, and the labels, layout and remembered choices of the sound
 * creation pages. They also check the about box facts and the bundled help guides.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextBrowser>

#include "app/about_box.h"
#include "app/help_window.h"
#include "app/midi_device_form.h"
#include "app/patch_select_form.h"
#include "app/sound_create_forms.h"
#include "kq7_version.h"
#include "shell_fakes.h"
#include <gtest/gtest.h>

namespace kq7::app::testing {
namespace {

TEST(PortDialog, ListsThePortsAndKeepsTheChoiceOnlyOnOk) {
    const QStringList inputs{"USB MIDI In", "KQ-7 Simulator"};
    const QStringList outputs{"USB MIDI Out", "Synth", "KQ-7 Simulator"};
    // The four ways the dialog can end. Every way except Ok must leave the choice stored earlier.
    enum How { Ok, CancelButton, TitleBar, Escape };
    struct Visit {
        int input, output;  // what the user picks
        How how;
        int storedInput, storedOutput;  // the port indices afterwards
    };
    struct Case {
        const char* what;
        std::vector<Visit> visits;
    };
    // Visits run in order on one form, so a later visit starts from what the earlier one stored.
    // The Esc case has no OK before it and leaves both indices at -1.
    const Case cases[] = {
        {"OK keeps the choice", {{1, 2, Ok, 1, 2}}},
        {"Cancel undoes changes to both lists", {{0, 1, Ok, 0, 1}, {1, 2, CancelButton, 0, 1}}},
        {"closing by the title bar is Cancel", {{1, 0, Ok, 1, 0}, {0, 2, TitleBar, 1, 0}}},
        {"Esc is Cancel", {{1, 2, Escape, -1, -1}}},
        {"Cancel keeps the first port of a list chosen", {{0, 0, Ok, 0, 0}, {1, 1, CancelButton, 0, 0}}},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        TMIDI_DeviceForm form(inputs, outputs);
        auto* in = form.findChild<QComboBox*>("MIDI_IN_CHOICE");
        auto* out = form.findChild<QComboBox*>("MIDI_OUT_CHOICE");
        ASSERT_EQ(in->count(), 2);
        ASSERT_EQ(out->itemText(2), "KQ-7 Simulator");
        EXPECT_EQ(form.windowTitle(), "MIDI　デバイスの選択");
        for (const Visit& v : c.visits) {
            // The action captures v by reference. It runs inside runModal in this same iteration,
            // while v is still the current visit.
            prompts.windows.push_back({"TMIDI_DeviceForm", [&](QDialog& d) {
                                           choose(d, "MIDI_IN_CHOICE", v.input);
                                           choose(d, "MIDI_OUT_CHOICE", v.output);
                                           switch (v.how) {
                                           case Ok: click(d, "OKBtn"); break;
                                           case CancelButton: click(d, "CancelBtn"); break;
                                           case TitleBar: d.close(); break;
                                           case Escape: d.reject(); break;
                                           }
                                       }});
            prompts.runModal(form);
            // After the dialog closes, both the form's stored indices and the combo boxes must
            // show the kept choice.
            EXPECT_EQ(form.inputIndex(), v.storedInput) << c.what;
            EXPECT_EQ(form.outputIndex(), v.storedOutput) << c.what;
            EXPECT_EQ(in->currentIndex(), v.storedInput) << c.what;
            EXPECT_EQ(out->currentIndex(), v.storedOutput) << c.what;
        }
        // allAnswered must hold: every scripted window ran and none was unexpected. Any unexpected
        // windows are listed on failure.
        EXPECT_TRUE(prompts.allAnswered()) << prompts.unexpected.join(", ").toStdString();
        EXPECT_EQ(in->placeholderText(), "MIDI　入力デバイスの選択");
        EXPECT_EQ(out->placeholderText(), "MIDI　出力デバイスの選択");
    }
}

TEST(PatchSelect, RefusesANumberOutsideOneToHundredAndStaysOpen) {
    ScriptedPrompts prompts;
    TPatchSelectForm form(prompts);
    // The first OK with 0 must be refused: the dialog stays open, its field resets to 1, and one
    // message is shown. Then bank item 2 and patch 42 are entered, and OK accepts.
    prompts.windows.push_back({"TPatchSelectForm", [&](QDialog& d) {
                                   d.findChild<QLineEdit*>("PatchEdit")->setText("0");
                                   click(d, "Button1");
                                   EXPECT_TRUE(d.isVisible());
                                   EXPECT_EQ(d.findChild<QLineEdit*>("PatchEdit")->text(), "1");
                                   pick(d, "BankSelect", 2);
                                   d.findChild<QSpinBox*>("UpDown1")->setValue(42);
                                   click(d, "Button1");
                               }});
    EXPECT_EQ(prompts.runModal(form), QDialog::Accepted);
    ASSERT_EQ(prompts.callsOf("message").size(), 1u);
    // The only message call is that one refusal, with its text and title.
    EXPECT_EQ(prompts.callsOf("message")[0], (PromptCall{"message", "入力値が不正です。", "エラー！"}));
    EXPECT_TRUE(form.isAccepted());
    EXPECT_EQ(form.bankValue(), 4);  // User A
    EXPECT_EQ(form.patchNumber(), 42);
}

TEST(SoundCreateWizard, AlgorithmPageShowsNameAndBlocksOfThePickedItem) {
    TSoundCreateForm2 page;
    auto* list = page.findChild<QComboBox*>("AlgorithmType");
    auto* label1 = page.findChild<QLabel*>("Label1");
    auto* label2 = page.findChild<QLabel*>("Label2");
    auto* label3 = page.findChild<QLabel*>("Label3");
    // There are 36 algorithms. Before any pick, the labels describe the first one.
    ASSERT_EQ(list->count(), 36);
    EXPECT_EQ(page.windowTitle(), "アルゴリズムタイプの選択");
    EXPECT_EQ(label1->text(), "AlgorithmType : GUITAR MULTI 1");
    EXPECT_EQ(label3->text(), "使用できるエフェクト: ");
    struct Case {
        int index;
        const char* item;
        const char* label1;
        const char* label2;
    };
    const Case cases[] = {
        {0, "1.  GUITAR MULTI 1", "AlgorithmType : GUITAR MULTI 1",
         "COMPRESSOR/LIMITER , WAH , PREAMP/SP.SIM ,\n 4BAND EQ , NS.SUPRESSOR , MOD , DELAY , CHORUS , REVERB"},
        {5, "6.  ROTARY MULTI", "AlgorithmType : ROTARY MULTI",
         "4BADN EQ , OVER DRIVE , ROTARY , NS.SUPRESSOR , REVERB"},
        {9, "10. ISOLATOR", "AlgorithmType : ISOLATOR", "3BAND ISOLATOR , MOD , DELAY"},
        {21, "22. TAPE ECHO 201", "AlgorithmType : TAPE ECHO 201", "TAPE ECHO201"},
        {35, "36. DELAY CHORUS", "AlgorithmType : DELAY CHORUS", "4BAND EQ , DELAY , CHORUS"},
    };
    page.show();
    for (const Case& c : cases) {
        EXPECT_EQ(list->itemText(c.index), c.item);
        list->setCurrentIndex(c.index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice.
        // It is emitted here so the labels update as they would after a real pick.
        Q_EMIT list->activated(c.index);  // as when the user picks it
        EXPECT_EQ(label1->text(), c.label1);
        EXPECT_EQ(label2->text(), c.label2);
        // Whatever its text, the block list stays at y 60 and from x 140 on, right of its caption
        // and inside the page.
        EXPECT_EQ(label2->y(), 60);
        EXPECT_GE(label2->x(), 140);
        EXPECT_GT(label2->x(), label3->geometry().right()) << "the block list must not overlap its caption";
        EXPECT_LE(label2->geometry().right(), page.width()) << c.item;
    }
    // OK leaves the index; a later Cancel leaves it and the flag clear.
    ScriptedPrompts prompts;
    prompts.windows.push_back({"TSoundCreateForm2", [](QDialog& d) {
                                   choose(d, "AlgorithmType", 21);
                                   click(d, "Button1");
                               }});
    // The OK run keeps index 21 and sets the accepted flag.
    prompts.runModal(page);
    EXPECT_TRUE(page.isAccepted());
    EXPECT_EQ(page.algorithmType(), 21);
    // clearAccepted and selectFirst reset the flag and the shown item. The Cancel run then picks
    // 7, but the stored index stays 21 and the flag stays clear.
    page.clearAccepted();
    page.selectFirst();
    prompts.windows.push_back({"TSoundCreateForm2", [&](QDialog& d) {
                                   EXPECT_EQ(label1->text(), "AlgorithmType : GUITAR MULTI 1")
                                       << "the labels describe the item shown";
                                   choose(d, "AlgorithmType", 7);
                                   click(d, "Button2");
                               }});
    prompts.runModal(page);
    EXPECT_FALSE(page.isAccepted());
    EXPECT_EQ(page.algorithmType(), 21);
}

// Run at 1x and, by a second CTest entry, with QT_SCALE_FACTOR=2.
TEST(SoundCreateWizard, EveryAlgorithmsTextsFitThePage) {
    TSoundCreateForm2 page;
    page.show();
    auto* list = page.findChild<QComboBox*>("AlgorithmType");
    auto* panel = page.findChild<QFrame*>("Panel1");
    auto* label1 = page.findChild<QLabel*>("Label1");
    auto* label2 = page.findChild<QLabel*>("Label2");
    auto* label3 = page.findChild<QLabel*>("Label3");
    auto* ok = page.findChild<QPushButton*>("Button1");
    // The text as the label lays it out: no word wider than the label, no line below it.
    auto expectFits = [](QLabel* label, const std::string& what) {
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                               Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->width()) << what;
        EXPECT_LE(needed.height(), label->height()) << what;
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << what;
    };
    // The caption is fixed at (24, 60) with a 13-pixel font. It must end at x 139 or before, so it
    // stays left of the block list at x 140.
    EXPECT_EQ(label3->pos(), QPoint(24, 60));
    EXPECT_LE(label3->fontMetrics().horizontalAdvance(label3->text()), label3->width());
    EXPECT_LE(label3->geometry().right(), 139) << "the caption ends before the block list";
    EXPECT_EQ(label3->font().pixelSize(), 13);
    EXPECT_TRUE(page.rect().contains(panel->geometry()));
    EXPECT_TRUE(panel->contentsRect().contains(label1->geometry()));
    EXPECT_GT(panel->x(), list->geometry().right());
    // Each algorithm is picked in turn. Both labels must fit, and the block list must stay at
    // (140, 60), within the page width and above the OK button.
    for (int type = 0; type < list->count(); ++type) {
        const std::string item = list->itemText(type).toStdString();
        list->setCurrentIndex(type);
        Q_EMIT list->activated(type);
        expectFits(label1, item + " name");
        expectFits(label2, item + " blocks");
        EXPECT_EQ(label2->pos(), QPoint(140, 60)) << item;
        EXPECT_LE(label2->geometry().right(), page.width() - 1) << item;
        EXPECT_LT(label2->geometry().bottom(), ok->y()) << item;
    }
}

TEST(SoundCreateWizard, TheAlgorithmListDropsDownSixRows) {
    TSoundCreateForm2 page;
    page.show();
    auto* list = page.findChild<QComboBox*>("AlgorithmType");
    // Checks the first item, a middle one and the last.
    for (int current : {0, 20, 35}) {
        list->setCurrentIndex(current);
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible());
        // Counts rows whose whole rectangle lies in the viewport. Exactly six must show, and the
        // chosen row must be at least partly visible.
        int whole = 0;
        for (int row = 0; row < list->count(); ++row)
            if (view->viewport()->rect().contains(view->visualRect(list->model()->index(row, 0)))) ++whole;
        EXPECT_EQ(whole, 6) << "rows shown with item " << current << " chosen";
        EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(list->model()->index(current, 0))))
            << "the chosen item is in view";
        list->hidePopup();
    }
}

TEST(SoundCreateWizard, FirstPageKeepsTheLastChoice) {
    TSoundCreateForm1 page;
    EXPECT_EQ(page.windowTitle(), "パッチの選択");
    ScriptedPrompts prompts;
    // The first visit picks item 1 and presses Next; the second only presses Next. The source
    // reported afterwards therefore comes from the first visit's pick, kept across both runs.
    prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) {
                                   pick(d, "SelectPatch", 1);
                                   click(d, "Next");
                               }});
    prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) { click(d, "Next"); }});
    prompts.runModal(page);
    page.clearAccepted();
    prompts.runModal(page);
    EXPECT_TRUE(page.isAccepted());
    EXPECT_EQ(page.patchSource(), TSoundCreateForm1::DefaultSource);
}

TEST(AboutBox, ShowsTheMachineFacts) {
    const QString host = QString(24, 'h');
    const QString user = QString(24, 'u');
    // 512 × 1024 × 1024 bytes is 524288 KB, which is the Memory text expected below.
    const SystemFacts facts{"6.1.0-18-amd64", "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1", host, user,
                            memoryText(512ull * 1024 * 1024)};
    TAboutBox box(facts);
    EXPECT_EQ(box.windowTitle(), "ﾊﾞｰｼﾞｮﾝ情報");
    const std::pair<const char*, QString> values[] = {
        // The build's one version, as --version and the package give it.
        {"ProductName", "KQ-7 Editor   version " KQ7_VERSION}, {"Win_Version", facts.version},
        {"Build_Number", facts.build},                 {"Computer_Name", host},
        {"User_Name", user},                           {"Memory", "524288KB"},
        {"LicenseLabel", "License GPLv3+: GNU GPL version 3 or later"},
    };
    // Each label named in values must show exactly its text.
    for (const auto& [name, text] : values) EXPECT_EQ(box.findChild<QLabel*>(name)->text(), text) << name;

    // querySystemFacts reads this machine, so only the form of the result is checked. The strings
    // must be non-empty, and memory must be a positive number followed by KB, which chopped(2)
    // removes before parsing.
    const SystemFacts real = querySystemFacts();
    EXPECT_FALSE(real.version.isEmpty());
    EXPECT_FALSE(real.hostName.isEmpty());
    EXPECT_FALSE(real.userName.isEmpty());
    EXPECT_TRUE(real.memory.endsWith("KB"));
    EXPECT_GT(real.memory.chopped(2).toLongLong(), 0);
}

TEST(Help, TheUserGuideIsBundledWithItsScreenshot) {
    HelpWindow help;
    auto* browser = help.findChild<QTextBrowser*>("HelpBrowser");
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    // The browser's plain text must mention each topic of the guide.
    for (const char* topic : {"Getting started", "Creating a sound", "Editing and sending", "Patch Change",
                              "Utility settings", "Files", "Sending a message", "Receiving", "KQ-7 Simulator"})
        EXPECT_TRUE(text.contains(topic)) << topic;
    // Every link inside each guide (the original and the English one) leads to a section
    // of it, and its screenshot is there.
    for (const char* guide : {":/help/index.html", ":/help/index_en.html"}) {
        SCOPED_TRACE(guide);
        QFile file(guide);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        int links = 0;
        // Each in-page link href="#x" needs a matching id="x", and there must be at least one such
        // link.
        for (const auto& m : QRegularExpression("href=\"#([^\"]+)\"").globalMatch(html)) {
            ++links;
            EXPECT_TRUE(html.contains("id=\"" + m.captured(1) + "\"")) << m.captured(1).toStdString();
        }
        EXPECT_GT(links, 0);
        // Only the first img is checked; it must load as an image from the :/help/ resource
        // folder.
        const auto image = QRegularExpression("<img src=\"([^\"]+)\"").match(html);
        ASSERT_TRUE(image.hasMatch());
        EXPECT_FALSE(QImage(":/help/" + image.captured(1)).isNull()) << image.captured(1).toStdString();
    }
}

}  // namespace
}  // namespace kq7::app::testing
