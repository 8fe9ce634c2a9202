/*
 * Switches the program's windows between their Japanese source texts and the English translation.
 * LanguageSwitch installs either the program's English QTranslator or Qt's Japanese one and
 * records the language in a file-wide variable that runningLanguage reads. For windows already
 * open, retranslateOpenWindows looks each shown text up in a table built once from the
 * translation's source file, in either direction, and replaces what matches. The remaining
 * functions map the user's preferred languages and the settings keys to a language.
 */
#include "app/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>

namespace kq7::app {

namespace {

const QString kProgramTranslation = QStringLiteral(":/translations/kq7-editor_en.qm");
// The source of the same translation, read for the pairs of texts (QTranslator lists none).
const QString kTranslationSource = QStringLiteral(":/translations/kq7-editor_en.ts");

// Japanese before any apply, since the source texts are Japanese; the LanguageSwitch destructor
// sets it back.
Language running = Language::Japanese;

// Japanese text -> English text, for every finished translation.
const QHash<QString, QString>& englishOf() {
    // Built on first call and kept for the program's life; an unreadable source gives an empty
    // table, and retranslation then changes nothing.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> pairs;
        QFile file(kTranslationSource);
        if (!file.open(QIODevice::ReadOnly)) return pairs;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement()) continue;
            if (xml.name() == QLatin1String("source")) {
                // Each translation element pairs with the source element read just before it.
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // A translation carrying any type attribute, such as unfinished or obsolete, is
                // left out; only untyped ones count as finished.
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                const QString translation = xml.readElementText();
                // Empty translations and ones equal to their source are skipped; a source seen
                // twice keeps its last translation, as insert replaces.
                if (finished && !translation.isEmpty() && translation != source) pairs.insert(source, translation);
            }
        }
        return pairs;
    }();
    return table;
}

const QHash<QString, QString>& japaneseOf() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> pairs;
        const QHash<QString, QString>& english = englishOf();
        // Inverts the English table; when two Japanese texts share one English text, only the one
        // met last in the hash's order is kept.
        for (auto it = english.begin(); it != english.end(); ++it) pairs.insert(it.value(), it.key());
        return pairs;
    }();
    return table;
}

}  // namespace

Language languageFor(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) return Language::English;
    // Only the first preferred language decides, compared without case: "ja-JP" and "JA_jp" give
    // Japanese, "jam" does not.
    const QString first = uiLanguages.first().toLower();
    const bool japanese = first == QLatin1String("ja") || first.startsWith(QLatin1String("ja-")) ||
                          first.startsWith(QLatin1String("ja_"));
    return japanese ? Language::Japanese : Language::English;
}

Language resolveLanguage(LanguageChoice choice, const QStringList& uiLanguages) {
    switch (choice) {
    case LanguageChoice::Japanese: return Language::Japanese;
    case LanguageChoice::English: return Language::English;
    case LanguageChoice::System: break;
    }
    return languageFor(uiLanguages);
}

QString languageChoiceKey(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::Japanese: return QStringLiteral("ja");
    case LanguageChoice::English: return QStringLiteral("en");
    case LanguageChoice::System: break;
    }
    return QStringLiteral("system");
}

LanguageChoice languageChoiceFromKey(const QString& key) {
    if (key == QLatin1String("ja")) return LanguageChoice::Japanese;
    if (key == QLatin1String("en")) return LanguageChoice::English;
    return LanguageChoice::System;
}

Language runningLanguage() { return running; }

LanguageSwitch::LanguageSwitch() = default;

LanguageSwitch::~LanguageSwitch() {
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    // With both translators gone the texts are the Japanese sources again, so the recorded
    // language follows.
    running = Language::Japanese;  // the source texts again
}

bool LanguageSwitch::apply(Language language) {
    // Both translators are removed and freed before either is made, so at most one is installed; a
    // failed load leaves none installed.
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    program_.reset();
    qt_.reset();
    // Set before loading, so runningLanguage reports the requested language whether or not the
    // load succeeds.
    running = language;
    bool loaded = true;
    if (language == Language::English) {
        // The program's texts are Japanese in the source; Qt's own are English already.
        program_ = std::make_unique<QTranslator>();
        loaded = program_->load(kProgramTranslation);
        if (loaded) QCoreApplication::installTranslator(program_.get());
    } else {
        // Qt's own texts (file dialogs, standard buttons) from the system's Qt translations.
        qt_ = std::make_unique<QTranslator>();
        // Looks for qtbase with "_" and the Japanese locale's name appended, in Qt's translations
        // folder.
        loaded = qt_->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (loaded) QCoreApplication::installTranslator(qt_.get());
    }
    return loaded;
}

namespace {

template <typename Get, typename Set>
void retranslate(const QHash<QString, QString>& table, Get get, Set set) {
    // An empty text is never looked up, and a text missing from the table stays unchanged.
    const QString text = get();
    if (text.isEmpty()) return;
    const auto it = table.constFind(text);
    if (it != table.constEnd()) set(it.value());
}

void retranslateAction(const QHash<QString, QString>& table, QAction* action) {
    retranslate(table, [&] { return action->text(); }, [&](const QString& t) { action->setText(t); });
    retranslate(table, [&] { return action->toolTip(); }, [&](const QString& t) { action->setToolTip(t); });
}

void retranslateWidget(const QHash<QString, QString>& table, QWidget* w) {
    retranslate(table, [&] { return w->windowTitle(); }, [&](const QString& t) { w->setWindowTitle(t); });
    retranslate(table, [&] { return w->toolTip(); }, [&](const QString& t) { w->setToolTip(t); });
    retranslate(table, [&] { return w->accessibleName(); }, [&](const QString& t) { w->setAccessibleName(t); });
    for (QAction* action : w->actions()) retranslateAction(table, action);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        retranslate(table, [&] { return label->text(); }, [&](const QString& t) { label->setText(t); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        retranslate(table, [&] { return button->text(); }, [&](const QString& t) { button->setText(t); });
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        retranslate(table, [&] { return box->title(); }, [&](const QString& t) { box->setTitle(t); });
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
        retranslate(table, [&] { return menu->title(); }, [&](const QString& t) { menu->setTitle(t); });
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        retranslate(table, [&] { return line->placeholderText(); }, [&](const QString& t) { line->setPlaceholderText(t); });
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        retranslate(table, [&] { return combo->placeholderText(); }, [&](const QString& t) { combo->setPlaceholderText(t); });
        for (int i = 0; i < combo->count(); ++i)
            retranslate(table, [&] { return combo->itemText(i); }, [&](const QString& t) { combo->setItemText(i, t); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            retranslate(table, [&] { return tabs->tabText(i); }, [&](const QString& t) { tabs->setTabText(i, t); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && memo->isReadOnly()) {
        // A status memo: its fixed lines; lines with names or numbers in them stay.
        QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        bool changed = false;
        // Lines are matched whole; a line changes only when it equals a table key exactly.
        for (QString& l : lines) {
            const auto it = table.constFind(l);
            if (it == table.constEnd()) continue;
            l = it.value();
            changed = true;
        }
        // Written back only when some line changed, since setPlainText resets the memo's cursor
        // and undo history.
        if (changed) memo->setPlainText(lines.join(QLatin1Char('\n')));
    }
}

}  // namespace

void retranslateOpenWindows(Language from, Language to) {
    // Same language on both sides: nothing to look up.
    if (from == to) return;
    // To English uses the Japanese-to-English table, to Japanese its inverse.
    const QHash<QString, QString>& table = to == Language::English ? englishOf() : japaneseOf();
    // allWidgets covers every widget of the application, hidden and child widgets included, not
    // only the top-level windows.
    for (QWidget* w : QApplication::allWidgets()) retranslateWidget(table, w);
}

}  // namespace kq7::app
